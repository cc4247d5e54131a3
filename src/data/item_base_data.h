#pragma once

#include <string>
#include <vector>

namespace mortwake {

/// The kind of an item, normally its id / 1000.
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
    UseProp = 28,
};

enum class QualityType { None = 0, White = 1, Green = 2, Blue = 3, Purple = 4, Gold = 5, Red = 6 };

/// The base of every item row: the columns every item table shares, and the grant that each kind overrides.
// TODO: the item lookup and grant door (ItemBaseDataManage) and the other item kinds come with the items table.
class ItemBaseData {
public:
    virtual ~ItemBaseData() = default;

    /// Gives this item `count` times to the player; the base gives nothing.
    virtual void GetReward(int count);
    virtual bool CheckIsCanGet();

    int itemID = 0;
    ItemBaseType itemBaseType = ItemBaseType::Null;
    std::string name;
    std::string describe;
    std::string icon;
    std::string img;
    /// Ways to obtain the item, as page jump kinds.
    std::vector<int> achieveApproach;
    QualityType quality = QualityType::None;
};

}  // namespace mortwake
