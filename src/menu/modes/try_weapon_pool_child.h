#pragma once

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class UIText;
class UiImage;
class WeaponBaseData;

/// One rifle of the list the player picks a sniper rifle from again: an owned one, or one tried this visit.
class TryWeaponPoolChild : public Component {
public:
    Ref<UiImage> weaponImg;
    Ref<UIText> tryBtnTxt;
    Action<WeaponBaseData&> tryClick;
    WeaponBaseData* curGunData = nullptr;  ///< A row of the weapon table.

    void SetCallBack(Action<WeaponBaseData&> callback);
    void Init(WeaponBaseData* _gunData);
    void TryClick();
};

}  // namespace mortwake
