/*
 * Puts a pet's icon on a tab and ties the pet's model to the tab's chosen state, which the base
 * class keeps.
 */
#include "armoury/pet/pet_tag.h"

#include "app/image_manager.h"
#include "data/gear/pet_data.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(PetTag, ChoiceTag, FIELDS(petModel));

void PetTag::Init() {
    ChoiceTag::Init();
}

void PetTag::SetData(PetData* pet) {
    petData = pet;
    UiImage* image = itemImg.TryGet();
    ImageManager* images = ImageManager::Instance();
    // A null pet is stored but leaves the previous sprite in place.
    if (pet && image && images) image->sprite = images->GetSprite(pet->icon);
}

void PetTag::Refresh() {
    ChoiceTag::Refresh();
    if (SceneObject* model = petModel.TryGet()) model->SetActive(isChoice);
}

}  // namespace mortwake
