/*
 * Rebuilds the summary from the sums in EquipmentDataSystem. Refresh hides the lines, then hands
 * each sum that is not 0 to the add lambda, which fills the list from the front; sums left over
 * when the list is full are logged and not shown.
 */
#include "armoury/equipment/equipment_attribute_info.h"

#include <string>

#include "armoury/equipment/equipment_attribute_child.h"
#include "data/gear/equipment_data.h"
#include "data/gear/equipment_data_system.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace mortwake {

DESCRIBE(EquipmentAttributeInfo, Component, FIELDS(list));

namespace {

/// Attributes whose sums are fractions, shown as percentages.
bool IsPercent(EquipPropertyType type) {
    // A type missing from these cases is shown as a percentage, so a new plain-number type must be
    // added here.
    switch (type) {
        case EquipPropertyType::None:
        case EquipPropertyType::Equip_BoomPertectValue:
        case EquipPropertyType::Equip_DamageReduceValue:
        case EquipPropertyType::TypeNUM: return false;
        default: return true;
    }
}

}  // namespace

void EquipmentAttributeInfo::Refresh() {
    for (const auto& line : list)
        if (EquipmentAttributeChild* child = line.TryGet()) child->Show(false, "", "");
    size_t next = 0;
    auto add = [&](const std::string& name, const std::string& shown) {
        if (next >= list.size()) {
            log::Error("the equipment summary has no line left for {}", name);
            return;
        }
        if (EquipmentAttributeChild* child = list[next].TryGet()) child->Show(true, name, shown);
        // An empty reference still uses up its place, and the attribute meant for it is not shown.
        ++next;
    };
    if (const int hp = EquipmentDataSystem::GetHPUp(); hp != 0) add("HeathPoint", std::to_string(hp));
    for (int i = 0; i < static_cast<int>(EquipPropertyType::TypeNUM); ++i) {
        const auto type = static_cast<EquipPropertyType>(i);
        const float sum = EquipmentDataSystem::GetValue(type);
        if (sum == 0) continue;
        // A fraction of 0.25 is multiplied to 25 and given a "%"; plain types keep their number as
        // it is.
        add(text::EnumName(type), IsPercent(type) ? text::FloatText(sum * 100) + "%" : text::FloatText(sum));
    }
    for (EquipFunctionType type : {EquipFunctionType::DropBlood, EquipFunctionType::DropCoin}) {
        if (const float sum = EquipmentDataSystem::GetValue(type); sum != 0)
            add(text::EnumName(type), text::FloatText(sum));
    }
}

}  // namespace mortwake
