#pragma once

#include <memory>
#include <vector>

#include "data/activity/periodic_activity_data.h"
#include "data/battle_kinds.h"

namespace mortwake {

/// The rotating three-day kill activity: its table "PeriodicActivityData", the three counters, the running type,
/// the weapon limit and the booked rewards, all kept directly in the preference store.
class PeriodicActivitiesDataSystem {
public:
    /// At start: loads the table and, when the period has ended, books its rewards and starts the next one.
    static void Init();
    static void SetAllActivetyKillCount(bool isHeadShoot, WeaponType weaponType, int enemyType, int num);
    static int GetActivetykillCountByTpye(PeriodicActivityType type);
    /// Pays the booked rewards and shows them.
    static void DistributionAward();
    static bool ActivityIsOver();
    static void GetActivityAward();
    static void CreateNewActivity();
    static void GetNewRandomWeaponType();
    static void InitAllActivetykillCount();
    static void AddToItemList();

    static const std::vector<std::shared_ptr<PeriodicActivityData>>& PeriodicActivityDatas() { return rows_; }
    static const std::vector<PeriodicActivityData*>& KillEnemyActivityList() { return killEnemy_; }
    static const std::vector<PeriodicActivityData*>& HeadShotActivityList() { return headShot_; }
    static const std::vector<PeriodicActivityData*>& KillEliteAndBossActivityList() { return eliteAndBoss_; }
    static WeaponType WeaponLimit() { return weaponType_; }
    static bool CanGetRewards() { return canGetRewards_; }
    static void Unload();

private:
    static const std::vector<PeriodicActivityData*>* ListOf(int type);
    static inline std::vector<std::shared_ptr<PeriodicActivityData>> rows_;
    static inline std::vector<PeriodicActivityData*> killEnemy_;
    static inline std::vector<PeriodicActivityData*> headShot_;
    static inline std::vector<PeriodicActivityData*> eliteAndBoss_;
    static inline WeaponType weaponType_ = WeaponType::None;
    static inline bool canGetRewards_ = false;
};

}  // namespace mortwake
