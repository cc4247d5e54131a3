#include "data/weapon/weapon_single_attribute.h"

#include "engine/core/describe.h"
#include "engine/core/text.h"

namespace mortwake {

DESCRIBE_ENUM(WeaponPropertyType, None, Damage, ShootSpeed, BulletClips, Distance, Reload, Zoom, Precision, ClipBullets,
              NormalNum, DamageAdd, AttackCrit, PowerEnemy, BossBlood, DistanceAdd, PrecisionAdd, NUM);
DESCRIBE(WeaponSingleAttribute, void, FIELDS(id, propertyType, isPrecent, values, uiValues, fightPower));

std::string WeaponSingleAttribute::GetValueTxt(int level) const {
    if (level < 0 || level >= static_cast<int>(uiValues.size())) return {};
    // Shown as players read numbers, so a fraction such as 0.15 reads 15% and not the float's 15.000001%.
    const float value = uiValues[level];
    return isPrecent ? text::FloatText(value * 100) + "%" : text::FloatText(value);
}

}  // namespace mortwake
