/*
 * Shows one attribute row at a given level: its name, its signed value and a bar relative to the
 * top level. SetData stores the row and levels, and Refresh redraws from them, leaving the widgets
 * untouched when there is no row.
 */
#include "armoury/weapon/weapon_single_attribute_info.h"

#include "app/ui_text.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/weapon/weapon_single_attribute.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace mortwake {

DESCRIBE(WeaponSingleAttributeInfo, Component, FIELDS(level, valueBar, nameTxt, valueTxt, maxLevel), METHODS());

namespace {

// Levels index the table directly; one outside it counts as 0.
float UiValue(const WeaponSingleAttribute& row, int level) {
    return level >= 0 && level < static_cast<int>(row.uiValues.size()) ? row.uiValues.at(level) : 0;
}

}  // namespace

void WeaponSingleAttributeInfo::SetData(const WeaponSingleAttribute* _data, int _level, int _maxLevel) {
    curData = _data;
    level = _level;
    maxLevel = _maxLevel == -1 && _data ? _data->MaxLength() : _maxLevel;
    Refresh();
}

void WeaponSingleAttributeInfo::Refresh() {
    if (!curData) return;
    const float top = UiValue(*curData, maxLevel);
    // A value of 30 against a top of 120 fills a quarter of the bar. A top of 0 would divide by
    // zero, so the bar is emptied instead.
    if (Slider* bar = valueBar.TryGet()) bar->SetValueWithoutNotify(top != 0 ? UiValue(*curData, level) / top : 0);
    if (UIText* name = nameTxt.TryGet()) name->SetText(text::EnumName(curData->propertyType));
    // A refit may lower a value; its text carries its own minus.
    std::string value = curData->GetValueTxt(level);
    if (!value.starts_with('-')) value.insert(0, "+");
    weapon_ui::SetText(valueTxt, value);
}

}  // namespace mortwake
