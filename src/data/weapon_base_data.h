#pragma once

#include <map>
#include <string>

#include "data/weapon_property_type.h"

namespace mortwake {

/// One gun's row of the weapon table, with its saved star and part levels.
// TODO: the table's columns, the saved record and the star, part and refit levels; here are the base values.
class WeaponBaseData {
public:
    std::string name;
    std::map<WeaponPropertyType, float> attributes;  ///< Base values by kind.

    /// The value of `type` at that star and part level (-1: the saved levels); 0 for a kind the row lacks.
    float GetAttribute(WeaponPropertyType type, int star, int part) const;
};

}  // namespace mortwake
