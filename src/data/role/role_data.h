#pragma once

#include <string>
#include <vector>

#include "data/items/item_base_data.h"

namespace mortwake {

class RoleFacadeData;

enum class FacadeType { None = 0, Head = 1, Cloth = 2, Bag = 3 };
/// An outfit's first bonus. No member has the value 4.
enum class FacadePropertyType { None = 0, HPAdd = 1, CritRateAdd = 2, DamageDefense = 3, CriteValue = 5 };
/// An outfit's second bonus.
enum class FacadeSpType { None = 0, DropCoinAdd = 1, RecoverHp = 2 };

/// The saved part of a role, under "ROLE_DATA_KEY" + its id.
struct RoleSaveData {
    /// Not used.
    std::string prefab;
    /// Worn outfit per slot, indexed by FacadeType; 0 = none; element 0 unused.
    std::vector<int> equipedFacadeIDArr = std::vector<int>(4, 0);
    bool isUnlock = false;
    /// The active skill talent it takes into battle.
    int activeSkillID = 0;
};

/// One role the player can lead: base fighting values, unlock price, model, and the player's progress with it.
class RoleData : public ItemBaseData {
public:
    /// The sum of the worn outfits' first bonus of the type whose fraction flag equals `isPrecent`.
    float GetFacadeValue(FacadePropertyType type, bool isPrecent) const;
    float GetFacadeValue(FacadeSpType type, bool isPrecent) const;
    std::vector<RoleFacadeData*> GetFacadeList() const;
    void ChangeFacade(int type, int facadeID);
    void TakeOffFacade(int type);
    void UnlockRole();
    void EquipMainSkill(int skillID);
    void Load();
    void Save() const;

    std::string prefab;
    /// A fraction: the battle adds it to 1 as the walking speed factor.
    float speed = 0;
    int hp = 0;
    float critRate = 0;
    float critDamagePrecent = 0;
    /// A currency item id.
    int unlockPriceType = 0;
    int priceNum = 0;
    RoleSaveData saveData;
};

}  // namespace mortwake
