#pragma once

namespace mortwake {

/// The kinds of dropped items; 7 to 16 are the battle props 28001 to 28010 in order.
enum class DropType {
    NONE = 0,
    GOLD = 1,
    DNA = 2,
    BULLET = 3,
    BLOOD = 4,
    NORMAL_BAG = 5,
    SPECIAL_BAG = 6,
    ANTITANK_GRENADE = 7,
    SHOCK_BUMB = 8,
    INCENDIARY_BOMB = 9,
    VACCINES = 10,
    BANDAGE = 11,
    ADRENALINE = 12,
    MINE = 13,
    ANIMAL_TRAP = 14,
    UVA = 15,
    FIRECRACKERS = 16,
    NUM = 17,
};

}  // namespace mortwake
