/*
 * Plays through the periodic activity from its saved keys: kills are counted, an ended period
 * turns its counts into booked rewards, and a new weapon limit is drawn. The system under test is
 * static and is steered through the store, so a test writes the keys first and then calls Init,
 * which reads them. Results are read back from the same keys, from the counters or from the
 * player's consumables.
 */
#include "data/activity/periodic_activities_data_system.h"

#include <gtest/gtest.h>

#include "data/items/consume_data_system.h"
#include "data/player/player_data_system.h"
#include "data/shipped_data_fixture.h"
#include "engine/core/random.h"

namespace mortwake {
namespace {

using ActivityTest = testing::ShippedDataTest;

// The limit is stored before Init so that it is known to be the submachine gun. At stage 11 even a
// headshot with that gun counts nothing.
TEST_F(ActivityTest, KillsCountFromStageTwelveAndTheLimitFiltersOnlyTheKillCounter) {
    store->SetInt("PERIODIC_ACTIVITY_WEAPON_TYPE", 2);
    PeriodicActivitiesDataSystem::Init();
    ASSERT_EQ(WeaponType::SubMachineGun, PeriodicActivitiesDataSystem::WeaponLimit());
    auto count = [](PeriodicActivityType type) {
        return PeriodicActivitiesDataSystem::GetActivetykillCountByTpye(type);
    };
    PlayerDataSystem::Player().passStageID = 11;
    PeriodicActivitiesDataSystem::SetAllActivetyKillCount(true, WeaponType::SubMachineGun, 2, 1);
    EXPECT_EQ(0, count(PeriodicActivityType::KillEnemy) + count(PeriodicActivityType::HeadShot));

    PlayerDataSystem::Player().passStageID = 12;
    const struct {
        bool head;
        WeaponType gun;
        int category;
        // Running totals after the row's call, not what the call adds, so the order of the rows
        // matters. The rifle headshot of row two raises heads and elites to 1 but leaves kills at
        // 0, because the rifle is not the limited gun. Row three then lifts kills to 1 and elites
        // to 2.
        int kills, heads, elites;
    } cases[] = {
        {false, WeaponType::AssaultRifle, 0, 0, 0, 0},
        {true, WeaponType::AssaultRifle, 1, 0, 1, 1},
        {false, WeaponType::SubMachineGun, 2, 1, 1, 2},
    };
    for (const auto& c : cases) {
        PeriodicActivitiesDataSystem::SetAllActivetyKillCount(c.head, c.gun, c.category, 1);
        EXPECT_EQ(c.kills, count(PeriodicActivityType::KillEnemy));
        EXPECT_EQ(c.heads, count(PeriodicActivityType::HeadShot));
        EXPECT_EQ(c.elites, count(PeriodicActivityType::KillEliteAndBoss));
    }
    EXPECT_EQ(0, count(static_cast<PeriodicActivityType>(4)));
}

// With 12 headshots the stages needing 5 and 10 are reached and the one needing 50 is not. The
// last entries of those two give 200 + 400 of item 11003, 30 of 11005 and 7 of 11004.
TEST_F(ActivityTest, AnEndedPeriodBooksEveryReachedStageAndPaysEveryItemOnce) {
    Table("PeriodicActivityData", R"(<PeriodicActivityDatas>
  <PeriodicActivityData periodicActivityType="2" stage="1" killNeed="5" rewardType="11003,11003_11005" rewardCount="100,200_30"/>
  <PeriodicActivityData periodicActivityType="2" stage="2" killNeed="10" rewardType="11004,11003_11004" rewardCount="5,400_7"/>
  <PeriodicActivityData periodicActivityType="2" stage="3" killNeed="50" rewardType="11004,11004" rewardCount="9,9"/>
</PeriodicActivityDatas>)");
    store->SetInt("PERIODIC_ACTIVITY_TYPE", 2);
    store->SetInt("ACTIVITY_CHAPTER", 5);  // beyond the entries: the last
    store->SetInt("ACTIVITY_HEADSHOT", 12);
    // A countdown that ran out a second ago makes Init close the period.
    store->SetText("ACTIVITY_COUNTDOWN", Clock::Now().AddSeconds(-1).ToText());
    PeriodicActivitiesDataSystem::Init();
    EXPECT_TRUE(PeriodicActivitiesDataSystem::CanGetRewards());
    EXPECT_EQ("11003_11005_11004", store->GetText("NAME"));
    EXPECT_EQ(600, store->GetInt("ACTIVITY_REWARDCOUNT11003"));
    EXPECT_EQ(3, store->GetInt("PERIODIC_ACTIVITY_TYPE"));
    EXPECT_EQ(0, store->GetInt("ACTIVITY_HEADSHOT"));
    EXPECT_NE(1, store->GetInt("PERIODIC_ACTIVITY_WEAPON_TYPE", -1));

    // A run that never shows the map: the next start still knows rewards wait.
    Restart();
    PeriodicActivitiesDataSystem::Init();
    EXPECT_TRUE(PeriodicActivitiesDataSystem::CanGetRewards());
    PeriodicActivitiesDataSystem::DistributionAward();
    EXPECT_FALSE(PeriodicActivitiesDataSystem::CanGetRewards());
    EXPECT_EQ(600, ConsumeDataSystem::GetCount(ConsumeType::Coin));
    EXPECT_EQ(30, ConsumeDataSystem::GetCount(ConsumeType::DNA));
    EXPECT_EQ(7, ConsumeDataSystem::GetCount(ConsumeType::Diamond));
    // The fallback "Once" would come back if the key were gone, so this shows that the key is kept
    // with an empty text.
    EXPECT_EQ("", store->GetText("NAME", "Once"));
    PeriodicActivitiesDataSystem::DistributionAward();  // nothing more
    EXPECT_EQ(600, ConsumeDataSystem::GetCount(ConsumeType::Coin));
}

TEST_F(ActivityTest, TheWeaponLimitIsNeverAClassWithoutGunsNorTheSameTwice) {
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        // A fixed seed makes the draw repeatable.
        Random::Shared().Seed(seed);
        int before = store->GetInt("PERIODIC_ACTIVITY_WEAPON_TYPE", -1);
        PeriodicActivitiesDataSystem::GetNewRandomWeaponType();
        int limit = store->GetInt("PERIODIC_ACTIVITY_WEAPON_TYPE");
        EXPECT_NE(1, limit) << seed;
        EXPECT_TRUE(limit == -1 || (limit >= 0 && limit <= 5)) << limit;
        EXPECT_NE(before, limit) << seed;
        // Odd seeds leave 0 behind and even seeds leave the limit just drawn, so the next draw has
        // to avoid a fixed value as well as varying ones.
        store->SetInt("PERIODIC_ACTIVITY_WEAPON_TYPE", seed % 2 ? 0 : limit);
    }
}

}  // namespace
}  // namespace mortwake
