#include "data/weapon_base_data.h"

namespace mortwake {

float WeaponBaseData::GetAttribute(WeaponPropertyType type, int, int) const {
    // TODO: add the star and part levels' growth.
    auto found = attributes.find(type);
    return found == attributes.end() ? 0 : found->second;
}

}  // namespace mortwake
