/*
 * Draws one property of a pet as a number and two bars. Init fixes the pet and the name and then
 * calls Refresh, which reads the present and the next value, converts both with Shown and scales
 * them by the property's entry in MaxValue.
 */
#include "armoury/pet/pet_property_child.h"

#include <cmath>
#include <string>

#include "app/ui_text.h"
#include "data/gear/pet_data.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace mortwake {

DESCRIBE(PetPropertyChild, Component,
         FIELDS(petPropertyType, propertyNameTxt, propertyValueTxt, nextValueObj, nextValueTxt, normalSlider,
                nextSlider, MaxValue));

namespace {

/// Attack speed and revival time read better the other way round: higher is better on the bar.
float Shown(PetProperty type, float value) {
    // A value of 500 shows as 2 and one of 250 as 4, so a smaller stored value fills more of the
    // bar.
    if (type == PetProperty::AttackSpeed) return 1000 / value;
    if (type == PetProperty::ReliveTime) return 100 / value;
    return value;
}

/// The rows' values carry at most one decimal (1.5 a second, 3.5 metres), so a quotient is rounded to one too.
std::string ValueText(float shown) {
    constexpr float kTenths = 10;
    // For example 1000 / 300 is 3.333, which becomes 33 tenths and reads 3.3.
    return text::FloatText(std::round(shown * kTenths) / kTenths);
}

}  // namespace

void PetPropertyChild::Init(PetData* pet) {
    curPetData = pet;
    if (UIText* name = propertyNameTxt.TryGet()) name->SetText("PetProertyType_" + text::EnumName(petPropertyType));
    Refresh();
}

void PetPropertyChild::Refresh() {
    if (!curPetData) return;
    const float now = Shown(petPropertyType, curPetData->GetProprety(petPropertyType, false, false));
    const float next = Shown(petPropertyType, curPetData->GetProprety(petPropertyType, true, false));
    // The property's number is the index, so MaxValue needs an entry for it; at() throws
    // otherwise. With a full scale of 10, a shown value of 2 fills the bar to 0.2.
    const float scale = static_cast<float>(MaxValue.at(static_cast<size_t>(petPropertyType)));
    if (Label* value = propertyValueTxt.TryGet()) value->text = ValueText(now);
    if (Slider* bar = normalSlider.TryGet()) bar->SetValueWithoutNotify(now / scale);
    if (Slider* bar = nextSlider.TryGet()) bar->SetValueWithoutNotify(next / scale);
    // Neither an unowned pet nor one at its maximum level has a next value to show.
    const bool grows = curPetData->level > 0 && !curPetData->CheckIsMax();
    if (Slider* bar = nextSlider.TryGet()) bar->Owner().SetActive(grows);
    if (SceneObject* mark = nextValueObj.TryGet()) mark->SetActive(grows);
    if (Label* mark = nextValueTxt.TryGet()) mark->Owner().SetActive(grows);
}

}  // namespace mortwake
