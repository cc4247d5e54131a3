#pragma once

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Button;
class Label;
class SceneObject;
class UIText;
class UiImage;
class WeaponBaseData;

/// An offer card for one sniper rifle before a sniper-ladder battle: tried for a video, or bought on the weapon
/// page. The card holds no rules of its own; its owner chooses the rifle and takes the try and buy actions.
class TryWeaponChild : public Component {
public:
    static constexpr int kTryAds = -2;  ///< The advert position a try plays, shared with the settlement.

    int tryWeaponDiamonds = 30;                ///< Shown on the card only; a try costs a video.
    WeaponBaseData* weaponBaseData = nullptr;  ///< A row of the weapon table; none for an empty card.
    Ref<Button> buyBtn;
    Ref<UIText> buyBtnTxt;
    Ref<Button> tryBtn;
    Ref<UIText> tryBtnTxt;
    Ref<Label> tryPriceTxt;
    Ref<UIText> weaponNameTxt;
    Ref<UIText> choiceTxt;  ///< Its parent marks the rifle being tried.
    Ref<UiImage> weaponImg;
    Ref<UIText> noneGunTxt;  ///< Its parent is the empty card's line.
    Ref<SceneObject> content;
    Action<WeaponBaseData&> buyAction, tryAction;
    bool isTry = false;

    void SetCallBack(Action<WeaponBaseData&> buy, Action<WeaponBaseData&> tryBack);
    void SetWeaponData(WeaponBaseData* _data, bool _try);
    void Refresh();
    void TryThis();
    void BuyThis();

protected:
    void OnWake() override;

private:
    void OnVideo(bool watched);
};

}  // namespace mortwake
