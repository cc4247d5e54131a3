#pragma once

#include <vector>

#include "app/game_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class Button;
class ChoiceTag;
class PetData;
class PetEquiptmentPanel;
class PetPanel;

/// The pet page's two views.
enum class PetPageType { Pet = 1, Equipment = 2 };

/// The pet page: the pets of the pet table one at a time as models inside the page, stepped through with two
/// arrows, with the pet's values and the pet equipment as two views.
class PetPage : public GamePage {
public:
    /// Seconds the models take to grow or shrink to a view's scale.
    static constexpr float kScaleSeconds = 0.5f;

    Ref<ChoiceTag> petTag, equipmentTag;
    Ref<PetPanel> petPanel;
    Ref<PetEquiptmentPanel> petEquipmentPanel;
    std::vector<Ref<SceneObject>> petModels;  ///< Model i shows row i of the pet table.
    Ref<SceneObject> petRoot;
    Ref<Button> leftBtn, rightBtn;
    PetPageType curPetPageType = PetPageType::Pet;
    float attributeValue = 1;  ///< The models' scale on the pet view.
    float skillValue = 0.8f;   ///< Their scale on the equipment view.

    std::vector<PetData*> petDatas;
    PetData* curPetData = nullptr;
    int curIndex = 0;

    void Init() override;
    void Show() override;
    void Close() override;

    void SetPage(PetPageType type);
    void SelectPet(PetData* pet);
    void SelectPetIndex(int index);
    void LeftClick();
    void RightClick();
    void RefreshSelectBtn();
};

}  // namespace mortwake
