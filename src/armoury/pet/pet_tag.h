#pragma once

#include "app/choice_tag.h"

namespace mortwake {

class PetData;

/// A tab standing for one pet: its icon, and its model shown exactly while the tab is chosen.
class PetTag : public ChoiceTag {
public:
    Ref<SceneObject> petModel;
    PetData* petData = nullptr;

    void Init() override;
    void Refresh() override;
    void SetData(PetData* pet);
};

}  // namespace mortwake
