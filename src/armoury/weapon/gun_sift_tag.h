#pragma once

#include <vector>

#include "app/choice_tag.h"
#include "data/battle_kinds.h"

namespace mortwake {

/// A kind filter of the weapon list shown as an icon, tinted by selection.
class GunSiftTag : public ChoiceTag {
public:
    WeaponType weaponType = WeaponType::None;  ///< None: every kind.
    std::vector<Color> itemColors;             ///< Unselected, selected.

    void Refresh() override;
};

}  // namespace mortwake
