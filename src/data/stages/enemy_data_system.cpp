/*
 * Finds an enemy kind's row and flattens its per-level arrays into one plain set of numbers for a
 * given level. The table is parsed on the first call to EnemyDatas, which the other lookups go
 * through. The flattened values are a copy, so changing them leaves the shared row as it was.
 */
#include "data/stages/enemy_data_system.h"

#include "data/data_change.h"
#include "engine/core/log.h"

namespace mortwake {

DESCRIBE(EnemyData, void,
         FIELDS(id, enemyName, enemyDes, icon, enemyType, hp, damage, spDamage, boomDamage, defenseValue,
                defensePrecent, enemyAttackSpeed));

namespace {
template <typename Number>
float At(const std::vector<Number>& values, int level) {
    // A level outside the array gives 0 instead of reading past its end: with three entries,
    // levels 0 to 2 are valid and 3 yields 0.
    return level >= 0 && level < static_cast<int>(values.size()) ? static_cast<float>(values[level]) : 0.0f;
}
}  // namespace

const std::vector<std::shared_ptr<EnemyData>>& EnemyDataSystem::EnemyDatas() {
    if (!loaded_) {
        loaded_ = true;
        enemyDatas_ = DataChange::ParseXmlData<EnemyData>("EnemyData", "EnemyDatas", "EnemyData");
    }
    return enemyDatas_;
}

EnemyData* EnemyDataSystem::GetData(EnemyType type) {
    for (const auto& row : EnemyDatas()) {
        if (row->enemyType == type) return row.get();
    }
    return nullptr;
}

EnemySingleData EnemyDataSystem::GetData(EnemyType type, int level, WeaponType stageGunLimit) {
    EnemySingleData values;
    EnemyData* row = GetData(type);
    if (!row) {
        log::Error("no enemy row for kind {}", static_cast<int>(type));
        return values;
    }
    // Each column is checked against its own length, so a short array zeroes just its own value.
    values.hp = At(row->hp, level);
    values.damage = At(row->damage, level);
    values.spDamage = At(row->spDamage, level);
    values.boomDamage = At(row->boomDamage, level);
    values.defenseValue = At(row->defenseValue, level);
    values.defensePrecent = At(row->defensePrecent, level);
    values.enemyAttackSpeed = At(row->enemyAttackSpeed, level);
    // Halved after the conversion to float, so an odd health keeps its half: 75 becomes 37.5.
    if (type == EnemyType::E_SWAT && stageGunLimit == WeaponType::Sniper) values.hp /= 2;
    return values;
}

int EnemyDataSystem::EnemyMaxLevel() {
    const auto& rows = EnemyDatas();
    // Levels start at 0, so ten health entries give 9. Only the first row is consulted, which
    // presumes that the other kinds have as many levels.
    return rows.empty() ? 0 : static_cast<int>(rows.front()->hp.size()) - 1;
}

}  // namespace mortwake
