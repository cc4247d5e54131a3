/*
 * Draws one weapon entry and hands its bound row to a stored callback on a tap; Init and
 * SetCallBack can come in either order, since a tap lacking either one just plays the click sound.
 */
#include "menu/modes/try_weapon_pool_child.h"

#include "app/game_audio_manager.h"
#include "app/image_manager.h"
#include "app/ui_text.h"
#include "data/weapon/weapon_base_data.h"
#include "engine/core/describe.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(TryWeaponPoolChild, Component, FIELDS(weaponImg, tryBtnTxt), METHODS(TryClick));

void TryWeaponPoolChild::SetCallBack(Action<WeaponBaseData&> callback) {
    tryClick = std::move(callback);
}

void TryWeaponPoolChild::Init(WeaponBaseData* _gunData) {
    curGunData = _gunData;
    // A null row leaves the old picture and label standing, but taps no longer reach the callback.
    if (!curGunData) return;
    if (UiImage* image = weaponImg.TryGet()) {
        if (ImageManager* images = ImageManager::Instance()) image->sprite = images->GetSprite(curGunData->img);
        image->SetDirty();
    }
    const WeaponDataState state = curGunData->saveData.state;
    // Only a rifle the player does not hold yet is a try.
    const bool notHeld = state == WeaponDataState::Lock || state == WeaponDataState::Making;
    // The empty text clears a TRY left by an earlier Init.
    if (UIText* label = tryBtnTxt.TryGet()) label->SetText(notHeld ? "TRY" : "");
}

void TryWeaponPoolChild::TryClick() {
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(UIEffect::Click);
    if (tryClick && curGunData) tryClick(*curGunData);
}

}  // namespace mortwake
