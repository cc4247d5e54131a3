/*
 * Shows one offered rifle and turns its two buttons into the owner's buy and try actions.
 * SetWeaponData chooses between the filled and the empty card, and Refresh works out what is
 * visible from weaponBaseData, its lock state and isTry. A try reaches the owner through OnVideo
 * once the advert reports back, while a purchase is passed on at once.
 */
#include "menu/modes/try_weapon_child.h"

#include <string>

#include "app/game_audio_manager.h"
#include "app/image_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/weapon/weapon_base_data.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE(TryWeaponChild, Component,
         FIELDS(tryWeaponDiamonds, buyBtn, buyBtnTxt, tryBtn, tryBtnTxt, tryPriceTxt, weaponNameTxt, choiceTxt,
                weaponImg, noneGunTxt, content),
         METHODS(TryThis, BuyThis));

namespace {

void SetKey(const Ref<UIText>& label, std::string_view key) {
    if (UIText* text = label.TryGet()) text->SetText(key);
}

/// The object a label stands on, which the card shows or hides as a whole.
SceneObject* LineOf(const Ref<UIText>& label) {
    UIText* text = label.TryGet();
    return text ? text->Owner().Parent() : nullptr;
}

void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void PlayClick() {
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(UIEffect::Click);
}

}  // namespace

void TryWeaponChild::OnWake() {
    if (Label* price = tryPriceTxt.TryGet()) {
        price->text = std::to_string(tryWeaponDiamonds);
        price->SetDirty();
    }
    SetKey(buyBtnTxt, "BUY");
    SetKey(tryBtnTxt, "TRY");
    SetKey(choiceTxt, "TRY_IS_CHOICE");
    SetKey(noneGunTxt, "NO_TRY_GUN");
}

void TryWeaponChild::SetCallBack(Action<WeaponBaseData&> buy, Action<WeaponBaseData&> tryBack) {
    buyAction = std::move(buy);
    tryAction = std::move(tryBack);
}

void TryWeaponChild::SetWeaponData(WeaponBaseData* _data, bool _try) {
    weaponBaseData = _data;
    isTry = _try;
    Refresh();
}

void TryWeaponChild::Refresh() {
    SetShown(LineOf(noneGunTxt), !weaponBaseData);
    SetShown(content.TryGet(), weaponBaseData != nullptr);
    // An empty card stops here, since everything below reads the rifle's row.
    if (!weaponBaseData) return;
    SetKey(weaponNameTxt, weaponBaseData->name);
    if (UiImage* image = weaponImg.TryGet()) {
        if (ImageManager* images = ImageManager::Instance()) image->sprite = images->GetSprite(weaponBaseData->img);
        image->SetDirty();
    }
    // The choice line takes the place of the try button, so a rifle being tried cannot be tried
    // again from this card.
    SetShown(LineOf(choiceTxt), isTry);
    if (Button* button = tryBtn.TryGet()) button->Owner().SetActive(!isTry);
    // A rifle in a state other than Lock has no buy button, though it can still be tried.
    if (Button* button = buyBtn.TryGet())
        button->Owner().SetActive(weaponBaseData->saveData.state == WeaponDataState::Lock);
}

void TryWeaponChild::TryThis() {
    PlayClick();
    if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowADS(kTryAds, {this, &TryWeaponChild::OnVideo});
}

void TryWeaponChild::OnVideo(bool watched) {
    UIManager* pages = UIManager::Instance();
    // Without a watched video, isTry and the owner's choice stay as they were.
    if (!watched) {
        if (pages) pages->ShowMessagePop("WATCH_FAILED");
        return;
    }
    if (pages) pages->RefreshTopBar();
    isTry = true;
    if (tryAction && weaponBaseData) tryAction(*weaponBaseData);
    // SniperActivityPop::TryWeapon redraws the rungs and the chosen rifle but not the offer cards,
    // so the card has to show its new state itself.
    Refresh();
}

void TryWeaponChild::BuyThis() {
    PlayClick();
    if (buyAction && weaponBaseData) buyAction(*weaponBaseData);
    Refresh();
}

}  // namespace mortwake
