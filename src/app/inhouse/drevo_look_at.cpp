/*
 * Picks a target once at the start, then turns the owner towards it on each frame; with neither a
 * target nor a main camera it switches itself off.
 */
#include "app/inhouse/drevo_look_at.h"

#include <glm/geometric.hpp>

#include "engine/core/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(DrevoLookAt, Component, FIELDS(target), METHODS(SetLook));

void DrevoLookAt::OnStart() {
    if (!target) {
        if (Camera* main = Camera::Main()) target = Ref<SceneObject>(&main->Owner());
    }
    if (!target) SetEnabled(false);
}

void DrevoLookAt::OnFrame() {
    SceneObject* looked = target.TryGet();
    if (!looked) return;
    Vec3 towards = looked->Position() - Owner().Position();
    // At the same position there is no direction to normalise, so the old rotation stays.
    if (glm::length(towards) > 0) Owner().SetRotation(math::LookRotation(glm::normalize(towards)));
}

void DrevoLookAt::SetLook() {
    OnStart();
    OnFrame();
}

}  // namespace mortwake
