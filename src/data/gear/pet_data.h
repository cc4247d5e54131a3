#pragma once

#include <vector>

#include "data/items/item_base_data.h"

namespace mortwake {

class PetEquipmentData;

enum class PetProperty { Hp = 1, RevoverHp = 2, Attack = 3, AttackSpeed = 4, WalkSpeed = 5, ReliveTime = 6 };

/// A companion's values by level. Its level comes from the table; the equipment it carries is saved under
/// "PET_WEAPON" + its id once changed, since the pet page lets the player change it.
class PetData : public ItemBaseData {
public:
    bool CheckIsMax() const { return level >= static_cast<int>(price.size()) - 1; }
    /// The value at the top level, the next one or the current; -1 for an unknown property.
    float GetProprety(PetProperty type, bool isNext, bool isMax) const;
    bool CheckIsequip() const;
    PetEquipmentData* GetWeapon() const;
    void Unlock();
    void GetReward(int num) override;
    void Upgrade() { level += 1; }
    static constexpr const char* kWeaponKey = "PET_WEAPON";

    void equipWeapon(int id);
    void Save() const;
    /// Takes the saved equipment over the table's; without a saved one the table's holds.
    void Load();

    std::vector<int> hp;
    std::vector<float> recoverHPSpeed;
    std::vector<int> attack;
    std::vector<float> attackSpeed;
    std::vector<float> walkSpeed;
    std::vector<float> reliveTime;
    /// Upgrade prices; the last index is the top level.
    std::vector<int> price;
    int unlockPriceType = 0;
    int unlockPrice = 0;
    /// The pet equipment it carries.
    int weapon = 0;
    /// 0 = not owned.
    int level = 0;
};

}  // namespace mortwake
