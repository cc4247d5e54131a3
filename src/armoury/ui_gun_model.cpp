/*
 * Places, turns and dresses one showroom gun. Init collects the part anchors and must run before
 * GetPartsTrans can find them. Moves and turns act on gunBody alone, so the anchors keep their
 * places as targets.
 */
#include "armoury/ui_gun_model.h"

#include "armoury/ui_gun_model_tran.h"
#include "battle/weapon_skin.h"
#include "data/weapon/weapon_skin_sysytem.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tween.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE_ENUM(WeaponPageType, None, GunList, GunInfo, GunSkin, GunRefit);
DESCRIBE(UIGunModel, Component, FIELDS(GunPartsTran, choicePageTran, selectGunTran, modifyGunTran, gunBody, skin));

namespace {
constexpr float kGreetingTurnDegrees = 45;
constexpr float kGreetingSeconds = 0.5f;
}  // namespace

void UIGunModel::Init() {
    for (const Ref<UIGunModelTran>& marker : GunPartsTran) {
        // emplace keeps the first marker when two carry the same part type.
        if (UIGunModelTran* anchor = marker.TryGet()) gunPartTranDic_.emplace(anchor->Type, &anchor->Owner());
    }
    // Replaces whatever skin held before; if the object has no WeaponSkin, SetSkin does nothing.
    skin = GetComponent<WeaponSkin>();
    if (gunBody && choicePageTran) gunBody->SetPosition(choicePageTran->Position());
}

SceneObject* UIGunModel::GetPartsTrans(WeaponPartType type) const {
    auto found = gunPartTranDic_.find(type);
    return found == gunPartTranDic_.end() ? nullptr : found->second.TryGet();
}

// Adds 45 degrees to the body's present rotation, then lets RotateInit ease it back to local zero
// in half a second.
void UIGunModel::ChangeRotateInit() {
    if (!gunBody) return;
    gunBody->SetRotation(glm::angleAxis(glm::radians(kGreetingTurnDegrees), Vec3(0, 1, 0)) * gunBody->Rotation());
    RotateInit(kGreetingSeconds);
}

void UIGunModel::RotateInit(float seconds, Action<> done) {
    if (!gunBody) return;
    // A turn still running would go on writing the same rotation as the new one.
    if (Tween* running = turn_.TryGet()) running->Kill();
    Tween& turn = Tween::LocalRotate(gunBody, Vec3(0), seconds);
    if (done) turn.OnComplete(std::move(done));
    turn_ = &turn;
}

void UIGunModel::PageShow(float seconds, WeaponPageType type) {
    SceneObject* anchor = nullptr;
    switch (type) {
        case WeaponPageType::GunList: anchor = choicePageTran.TryGet(); break;
        case WeaponPageType::GunInfo:
        case WeaponPageType::GunSkin: anchor = selectGunTran.TryGet(); break;
        case WeaponPageType::GunRefit: anchor = modifyGunTran.TryGet(); break;
        // Views without an anchor, None among them, leave the body where it is.
        default: return;
    }
    if (anchor && gunBody) Tween::Move(gunBody, anchor->Position(), seconds);
}

void UIGunModel::SetSkin(const std::string& name) {
    if (WeaponSkin* applier = skin.TryGet()) applier->SetSkin(WeaponSkinSysytem::GetSkin2D(name));
}

void UIGunModel::CloseThis() {
    Owner().SetActive(false);
}

// Hiding comes first, so the model leaves the screen without waiting for its destruction.
void UIGunModel::DestroyThis() {
    Owner().SetActive(false);
    mortwake::Destroy(Owner());
}

}  // namespace mortwake
