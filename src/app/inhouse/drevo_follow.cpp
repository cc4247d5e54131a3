/*
 * Copies the target's position, on the chosen axes, and if wanted its rotation onto this object
 * each frame, reading and writing in the same space.
 */
#include "app/inhouse/drevo_follow.h"

#include "app/inhouse/drevo_log.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(DrevoFollow, Component, FIELDS(target, isGlobal, isRot, isPosX, isPosY, isPosZ), METHODS(SetFollow));

void DrevoFollow::OnStart() {
    if (!target) {
        SetEnabled(false);
        return;
    }
    // Axes that are not followed keep the value taken here: with only isPosX set, an object at (1,
    // 2, 3) and a target at (9, 8, 7) give (9, 2, 3).
    selfVec_ = isGlobal ? Owner().Position() : Owner().LocalPosition();
}

void DrevoFollow::OnFrame() {
    SceneObject* followed = target.TryGet();
    if (!followed) {
        DrevoLog::Error("跟随目标为空");
        return;
    }
    const Vec3 at = isGlobal ? followed->Position() : followed->LocalPosition();
    if (isPosX) selfVec_.x = at.x;
    if (isPosY) selfVec_.y = at.y;
    if (isPosZ) selfVec_.z = at.z;
    if (isGlobal) {
        Owner().SetPosition(selfVec_);
        if (isRot) Owner().SetRotation(followed->Rotation());
    } else {
        Owner().SetLocalPosition(selfVec_);
        if (isRot) Owner().SetLocalRotation(followed->LocalRotation());
    }
}

void DrevoFollow::SetFollow() {
    OnStart();
    // OnStart disables the component when there is no target, and then nothing is copied.
    if (Enabled()) OnFrame();
}

}  // namespace mortwake
