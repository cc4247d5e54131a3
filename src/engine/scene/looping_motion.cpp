/*
 * Poses an object each frame from a rest pose plus the spin and bob reached so far. Play records
 * the rest pose and OnFrame writes the result, so while it plays, changes others make to a
 * rotation or position it drives are overwritten.
 */
#include "engine/scene/looping_motion.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(LoopingMotion, Component, FIELDS(target, axis, degreesPerSecond, bobOffset, bobSeconds), METHODS(Play, Pause));

namespace {
constexpr float kFullTurn = 360;
}  // namespace

SceneObject& LoopingMotion::Moved() const {
    SceneObject* moved = target.TryGet();
    return moved ? *moved : Owner();
}

void LoopingMotion::Play() {
    // Taken once only: a rest pose read again after a pause would include the bob and spin already
    // applied, and the object would drift.
    if (!hasRest_) {
        restPosition_ = Moved().LocalPosition();
        restRotation_ = Moved().LocalRotation();
        hasRest_ = true;
    }
    playing_ = true;
}

void LoopingMotion::Pause() {
    playing_ = false;
}

void LoopingMotion::OnFrame() {
    if (!playing_) return;
    const float dt = Time::Delta();
    SceneObject& moved = Moved();
    const Vec3 unit = math::Normalize(axis);
    if (degreesPerSecond != 0 && unit != Vec3(0)) {
        degrees_ = math::Repeat(degrees_ + degreesPerSecond * dt, kFullTurn);
        moved.SetLocalRotation(restRotation_ * math::AngleAxis(degrees_, unit));
    }
    if (bobSeconds > 0) {
        const float cycle = 2 * bobSeconds;
        bobTime_ = math::Repeat(bobTime_ + dt, cycle);
        // Rises from 0 to 1 and falls back in a straight line. With bobSeconds at 2, times 1, 2
        // and 3 give 0.5, 1 and 0.5.
        const float out = bobTime_ <= bobSeconds ? bobTime_ / bobSeconds : (cycle - bobTime_) / bobSeconds;
        moved.SetLocalPosition(restPosition_ + bobOffset * out);
    }
}

}  // namespace mortwake
