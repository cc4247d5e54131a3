#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Button;
class Label;
class PetData;
class PetPropertyChild;
class UIText;
class UiImage;

/// The pet view of the pet page: the pet's name, level, values and skill, and its buttons. Only the select
/// button acts; the others show their prices.
class PetPanel : public Component {
public:
    /// The buttons' holder shrinks to this when two buttons share it.
    static constexpr float kCrowdedScale = 0.7f;

    Ref<UIText> petNameTxt;
    Ref<Label> petLevelTxt;
    std::vector<Ref<PetPropertyChild>> propertyList;
    Ref<UiImage> petSkillIcon;
    Ref<UIText> petSkillTxt;
    Ref<Button> upgradeBtn;
    Ref<Label> upgradePriceTxt;
    Ref<Button> selectBtn, getBtn, unlockBtn;
    Ref<UiImage> unlockPriceType;
    Ref<Label> unlockPriceTxt;
    Ref<SceneObject> btnsObj;
    PetData* curPetData = nullptr;

    void Init() {}
    void Show(bool isOpen);
    void SelectPet(PetData* pet);
    void Refresh();
    void SelectClick();
    void UnlockClick() {}
    void UpgradeClick() {}
};

}  // namespace mortwake
