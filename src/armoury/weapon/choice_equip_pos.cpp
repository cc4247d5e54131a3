/*
 * Puts the panel's gun into one of the player's three slots while keeping a gun from standing in
 * both front slots. Opening it reads the slots from the player record into cached pointers, and
 * the equip handlers compare against those pointers while they write IDs back. Each successful
 * move ends in the same step, which saves, redraws the weapon page and closes.
 */
#include "armoury/weapon/choice_equip_pos.h"

#include "app/ui_text.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(ChoiceEquipPos, Component,
         FIELDS(FirstGunImg, SecondGunImg, SniperGunImg, FirstGunPowerTxt, SecondGunPowerTxt, SniperGunPowerTxt,
                ChoiceTip),
         METHODS(EquipFirst, EquipSecond, EquipSniper, Close));

namespace {

// ID 0 marks an empty slot and is not looked up.
WeaponBaseData* GunOf(int id) {
    return id != 0 ? WeaponDataSystem::GetData(id) : nullptr;
}

void DrawSlot(WeaponBaseData* gun, const Ref<UiImage>& picture, const Ref<Label>& power) {
    weapon_ui::Show(picture, gun != nullptr);
    weapon_ui::Show(power, gun != nullptr);
    if (!gun) return;
    weapon_ui::SetSprite(picture, weapon_ui::Sprite(gun->img));
    weapon_ui::SetText(power, std::to_string(gun->GetFightPower(false, false)));
}

bool IsSniper(const WeaponBaseData& gun) {
    return gun.weaponType == WeaponType::Sniper;
}

}  // namespace

void ChoiceEquipPos::OnWake() {
    if (UIText* tip = ChoiceTip.TryGet()) tip->SetText("GunChangeTip");
}

void ChoiceEquipPos::Init(WeaponBaseData* data) {
    curGunData = data;
    Owner().SetActive(true);
    Refresh();
}

void ChoiceEquipPos::Refresh() {
    if (!curGunData) return;
    const PlayerData& player = PlayerDataSystem::Player();
    firstGun = GunOf(player.fristWeaponID);
    secondGun = GunOf(player.secondWeaponID);
    sniperGun = GunOf(player.sniperWeaponID);
    DrawSlot(firstGun, FirstGunImg, FirstGunPowerTxt);
    DrawSlot(secondGun, SecondGunImg, SecondGunPowerTxt);
    DrawSlot(sniperGun, SniperGunImg, SniperGunPowerTxt);
}

bool ChoiceEquipPos::MayPlaceInFront() {
    weapon_ui::Play(UIEffect::WeaponChange);
    if (!curGunData) return false;
    if (IsSniper(*curGunData)) {
        log::Error("12槽不能装备狙击枪");
        return false;
    }
    // The first gun beside an empty second slot stays where it is: put back into its own slot it would end up in
    // both, and moved to the second it would leave the first empty.
    if (curGunData == firstGun && !secondGun) {
        Close();
        return false;
    }
    return true;
}

void ChoiceEquipPos::EquipFirst() {
    if (!MayPlaceInFront()) return;
    PlayerData& player = PlayerDataSystem::Player();
    // With the second slot empty, the old first gun moves over instead of being dropped: slots A
    // and empty, with C chosen, become C and A. The cached secondGun follows, since the next test
    // reads it.
    if (!secondGun) {
        player.secondWeaponID = player.fristWeaponID;
        secondGun = firstGun;
    }
    player.fristWeaponID = curGunData->itemID;
    // Choosing the gun of the second slot swaps the two: A and B with B chosen become B and A. If
    // the first slot was empty, the second is left at 0.
    if (secondGun == curGunData) player.secondWeaponID = firstGun ? firstGun->itemID : 0;
    Placed();
}

void ChoiceEquipPos::EquipSecond() {
    if (!MayPlaceInFront()) return;
    PlayerData& player = PlayerDataSystem::Player();
    player.secondWeaponID = curGunData->itemID;
    // secondGun cannot be null here, because MayPlaceInFront has already turned away the first gun
    // beside an empty second slot. With A and B, choosing A gives B and A.
    if (firstGun == curGunData) player.fristWeaponID = secondGun->itemID;
    Placed();
}

void ChoiceEquipPos::EquipSniper() {
    weapon_ui::Play(UIEffect::WeaponChange);
    if (!curGunData) return;
    if (!IsSniper(*curGunData)) {
        log::Error("仅限狙击枪");
        return;
    }
    PlayerDataSystem::Player().sniperWeaponID = curGunData->itemID;
    Placed();
}

void ChoiceEquipPos::Placed() {
    PlayerDataSystem::Player().Save();
    weapon_ui::RefreshPage();
    Close();
}

void ChoiceEquipPos::Close() {
    // Callers may close a chooser that is not open; returning here keeps the cancel sound from
    // playing then.
    if (!Owner().ActiveInHierarchy()) return;
    weapon_ui::Play(UIEffect::Cancel);
    Owner().SetActive(false);
}

}  // namespace mortwake
