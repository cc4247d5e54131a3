#pragma once

#include <string>
#include <vector>

namespace mortwake {

/// An item's kind, normally its id / 1000.
enum class ItemBaseType {
    Null = 0,
    Consumable = 11,
    Weapon = 12,
    WeaponPart = 13,
    WeaponSkin = 14,
    WeaponDecoration = 15,
    Debris = 16,
    Equipment = 17,
    Role = 18,
    RolePart = 19,
    RoleSkin = 20,
    RoleFacade = 21,
    Pet = 22,
    PetPart = 23,
    PetSkin = 24,
    PetDecration = 25,
    Store = 26,
    WeaponRefit = 27,
    UseProp = 28
};

enum class QualityType { None = 0, White = 1, Green = 2, Blue = 3, Purple = 4, Gold = 5, Red = 6 };

/// The base of every item row: what all item tables share, and how an item is given to the player.
class ItemBaseData {
public:
    virtual ~ItemBaseData() = default;

    int itemID = 0;  ///< Unique across all tables.
    ItemBaseType itemBaseType = ItemBaseType::Null;
    std::string name;                  ///< Language key.
    std::string describe;              ///< Language key.
    std::string icon;                  ///< Sprite name.
    std::string img;                   ///< Sprite name.
    std::vector<int> achieveApproach;  ///< Ways to obtain it, as page jump kinds.
    QualityType quality = QualityType::None;

    /// Gives this item `count` times to the player; the base gives nothing.
    virtual void GetReward(int count) { (void)count; }
    virtual bool CheckIsCanGet() { return true; }
    /// True for a gun, equipment or refit the player holds already: boxes stop offering it and gift rows holding
    /// a gun stop selling. Kinds that cannot be held answer false.
    virtual bool CheckIsOwned() const { return false; }
};

}  // namespace mortwake
