#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/battle_kinds.h"

namespace mortwake {

/// The values of one enemy kind, each array indexed by enemy level.
class EnemyData {
public:
    int id = 0;
    std::string enemyName;
    std::string enemyDes;
    std::string icon;
    EnemyType enemyType = EnemyType::NONE;
    std::vector<int> hp;
    std::vector<int> damage;
    std::vector<int> spDamage;
    std::vector<int> boomDamage;
    std::vector<int> defenseValue;
    std::vector<float> defensePrecent;
    std::vector<float> enemyAttackSpeed;
};

/// An enemy's values at one level, handed to it when it is set up.
struct EnemySingleData {
    float hp = 0;
    float damage = 0;
    float spDamage = 0;
    float boomDamage = 0;
    float defenseValue = 0;
    float defensePrecent = 0;
    float enemyAttackSpeed = 0;
};

/// The enemy table.
class EnemyDataSystem {
public:
    static const std::vector<std::shared_ptr<EnemyData>>& EnemyDatas();
    static EnemyData* GetData(EnemyType type);
    /// The values of kind `type` at `level`; in a stage that allows only sniper rifles (`stageGunLimit`) E_SWAT
    /// has half its health. Zeros for a kind without a row.
    static EnemySingleData GetData(EnemyType type, int level, WeaponType stageGunLimit = WeaponType::None);
    /// The last level of the first row's arrays.
    static int EnemyMaxLevel();

private:
    static inline std::vector<std::shared_ptr<EnemyData>> enemyDatas_;
    static inline bool loaded_ = false;
};

}  // namespace mortwake
