/*
 * Shows a turning model until Close, which destroys the model and then calls back. SetTarget
 * should come before Show, as it supplies the model, the callback and the tip's data.
 */
#include "armoury/gun_show_camera.h"

#include "armoury/weapon/gun_tip_pop.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(GunShowCamera, Component, FIELDS(initPos, gunTipPop), METHODS(Show, Close));

namespace {
void SetLayerDeep(SceneObject& object, int layer) {
    // Children carry layers of their own, so the whole tree is walked.
    object.SetLayer(layer);
    for (const auto& child : object.Children()) SetLayerDeep(*child, layer);
}
}  // namespace

void GunShowCamera::OnWake() {
    initPos = Owner().Position();
}

void GunShowCamera::OnEnable() {
    Owner().SetPosition(initPos);
}

void GunShowCamera::SetTarget(SceneObject* copy, Action<> closed, WeaponBaseData* gunData) {
    target = copy;
    if (copy) SetLayerDeep(*copy, 0);
    closeBack = std::move(closed);
    if (GunTipPop* tip = gunTipPop.TryGet()) tip->Init(gunData);
}

void GunShowCamera::Show() {
    Owner().SetActive(true);
}

void GunShowCamera::OnFrame() {
    if (SceneObject* spun = target.TryGet()) {
        // Scaling by frame time keeps the speed even: a full turn takes 360 / 20 = 18 seconds.
        const float degrees = kSpinDegreesPerSecond * Time::Delta();
        spun->SetRotation(glm::angleAxis(glm::radians(degrees), Vec3(0, -1, 0)) * spun->Rotation());
    }
}

void GunShowCamera::Close() {
    if (SceneObject* spun = target.TryGet()) {
        spun->SetActive(false);
        mortwake::Destroy(*spun);
    }
    // Cleared before the callback, which may set a new target.
    target.Reset();
    Owner().SetActive(false);
    if (closeBack) closeBack();
}

}  // namespace mortwake
