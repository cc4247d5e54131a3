#include "data/weapon/weapon_single_attribute.h"

#include <fmt/format.h>

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE_ENUM(WeaponPropertyType, None, Damage, ShootSpeed, BulletClips, Distance, Reload, Zoom, Precision, ClipBullets,
              NormalNum, DamageAdd, AttackCrit, PowerEnemy, BossBlood, DistanceAdd, PrecisionAdd, NUM);
DESCRIBE(WeaponSingleAttribute, void, FIELDS(id, propertyType, isPrecent, values, uiValues, fightPower));

std::string WeaponSingleAttribute::GetValueTxt(int level) const {
    if (level < 0 || level >= static_cast<int>(uiValues.size())) return {};
    float value = uiValues[level];
    return isPrecent ? fmt::format("{}%", value * 100) : fmt::format("{}", value);
}

}  // namespace mortwake
