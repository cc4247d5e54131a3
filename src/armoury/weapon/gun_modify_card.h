#pragma once

#include <vector>

#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class UIText;
class UiImage;
class WeaponBaseData;
class WeaponModifyData;

/// A card of a gun modification: its picture and level, the lock until it is unlocked, and the star it waits for.
class GunModifyCard : public Component {
public:
    WeaponModifyData* curMondifyData = nullptr;
    WeaponBaseData* curGunData = nullptr;
    Ref<UiImage> modifyImg;
    Ref<UiImage> choice;
    Ref<UiImage> lockImg;
    /// Waiting for a star, unlockable, at the top level.
    std::vector<Color> tipColorArr;
    Ref<UIText> Tip, LvTxt;
    Action<GunModifyCard*> choiceBack;
    bool isChoice = false;

    void SetClickBack(Action<GunModifyCard*> callback) { choiceBack = std::move(callback); }
    void Init(WeaponModifyData* data, WeaponBaseData* gundata);
    void Refresh();
    void SetChoice(bool isThis);
    void ChoiceClick();
};

}  // namespace mortwake
