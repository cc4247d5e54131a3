/*
 * Fills the value texts of a part entry and tints them, with the arrow, by whether the entry is
 * chosen. The choice stays in ischoice, so waking reapplies the colours for whatever was set
 * before.
 */
#include "armoury/weapon/gun_part_next_value.h"

#include "armoury/weapon/weapon_widgets.h"
#include "engine/core/describe.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(GunPartNextValue, Component, FIELDS(valueTxt, arrow, nextValueTxt, colorArr, ischoice), METHODS());

namespace {

Color Pick(const std::vector<Color>& colours, int index) {
    // A colour list set shorter than six yields white here instead of an exception from at().
    return index < static_cast<int>(colours.size()) ? colours.at(index) : Color::White();
}

}  // namespace

void GunPartNextValue::OnWake() {
    SetChoice(ischoice);
}

void GunPartNextValue::SetValue(std::string_view text) {
    weapon_ui::SetText(valueTxt, std::string(text));
}

void GunPartNextValue::SetNext(bool ishow, std::string_view nextStr) {
    weapon_ui::Show(arrow, ishow);
    weapon_ui::Show(nextValueTxt, ishow);
    if (ishow) weapon_ui::SetText(nextValueTxt, std::string(nextStr));
}

void GunPartNextValue::SetChoice(bool isChoice) {
    ischoice = isChoice;
    // Added to the pair starts 0, 2 and 4: a chosen entry takes colours 1, 3 and 5.
    const int chosen = isChoice ? 1 : 0;
    if (Label* value = valueTxt.TryGet()) {
        value->color = Pick(colorArr, chosen);
        value->SetDirty();
    }
    if (UiImage* image = arrow.TryGet()) {
        image->color = Pick(colorArr, 2 + chosen);
        image->SetDirty();
    }
    if (Label* next = nextValueTxt.TryGet()) {
        next->color = Pick(colorArr, 4 + chosen);
        next->SetDirty();
    }
}

}  // namespace mortwake
