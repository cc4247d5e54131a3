#pragma once

namespace mortwake {

/// Bit flags naming the places on a character an outfit part covers; a part may cover several.
enum class PlayerSkinPlaceHolder {
    None = 0,
    Hat = 1,
    Eye = 2,
    Mouth = 4,
    Back = 8,          ///< A bent back part also brings the bag holder of the holstered guns.
    Clothes = 16,      ///< A material swap on the body's slots of this place.
    HeadClothes = 32,  ///< A material swap on the body's slots of this place.
    BagBelt = 64,      ///< A body slot that a bent back part re-colours.
};

constexpr int ToBits(PlayerSkinPlaceHolder place) {
    return static_cast<int>(place);
}

}  // namespace mortwake
