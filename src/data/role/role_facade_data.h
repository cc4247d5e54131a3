#pragma once

#include <string>
#include <vector>

#include "data/items/item_base_data.h"
#include "data/role/role_data.h"

namespace mortwake {

/// The saved part of an outfit, under "ROLE_DATA_KEYFACADE" + its id.
struct RoleFacadeSaveData {
    bool isNew = false;
    bool isUnlock = false;
};

/// One outfit of one role (head, cloth or bag): a price, a model of skin parts and two bonuses while worn.
class RoleFacadeData : public ItemBaseData {
public:
    bool CheckIsEquiped() const;
    void Equip();
    void TakeOff();
    void UnlockSkin();
    /// True when one of its parts covers a place of the mask.
    bool IsConflict(int placeHolder) const;
    void Load();
    void Save() const;

    int roleID = 0;
    FacadeType facadeType = FacadeType::None;
    /// A currency item id.
    int priceType = 0;
    int priceNum = 0;
    FacadePropertyType propertyType = FacadePropertyType::None;
    bool isPercent = false;
    float propertyValue = 0;
    FacadeSpType spType = FacadeSpType::None;
    bool isSpPercent = false;
    float spValue = 0;
    std::vector<std::string> prefabList;
    /// Bit mask of the body places each part covers, by part.
    std::vector<int> placeHolder;
    bool isDefault = false;
    RoleFacadeSaveData saveData;
};

}  // namespace mortwake
