#pragma once

#include <memory>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace mortwake {

class Label;
class UIText;
class UiImage;
class WeaponBaseData;
class WeaponRefitData;
enum class WeaponRefitType;

/// One refit position of a gun in the fitting view: the refit fitted there with its level, an empty slot (with a
/// dot while a refit of its kind is free), or a lock with the star level that opens it. Hidden for a gun that has
/// no such position.
class WeaponRefitPosItem : public Component {
public:
    WeaponRefitType refitType{};
    WeaponBaseData* weaponBaseData = nullptr;
    WeaponRefitData* curWeaponRefitData = nullptr;  ///< Fitted to the gun here; nullptr when none.
    bool isChoice = false;
    Action<WeaponRefitPosItem*> clickBack;
    Ref<SceneObject> contentObj;
    Ref<UiImage> refitImg;
    Ref<UIText> lvTxt;
    Ref<UiImage> bgImg;
    Ref<UiImage> noneObj;
    std::vector<std::shared_ptr<Sprite>> PosNone;  ///< Empty-slot pictures by position - 1.
    Ref<SceneObject> redTip;
    Ref<SceneObject> lockObj;
    Ref<Label> starNum;
    Ref<UIText> lockTxt;
    Ref<SceneObject> choiceImg;
    std::vector<Color> qualityColors;                    ///< By quality - 1.
    std::vector<std::shared_ptr<Sprite>> qualityBgImgs;  ///< By quality - 1.

    void SetPosType(WeaponRefitType type);
    void SetWeaponData(WeaponBaseData* data);
    void SetChoice(bool choice);
    void Refresh();
    /// The position's button.
    void Click();

protected:
    void OnWake() override;
};

}  // namespace mortwake
