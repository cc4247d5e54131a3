#pragma once

#include <vector>

#include "data/role/talent_data.h"

namespace mortwake {

class RoleData;
class WeaponBaseData;

/// The player's fighting attributes for one role at one moment, summed from the role, its worn outfits, the
/// player's gear and the role's talents in single precision. Built fresh on every request and never saved.
class ComputData {
public:
    ComputData() = default;
    explicit ComputData(const RoleData& role);
    /// A record of defaults; nothing in the game uses it.
    explicit ComputData(const WeaponBaseData& gun);
    /// The left record unchanged; nothing in the game uses it.
    friend ComputData operator+(const ComputData& left, const ComputData& right);

    int hp = 0;
    float speed = 0;
    float defense = 0;
    float defensePrecent = 0;
    float boomDefenseValue = 0;
    float boomDefensePrecent = 0;
    float critRate = 0;
    float critPrecent = 0;
    float headDamagePrecent = 0;
    /// By gun class (GunNum slots).
    std::vector<float> damagePrecent;
    float cureUpSpeedAdd = 0;
    float dropDistance = 0;
    float dropDNAAddPrecent = 0;
    float dropCoinAdd = 0;
    float dropHPAddPrecent = 0;
    int dropHPAddValue = 0;
    float dropBulletAddPrecent = 0;
    float backSkillPrecentAdd = 0;
    float lastDontDeadTime = 0;
    float unDeadSpeedUpTime = 0;
    float unDeadHpRecoverTime = 0;
    TalentType skillType = TalentType::Null;
    float skillTime = 0;
    float skillPrecent = 0;
    float boomDistanceAdd = 0;
    /// By enemy category: normal, elite, boss.
    std::vector<float> enemyDamage;
};

}  // namespace mortwake
