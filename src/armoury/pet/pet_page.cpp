/*
 * Steps through the pets of the pet table and switches between two views of the one on show. The
 * arrows go through SelectPetIndex, which checks the range, to SelectPet, which hands the pet to
 * both panels, switches the models and refreshes the arrows. SetPage opens one panel, closes the
 * other and rescales the models without touching curPetData or curIndex, so a change of view keeps
 * the pet.
 */
#include "armoury/pet/pet_page.h"

#include <algorithm>

#include "app/choice_tag.h"
#include "armoury/pet/pet_equiptment_panel.h"
#include "armoury/pet/pet_panel.h"
#include "data/gear/pet_data.h"
#include "data/gear/pet_data_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"

namespace mortwake {

DESCRIBE_ENUM(PetPageType, Pet, Equipment);
DESCRIBE(PetPage, GamePage,
         FIELDS(petTag, equipmentTag, petPanel, petEquipmentPanel, petModels, petRoot, leftBtn, rightBtn,
                curPetPageType, attributeValue, skillValue),
         METHODS(LeftClick, RightClick));

void PetPage::Init() {
    GamePage::Init();
    // The pointers are borrowed: the pet table's list owns the pets.
    for (const auto& pet : PetDataSystem::GetList()) petDatas.push_back(pet.get());
    curPetData = petDatas.empty() ? nullptr : petDatas.front();
    // Comes before SelectPet, which already hands the pet to this panel and has it choose its
    // first entry.
    if (PetEquiptmentPanel* panel = petEquipmentPanel.TryGet()) panel->Init();
    SelectPet(curPetData);
    if (ChoiceTag* tag = petTag.TryGet()) tag->SetChoiceEvent({this, [this] { SetPage(PetPageType::Pet); }});
    if (ChoiceTag* tag = equipmentTag.TryGet())
        tag->SetChoiceEvent({this, [this] { SetPage(PetPageType::Equipment); }});
    SetPage(curPetPageType);
}

void PetPage::Show() {
    GamePage::Show();
}

void PetPage::Close() {
    GamePage::Close();
}

void PetPage::SetPage(PetPageType type) {
    curPetPageType = type;
    if (PetPanel* panel = petPanel.TryGet()) panel->Show(type == PetPageType::Pet);
    if (PetEquiptmentPanel* panel = petEquipmentPanel.TryGet()) panel->Show(type == PetPageType::Equipment);
    if (ChoiceTag* tag = petTag.TryGet()) tag->SetIsOn(type == PetPageType::Pet);
    if (ChoiceTag* tag = equipmentTag.TryGet()) tag->SetIsOn(type == PetPageType::Equipment);
    if (SceneObject* root = petRoot.TryGet()) {
        // A quick second tap would otherwise leave two tweens pulling the scale towards different
        // values.
        Tween::KillTweensOf(*root);
        Tween::Scale(petRoot, Vec3(type == PetPageType::Pet ? attributeValue : skillValue), kScaleSeconds);
    }
}

void PetPage::SelectPetIndex(int index) {
    if (index < 0 || index >= static_cast<int>(petDatas.size())) return;
    // Set before SelectPet, which picks the active model by curIndex.
    curIndex = index;
    SelectPet(petDatas[static_cast<size_t>(index)]);
}

void PetPage::LeftClick() {
    if (curIndex > 0) SelectPetIndex(curIndex - 1);
}

void PetPage::RightClick() {
    if (curIndex < static_cast<int>(petDatas.size()) - 1) SelectPetIndex(curIndex + 1);
}

void PetPage::SelectPet(PetData* pet) {
    if (!pet) return;
    curPetData = pet;
    if (PetPanel* panel = petPanel.TryGet()) panel->SelectPet(pet);
    if (PetEquiptmentPanel* panel = petEquipmentPanel.TryGet()) panel->PetSelect(pet);
    for (size_t i = 0; i < petModels.size(); ++i)
        if (SceneObject* model = petModels[i].TryGet()) model->SetActive(static_cast<int>(i) == curIndex);
    RefreshSelectBtn();
}

void PetPage::RefreshSelectBtn() {
    auto found = std::find(petDatas.begin(), petDatas.end(), curPetData);
    curIndex = found == petDatas.end() ? 0 : static_cast<int>(found - petDatas.begin());
    if (Button* button = leftBtn.TryGet()) button->Owner().SetActive(curIndex > 0);
    // The size is cast before the subtraction, so an empty list gives -1 instead of wrapping. With
    // three pets, index 2 hides the right arrow and index 0 the left.
    if (Button* button = rightBtn.TryGet()) button->Owner().SetActive(curIndex < static_cast<int>(petDatas.size()) - 1);
}

}  // namespace mortwake
