#pragma once

#include <string>
#include <vector>

#include "data/items/item_base_data.h"

namespace mortwake {

enum class EquipmentType { GLOVE = 1, VEST = 2, GAITER = 3, SHOES = 4 };
enum class EquipmentDataState { Lock = 0, Upgrading = 1, Normal = 2 };
enum class EquipPropertyType {
    None = 0,
    Equip_HPAddpercent = 1,
    Equip_BoomPertectPP = 2,
    Equip_BoomPertectValue = 3,
    Equip_CriteRate = 4,
    Equip_CritePer = 5,
    Equip_DamageReducePP = 6,
    Equip_DamageReduceValue = 7,
    Equip_DropDistance = 8,
    Equip_CureAdd = 9,
    SpeedUp = 10,
    TypeNUM = 11,
};
enum class EquipFunctionType { None = 0, DropBlood = 1, DropCoin = 2 };

/// The saved part of a piece of gear, under "EQUIPMENT_KEY" + its id.
struct EquipmentSaveData {
    bool isNew = false;
    /// 0 = not owned; owned pieces start at 1.
    int level = 0;
    EquipmentDataState state = EquipmentDataState::Lock;
    /// Start of the running upgrade as date-time text; a new record holds the zero date-time.
    std::string produceTime = "0001-01-01 00:00:00";
};

/// A piece of gear worn in one of four slots by every role: hit points, an attribute and a drop bonus by level.
class EquipmentData : public ItemBaseData {
public:
    /// Owned at level 1 when neither owned nor upgrading.
    void UnlockEquipment();
    void GetReward(int num) override;
    /// Held once its saved level is not 0.
    bool CheckIsOwned() const override { return saveData.level != 0; }
    bool CheckIsMax() const { return saveData.level >= static_cast<int>(upPriceNum.size()) - 1; }
    bool CheckIsEquip() const;
    void Upgrade();
    void UpgradeSuccess();
    void Load();
    void Save() const;

    int star = 0;
    EquipmentType type = EquipmentType::GLOVE;
    std::vector<int> hpAddPoint;
    EquipPropertyType propertyType = EquipPropertyType::None;
    std::vector<float> propertyValue;
    bool isPrecent = false;
    EquipFunctionType functionType = EquipFunctionType::None;
    std::vector<float> functionValue;
    bool spIsPrecent = false;
    /// Currency item id of the upgrade from each level; element 0 also prices the purchase.
    std::vector<int> upPriceType;
    std::vector<int> upPriceNum;
    std::vector<int> upDebrisID;
    std::vector<int> upDebreisCount;
    std::vector<float> upgradeTime;
    EquipmentSaveData saveData;
};

}  // namespace mortwake
