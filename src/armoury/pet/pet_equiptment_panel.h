#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Button;
class Label;
class NextValueChild;
class PetData;
class PetEquipmentChild;
class PetEquipmentData;
class UiImage;

/// The equipment view of the pet page: every pet equipment as an entry, and for the chosen one its time, width
/// and value with the next level's, the upgrade paid in a currency and the button that gives it to the pet on show.
class PetEquiptmentPanel : public Component {
public:
    Ref<PetEquipmentChild> petEquipmentPre;
    Ref<SceneObject> petEquipmentTran;
    Ref<Button> upgradeBtn;
    Ref<UiImage> upgradeType;
    Ref<Label> upgradePriceTxt;
    Ref<Button> buyBtn;
    Ref<UiImage> buyType;
    Ref<Label> buyPriceTxt;
    Ref<Button> getBtn, equipBtn;
    Ref<NextValueChild> timeChild, widthChild, valueChild;

    std::vector<Ref<PetEquipmentChild>> petEquipments;
    PetData* curPetData = nullptr;
    Ref<PetEquipmentChild> curPetEquipment;

    /// Makes one entry per row of the pet equipment table.
    void Init();
    void Show(bool isOpen);
    /// Points the view at a pet and chooses the first entry.
    void PetSelect(PetData* pet);
    void ChoiceEquip(PetEquipmentChild* child);
    void RefreshInfo();
    void RefreshList();

    void UpgradeClick();
    void EquipClick();
    void GetClick() {}
    void BuyClick() {}

private:
    PetEquipmentData* Chosen() const;
};

}  // namespace mortwake
