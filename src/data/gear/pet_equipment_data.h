#pragma once

#include <string>
#include <vector>

#include "data/items/item_base_data.h"

namespace mortwake {

enum class PetEquipmentType {
    Caisson = 1,
    FirstAidKit = 2,
    FlameThrower = 3,
    Defibrillator = 4,
    LiquidNitrogen = 5,
    Bomb = 6,
    VoiceBox = 7,
};
enum class PetEquipmentAttribute { Time = 1, Width = 2, Value = 3 };

/// A pet's equipment: active time, width and value by level. Its level and new mark are kept under
/// "PET_EQUIPMENT_LEVEL" and "PET_EQUIPMENT_NEW" + id once changed, since the page takes and saves the payment;
/// without saved ones the table's hold.
class PetEquipmentData : public ItemBaseData {
public:
    static constexpr const char* kLevelKey = "PET_EQUIPMENT_LEVEL";
    static constexpr const char* kNewKey = "PET_EQUIPMENT_NEW";

    bool CheckIsLimited() const;
    bool CheckIsMax() const { return level >= static_cast<int>(upPriceNum.size()) - 1; }
    bool CheckIsequip(int petId) const;
    void equip(int petId);
    /// The value at the top level (`isMax`), at the next one (`isNext`, the top once there) or at the current one.
    float GetAttribute(PetEquipmentAttribute attr, bool isNext, bool isMax) const;
    void Unlock();
    void Upgrade();
    void Save() const;
    void Load();

    PetEquipmentType type = PetEquipmentType::Caisson;
    std::string skillDescribe;
    std::vector<float> activeTime;
    std::vector<float> activeWidth;
    std::vector<float> activeValue;
    int makeDebirsID = 0;
    int makeDebirsNum = 0;
    std::vector<int> upPriceType;
    std::vector<int> upPriceNum;
    int limitedChapter = 0;
    bool isnew = false;
    /// 0 = not owned.
    int level = 0;
};

}  // namespace mortwake
