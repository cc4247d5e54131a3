/*
 * Drives the static data systems for stages, items, energy, gifts, boxes, enemies and weapons as a
 * running game would, then checks both the values they return and the text they leave in the
 * preferences store. The systems hold their state outside the tests, so a fixture supplies a
 * temporary store, a world and a pinned clock. Tests that depend on saved progress plant the
 * records first and call a system afterwards, because records are picked up when a system first
 * reads them. Time moves only when a test advances the clock, which makes refill results exact to
 * the second. Random draws are checked by repetition, with bounds on what may come out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "app/time_manager.h"
#include "data/items/consume_data_system.h"
#include "data/items/debris_system.h"
#include "data/items/energy_system.h"
#include "data/items/item_base_data_manage.h"
#include "data/player/player_data_system.h"
#include "data/stages/enemy_data_system.h"
#include "data/stages/npc_data_system.h"
#include "data/stages/stage_data_system.h"
#include "data/stages/stage_prop_group_system.h"
#include "data/stages/stage_target_system.h"
#include "data/store/box_data_manager.h"
#include "data/store/recommand_gift_config_system.h"
#include "data/store/store_data_system.h"
#include "data/weapon/weapon_data_system.h"
#include "engine/core/clock.h"
#include "engine/platform/preferences.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

// The parse result is dereferenced without a check, so the text has to be a valid date and time in
// the form used below.
DateTime At(std::string_view text) {
    return *DateTime::Parse(text);
}

/// The shipped tables over a fresh save, at a set time.
class GameDataTest : public ::testing::Test {
protected:
    // The fixture's members are constructed before this runs, so the world already exists when the
    // clock is pinned and the store is opened.
    void SetUp() override {
        Clock::Set(At("2026-03-02 09:00:00"));
        store = Preferences::Open(folder.Path());
        clock = TimeManager::Instance();
    }
    // The pinned time is static state and would otherwise carry over into the next test in the
    // same process.
    void TearDown() override { Clock::UseRealTime(); }
    // The time manager keeps its own reading in nowTime. Moving the clock alone would leave code
    // that reads nowTime at the old moment, so both are brought forward together.
    void Advance(double seconds) {
        Clock::Advance(seconds);
        clock->nowTime = Clock::Now();
    }
    // Members are destroyed in reverse order: the world goes first, then the store, and last the
    // folder the store was opened on. Keep this order when adding members.
    testing::TempFolder folder;
    std::unique_ptr<Preferences> store;
    World world;
    // Points at the shared instance; the fixture does not own it.
    TimeManager* clock = nullptr;
};

// One store writes the records and is destroyed, then a second store on the same folder reads
// them, so the values have to pass through the file. The fixture is not used because its world
// would exist before the records were written.
TEST(GameDataSaves, ProgressComesBackFromTheStoreOnDisk) {
    Clock::Set(At("2026-03-02 09:00:00"));
    testing::TempFolder folder;
    {
        // What an earlier run left, in the store's file.
        auto earlier = Preferences::Open(folder.Path());
        // Four members are given and the rest are left out. Stage 23 is what makes the passed
        // chapter come out as 3 below.
        earlier->SetText("PLAYER_DATA", R"({"roleID":18002,"fristWeaponID":12004,"passStageID":23,"pvpName":"Vell"})");
        // The state is stored as a number here and as a name in the next record, and both forms
        // must load: 2 reads as Clear.
        earlier->SetText("STAGE_DATA_KEY22", R"({"targetIDIsPass":[1,0,1],"clearState":2})");
        earlier->SetText("STAGE_DATA_KEY23", R"({"clearState":"Unclear"})");
        earlier->SetText("CONSUME_ITEM11004", R"({"totalNum":340})");
        earlier->SetText("DEBRIS_ITEM16009", R"({"totalNum":12})");
        // The numeric form is accepted for store rows too, where 2 reads as Bought.
        earlier->SetText("STORE_DATA_KEY26010", R"({"buyCount":1,"state":2})");
        earlier->SetInt("ENERGY_POINT", 3);
        // Everything below depends on the file, so a failed save ends the test here. The scope
        // then closes the first store before the folder is opened again.
        ASSERT_TRUE(earlier->Save());
    }
    auto store = Preferences::Open(folder.Path());
    World world;
    // With the last use stamped as now, no refill time has passed, so the 3 stored points are
    // still 3 when read at the end.
    TimeManager::Instance()->SetTime("LAST_USE_ENERGY_POINT_TIME", Clock::Now());
    const PlayerData& player = PlayerDataSystem::Player();
    EXPECT_EQ(18002, player.roleID);
    EXPECT_EQ(12004, player.fristWeaponID);
    EXPECT_EQ("Vell", player.pvpName);
    EXPECT_EQ(std::vector<int>(5, 0), player.equipmentArr);  // a missing member keeps its default
    EXPECT_EQ(3, StageDataSystem::GetPassChapter());
    EXPECT_EQ((std::vector<int>{1, 0, 1}), StageDataSystem::GetData(22)->saveData.targetIDIsPass);
    EXPECT_EQ(StageState::Clear, StageDataSystem::GetData(22)->saveData.clearState);
    EXPECT_EQ(StageState::Unclear, StageDataSystem::GetData(23)->saveData.clearState);
    // Stage 24 has no record and lies beyond the player's stage 23, so it reads as locked.
    EXPECT_EQ(StageState::Lock, StageDataSystem::GetData(24)->saveData.clearState);
    EXPECT_EQ(340, ConsumeDataSystem::GetCount(ConsumeType::Diamond));
    EXPECT_EQ(12, DebrisSystem::GetCount(16009));
    EXPECT_EQ(StoreDataState::Bought, StoreDataSystem::GetData(26010)->saveData.state);
    EXPECT_EQ(3, EnergySystem::curEnergyPoint());
    // No fixture teardown runs for a plain TEST, so the real time is restored by hand.
    Clock::UseRealTime();
}

// Rewards are given by item id alone, and the id decides which system receives them. An id that
// leads to no system is ignored without disturbing the other counts.
TEST_F(GameDataTest, RewardsGoThroughTheItemIdSpaceAndSaveUnderTheirKeys) {
    ItemBaseDataManage::CollectData(11003, 500);
    // The text form joins id and count with an underscore, so this gives 7 pieces of 16009.
    ItemBaseDataManage::CollectData("16009_7");
    ItemBaseDataManage::CollectData(13001, 1);  // selects no table
    ItemBaseDataManage::CollectData(18001, 1);  // roles are not given by id
    EXPECT_EQ(500, ConsumeDataSystem::GetCount(ConsumeType::Coin));
    EXPECT_EQ(7, DebrisSystem::GetCount(16009));
    // The records are already in the store although the test never calls Save, so each gain is
    // written as it happens.
    EXPECT_EQ(R"({"totalNum":500})", store->GetText("CONSUME_ITEM11003"));
    EXPECT_EQ(R"({"totalNum":7})", store->GetText("DEBRIS_ITEM16009"));
    // The seven-digit id begins with the digits of gun 12001 but still resolves to a skin, so the
    // kind comes from the whole number and not from its first digits.
    EXPECT_EQ(ItemBaseType::WeaponSkin, ItemBaseDataManage::KindOf(1200105));
    EXPECT_EQ(ItemBaseType::Null, ItemBaseDataManage::KindOf(13001));
}

// The cases share one balance and run in order. From 9 diamonds, asking for 10 fails and leaves 9,
// asking for -70 fails instead of adding 70, and asking for 4 leaves 5.
TEST_F(GameDataTest, SpendingReportsShortageAndNeverAdds) {
    ConsumeDataSystem::AddData(ConsumeType::Diamond, 9);
    struct Case {
        int amount;
        bool success;
        int left;
    };
    for (Case c : {Case{10, false, 9}, Case{-70, false, 9}, Case{4, true, 5}}) {
        int calls = 0;
        // Starts as the opposite of the expected answer, so a callback that never runs cannot pass
        // by accident.
        bool result = !c.success;
        // The callback captures locals by reference and its result is read on the next line, so it
        // has to run before ReduceData returns, and exactly once.
        ConsumeDataSystem::ReduceData(ConsumeType::Diamond, c.amount, 1,
                                      Action<bool>::Static([&](bool done) { result = done, ++calls; }));
        EXPECT_EQ(1, calls) << c.amount;
        EXPECT_EQ(c.success, result) << c.amount;
        EXPECT_EQ(c.left, ConsumeDataSystem::GetCount(ConsumeType::Diamond)) << c.amount;
    }
    ConsumeDataSystem::AddData(ConsumeType::Coin, 100);
    const ConsumeType kinds[] = {ConsumeType::Coin, ConsumeType::Diamond};
    // Starts true because the first combined payment must set it to false.
    bool all = true;
    // Paying in several currencies is all or nothing. With 100 coins and 5 diamonds, a price of 50
    // and 6 fails on the diamonds, and the coins must stay at 100 even though they come first in
    // the list.
    ConsumeDataSystem::ReduceData(kinds, std::vector<int>{50, 6}, Action<bool>::Static([&](bool done) { all = done; }));
    EXPECT_FALSE(all);
    EXPECT_EQ(100, ConsumeDataSystem::GetCount(ConsumeType::Coin));
    // An exact balance is enough: 50 coins and 5 diamonds are taken, leaving 50 and 0.
    ConsumeDataSystem::ReduceData(kinds, std::vector<int>{50, 5}, Action<bool>::Static([&](bool done) { all = done; }));
    EXPECT_TRUE(all);
    EXPECT_EQ(50, ConsumeDataSystem::GetCount(ConsumeType::Coin));
    EXPECT_EQ(0, ConsumeDataSystem::GetCount(ConsumeType::Diamond));
}

TEST_F(GameDataTest, ADamagedRecordCostsThatRecordOnly) {
    // Both records are planted before either count is asked for, so the first read of each meets
    // the stored text.
    store->SetText("CONSUME_ITEM11003", R"({"totalNum":1200})");
    // The JSON stops after the colon and cannot be parsed. That count falls back to 0, while the
    // coin record beside it still reads 1200.
    store->SetText("CONSUME_ITEM11004", "{\"totalNum\":");
    EXPECT_EQ(1200, ConsumeDataSystem::GetCount(ConsumeType::Coin));
    EXPECT_EQ(0, ConsumeDataSystem::GetCount(ConsumeType::Diamond));
}

// Refill times are counted from the moment of the first spend, not from the moment someone checks.
// A point is due every 600 seconds, and the bar stops at 8.
TEST_F(GameDataTest, EnergyRefillsOnTheRhythmOfTheFirstPointSpent) {
    EXPECT_EQ(8, EnergySystem::curEnergyPoint());  // a fresh install reads as the cap
    ASSERT_TRUE(EnergySystem::UseEnergyPoint(5));
    EXPECT_EQ(3, EnergySystem::GetEnergyPoint());
    // Four points are more than the 3 that are left. The refusal takes nothing, as the single
    // refill below brings the count to 4.
    EXPECT_FALSE(EnergySystem::UseEnergyPoint(4));
    Advance(600);
    EXPECT_FALSE(EnergySystem::SetEnergyTimerToPoint());  // due after the 600th second, not at it
    Advance(1);
    EXPECT_TRUE(EnergySystem::SetEnergyTimerToPoint());
    EXPECT_EQ(4, EnergySystem::GetEnergyPoint());
    // This is second 2101 after the spend. Points two and three fell due after seconds 1200 and
    // 1800, and the next is due at 2400, which leaves 299 seconds. Counting from the check at
    // second 601 would have left 300.
    Advance(1500);  // 25 minutes more: two points, the next due 5 minutes later
    EnergySystem::SetEnergyTimerToPoint();
    EXPECT_EQ(6, EnergySystem::GetEnergyPoint());
    EXPECT_EQ(299, EnergySystem::RemainingSeconds());
    // Far more time passes than the two free places need, so the cap decides the result and not
    // the elapsed time.
    Advance(3000);
    EnergySystem::SetEnergyTimerToPoint();
    EXPECT_EQ(8, EnergySystem::GetEnergyPoint());
    EXPECT_EQ(Clock::Now(), EnergySystem::LastUseEnergyTime());  // the bar became full now
    EnergySystem::UseEnergyPoint(1);
    // 7 + 5 would be 12, but adding points also stops at the cap of 8.
    EnergySystem::AddEnergyPoint(5);
    EXPECT_EQ(8, EnergySystem::GetEnergyPoint());
}

// Follows the story from a fresh save through a win, a replay, the last stage and a jump
// backwards. Passing a stage changes three things that must agree: its own state, the state of the
// next stage and the player's passStageID.
TEST_F(GameDataTest, ANewPlayerStartsAtTheFirstStageAndPassingMovesTheStory) {
    PlayerData& player = PlayerDataSystem::Player();
    EXPECT_EQ(18001, player.roleID);
    EXPECT_EQ(12001, player.fristWeaponID);
    EXPECT_EQ(std::vector<int>(5, 0), player.equipmentArr);
    EXPECT_EQ(1, player.passStageID);
    EXPECT_EQ(StageState::Unclear, StageDataSystem::GetData(1)->saveData.clearState);
    EXPECT_EQ(StageState::Lock, StageDataSystem::GetData(2)->saveData.clearState);
    EXPECT_EQ(7, StageDataSystem::Max_Chater_ID());
    EXPECT_EQ(70, StageDataSystem::Max_Stage_ID());

    // The first win clears stage 1, opens stage 2 and moves the player there.
    StageDataSystem::WinStage(*StageDataSystem::GetData(1));
    EXPECT_EQ(StageState::Clear, StageDataSystem::GetData(1)->saveData.clearState);
    EXPECT_EQ(StageState::Unclear, StageDataSystem::GetData(2)->saveData.clearState);
    EXPECT_EQ(2, player.passStageID);
    StageDataSystem::WinStage(*StageDataSystem::GetData(1));  // a replay moves nothing
    EXPECT_EQ(StageState::Lock, StageDataSystem::GetData(3)->saveData.clearState);
    EXPECT_EQ(2, player.passStageID);

    StageDataSystem::PassToMission(70);
    StageDataSystem::WinStage(*StageDataSystem::GetData(70));  // the last story stage opens nothing further
    EXPECT_EQ(StageState::Clear, StageDataSystem::GetData(70)->saveData.clearState);
    EXPECT_EQ(70, player.passStageID);

    // Moving back from 70 rewrites states on both sides of the target: 11 is clear, 12 is open and
    // 13 is locked, although the story had already reached the end.
    StageDataSystem::PassToMission(12);
    EXPECT_EQ(StageState::Clear, StageDataSystem::GetData(11)->saveData.clearState);
    EXPECT_EQ(StageState::Unclear, StageDataSystem::GetData(12)->saveData.clearState);
    EXPECT_EQ(StageState::Lock, StageDataSystem::GetData(13)->saveData.clearState);
    EXPECT_EQ(2, StageDataSystem::GetPassChapter());
    // The record holds other members too, so only the part that matters is searched for. The jump
    // has to save the player record as well as the stage records.
    EXPECT_NE(std::string::npos, store->GetText("PLAYER_DATA").find(R"("passStageID":12)"));
    EXPECT_NE(std::string::npos, store->GetText("STAGE_DATA_KEY11").find(R"("clearState":"Clear")"));

    // Each special stage is won first, so the Unclear state found after the refresh can only come
    // from the refresh.
    for (StageData* special : StageDataSystem::ReturnSiftStageList(StageType::Special, StagePlayType::Num)) {
        StageDataSystem::WinStage(*special);
    }
    StageDataSystem::DayRefresh();
    for (StageData* special : StageDataSystem::ReturnSiftStageList(StageType::Special, StagePlayType::Num)) {
        EXPECT_EQ(StageState::Unclear, special->saveData.clearState) << special->id;
    }
    EXPECT_EQ(StagePlayType::Reward, StageDataSystem::GetRewardData()->stagePlayType);
}

// A sniper rifle is preferred, a shotgun in the second slot serves when there is none, and
// otherwise the result is null. So 12004 with 12005 gives 12004, 12001 with 12005 gives 12005, and
// 12001 alone gives nothing.
TEST_F(GameDataTest, TheSniperRifleIsTakenFromTheTwoGunSlots) {
    PlayerData& player = PlayerDataSystem::Player();
    struct Case {
        int first;
        int second;
        int sniper;  ///< 0 = none
    };
    // 12001 is an assault rifle, 12005 a shotgun, 12004 and 12008 sniper rifles.
    for (Case c : {Case{12001, 12004, 12004}, Case{12001, 12005, 12005}, Case{12004, 12005, 12004},
                   Case{12004, 0, 12004}, Case{12001, 0, 0}}) {
        player.fristWeaponID = c.first;
        player.secondWeaponID = c.second;
        WeaponBaseData* sniper = player.GetSniperRifle();
        // A null result is turned into 0 so that the case without a match compares like the others
        // and nothing is dereferenced.
        EXPECT_EQ(c.sniper, sniper ? sniper->itemID : 0) << c.first << " " << c.second;
    }
    WeaponBaseData& a = *WeaponDataSystem::GetData(12004);
    WeaponBaseData& b = *WeaponDataSystem::GetData(12008);
    player.fristWeaponID = 12004;
    player.secondWeaponID = 12008;
    // With two sniper rifles the one with more fight power wins, and the first slot wins a tie.
    // That is why the comparison uses >= and why its sides are exchanged when the slots are
    // swapped below.
    const int stronger = a.GetFightPower(false, false) >= b.GetFightPower(false, false) ? 12004 : 12008;
    EXPECT_EQ(stronger, player.GetSniperRifle()->itemID);
    player.fristWeaponID = 12008;
    player.secondWeaponID = 12004;
    const int strongerSwapped = b.GetFightPower(false, false) >= a.GetFightPower(false, false) ? 12008 : 12004;
    EXPECT_EQ(strongerSwapped, player.GetSniperRifle()->itemID);
    EXPECT_GT(player.GetRole().hp, 0);
    EXPECT_GT(player.GetRole(18003).speed, 0);
}

TEST_F(GameDataTest, SpecialStagesDeriveRewardsFromTheFurthestStoryStage) {
    // Shares are rounded up: a tenth of 95 is 9.5 and becomes 10, and a tenth of 3 is 0.3 and
    // becomes 1, so a small reward does not shrink to nothing.
    EXPECT_EQ((std::vector<int>{10, 1}), StageDataSystem::RewardChangeValue(std::vector<int>{95, 3}, 0.1f));
    // The special stages read the furthest story stage, so the player has to be moved before their
    // rewards are worked out.
    StageDataSystem::PassToMission(20);
    StageData* random = StageDataSystem::ReturnSiftStageList(StageType::Special, StagePlayType::Random).at(0);
    // Fills in the row itself, which the pointer above already refers to: a tenth of stage 20's
    // rewards, and its normal drop list unchanged.
    StageDataSystem::MathSpStageData(random->id);
    const StageData& furthest = *StageDataSystem::GetData(20);
    EXPECT_EQ(StageDataSystem::RewardChangeValue(furthest.rewardNum, 0.1f), random->rewardNum);
    EXPECT_EQ(furthest.normalDropList, random->normalDropList);
    // The reward stage takes the full amounts instead of a tenth, and pays the same again on a
    // repeat.
    StageData* reward = StageDataSystem::GetRewardData();
    EXPECT_EQ(furthest.rewardNum, reward->rewardNum);
    EXPECT_EQ(furthest.rewardNum, reward->repeatRewardNum);
}

TEST_F(GameDataTest, TargetsCountOnlyMatchingEventsAndShowTheirProgress) {
    StageData stage;
    stage.targetID = {8, 1, 999};  // sniper kills, a time limit, and an id without a row
    // Builds the current targets from the stage's ids in their order. The id 999 finds no row and
    // is skipped, so two targets remain.
    StageTargetSystem::GameStartInit(stage);
    ASSERT_EQ(2u, StageTargetSystem::GetCurMissionTargets().size());
    // The third argument is the weapon used. The kill with an assault rifle does not fit the
    // sniper target, so after both events the count is 1 and not 2.
    StageTargetSystem::SetValue(StageTargetType::KillNum, 1, static_cast<int>(WeaponType::AssaultRifle), 0);
    StageTargetSystem::SetValue(StageTargetType::KillNum, 1, static_cast<int>(WeaponType::Sniper), 0);
    StageTargetSystem::SetValue(StageTargetType::LimtedTime, 95.6f, -1, -1);
    StageTargetData& kills = *StageTargetSystem::GetCurMissionTargets()[0];
    StageTargetData& time = *StageTargetSystem::GetCurMissionTargets()[1];
    EXPECT_EQ(1, kills.curnum);
    EXPECT_EQ("1/10", kills.GetValueTxt());
    EXPECT_TRUE(time.Check());
    // The time target prints its limit first and then the value, the other way round from the kill
    // target's "1/10". The 95.6 seconds are cut to 95 in the text, not rounded.
    EXPECT_EQ("180/95", time.GetValueTxt());
}

// One group built by hand checks the weights and ranges, then the groups loaded by Init check the
// lookup by id.
TEST_F(GameDataTest, DropGroupsDrawByProbabilityWeightAndRange) {
    StagePropGroupSystem::Init();
    // An entry reads as item id, lowest count, highest count and weight. Item 11003 comes 2 to 5
    // at a time with weight 1, and 11005 comes singly with weight 3.
    DropGroups group{1, 100, {{11003, 2, 5, 1}, {11005, 1, 1, 3}}};
    std::map<int, int> picks;
    std::set<int> counts;
    for (int i = 0; i < 4000; ++i) {
        int id = 0;
        int count = 0;
        StagePropGroupSystem::GetRandomDrop(group, id, count);
        ++picks[id];
        if (id == 11003) counts.insert(count);
    }
    // About 3000 and 1000 draws are expected. Chance moves their ratio by roughly 0.11 as a
    // standard deviation, so a margin of 0.4 rarely fails. The cast keeps the division from being
    // done in whole numbers.
    EXPECT_NEAR(3.0, static_cast<double>(picks[11005]) / picks[11003], 0.4);
    EXPECT_EQ((std::set<int>{2, 3, 4, 5}), counts);
    std::vector<int> ids;
    std::vector<int> amounts;
    StagePropGroupSystem::GetDropRandomID(1, ids, amounts);  // the coin group always drops, and first
    EXPECT_EQ(11003, ids.at(0));
    // No group has this id. The vectors still hold the previous result, so finding them empty
    // shows that the call clears its outputs first.
    StagePropGroupSystem::GetDropRandomID(404, ids, amounts);
    EXPECT_TRUE(ids.empty());
}

/// Where `values`, read level by level, breaks its climb: a fall, or a step over three times (or under a third
/// of) the row's middle step. "" when it climbs evenly.
template <typename T>
std::string ClimbSlip(const std::vector<T>& values) {
    std::vector<double> steps;
    for (size_t i = 1; i < values.size(); ++i) steps.push_back(static_cast<double>(values[i] - values[i - 1]));
    // A column with one value or none has no step that could be wrong.
    if (steps.empty()) return "";
    // Sorting works on a copy, because the steps must keep their level order to name the place of
    // a slip.
    std::vector<double> sorted = steps;
    std::sort(sorted.begin(), sorted.end());
    // The middle step is the yardstick because a single huge step hardly moves it, while it would
    // pull an average upwards and hide itself.
    const double middle = sorted.at(sorted.size() / 2);
    for (size_t i = 0; i < steps.size(); ++i) {
        const double step = steps[i];
        // For steps 10, 10, 40, 10 the middle is 10 and 40 is odd because it exceeds 30. When the
        // middle is 0 the column is flat and any change is odd, which also avoids comparing
        // against multiples of zero.
        const bool odd = step < 0 || (middle == 0 ? step != 0 : step > 3 * middle || step < middle / 3);
        // Whole-number columns round each level, so a step of one either side of a small middle is no slip.
        if (odd && std::abs(step - middle) > (std::is_integral_v<T> ? 1.0 : 1e-4))
            return "level " + std::to_string(i + 1) + " to " + std::to_string(i + 2);
    }
    return "";
}

TEST_F(GameDataTest, EveryEnemyRowHasAValueForEachLevelAndClimbsEvenly) {
    // Levels count from 0, so a top level of 29 needs 30 values in each column.
    const int levels = EnemyDataSystem::EnemyMaxLevel() + 1;
    ASSERT_EQ(static_cast<size_t>(EnemyType::DAROVE_NUM), EnemyDataSystem::EnemyDatas().size());
    for (const std::shared_ptr<EnemyData>& row : EnemyDataSystem::EnemyDatas()) {
        // The generic parameter lets each column keep its own element type, and that type selects
        // the tolerance in ClimbSlip.
        const auto check = [&](const char* column, const auto& values) {
            EXPECT_EQ(static_cast<size_t>(levels), values.size()) << row->enemyName << " " << column;
            EXPECT_EQ("", ClimbSlip(values)) << row->enemyName << " " << column;
        };
        check("hp", row->hp);
        check("damage", row->damage);
        check("spDamage", row->spDamage);
        check("boomDamage", row->boomDamage);
        check("defenseValue", row->defenseValue);
        check("defensePrecent", row->defensePrecent);
        check("enemyAttackSpeed", row->enemyAttackSpeed);
    }
}

TEST_F(GameDataTest, EnemiesDebrisAndDropSlotsAnswerByTheirKeys) {
    EXPECT_EQ(29, EnemyDataSystem::EnemyMaxLevel());
    const float swat = static_cast<float>(EnemyDataSystem::GetData(EnemyType::E_SWAT)->hp.at(3));
    EXPECT_EQ(swat, EnemyDataSystem::GetData(EnemyType::E_SWAT, 3).hp);
    // A sniper rifle halves this enemy's hit points, while E_MAN1 below keeps its full value
    // against the same weapon.
    EXPECT_EQ(swat / 2, EnemyDataSystem::GetData(EnemyType::E_SWAT, 3, WeaponType::Sniper).hp);
    EXPECT_EQ(static_cast<float>(EnemyDataSystem::GetData(EnemyType::E_MAN1)->hp.at(3)),
              EnemyDataSystem::GetData(EnemyType::E_MAN1, 3, WeaponType::Sniper).hp);
    EXPECT_EQ(650, NPCDataSystem::GetNPCData(1)->hp);

    // Replaces the lookup that tells what a gun needs: whether it is still locked, and how many
    // pieces unlock it. With none held out of 30 the debris is not full, and with 30 it is.
    DebrisSystem::gunOfDebris = [](int) { return DebrisSystem::GunNeed{true, 30}; };
    EXPECT_FALSE(DebrisSystem::CheckDebrisFull(16009));
    DebrisSystem::GetData(16009)->AddNum(30);
    EXPECT_TRUE(DebrisSystem::CheckDebrisFull(16009));
    DebrisSystem::gunOfDebris = [](int) { return DebrisSystem::GunNeed{false, 30}; };
    EXPECT_TRUE(DebrisSystem::CheckGunDebrisFull(*DebrisSystem::GetData(16001)));  // owned: full at any count
    EXPECT_FALSE(DebrisSystem::CheckDebrisFull(16109));                            // star debris never is
    // None of these pieces are held, so the reduction is refused.
    EXPECT_FALSE(DebrisSystem::ReduceData(16001, 1));

    StagePropGroupSystem::Init();
    StageData& first = *StageDataSystem::GetData(1);  // open and not yet won: the first-clear list
    std::vector<int> ids;
    std::vector<int> counts;
    first.GetStageDropData(2, ids, counts);  // boss slot of the first clear always pays diamonds
    // The ids and counts are parallel lists, so counts.at(0) below is the number of coins.
    EXPECT_EQ((std::vector<int>{11003, 11005, 11004}), ids);
    EXPECT_GE(counts.at(0), 150);
    first.Pass();  // won: the normal list, whose boss slot pays at most 200 coins and diamonds only at times
    // A draw gives three ids with diamonds and two without. The smallest size over twenty draws
    // has to be 2, which shows that diamonds are left out at least once.
    size_t fewest = 3;
    for (int draw = 0; draw < 20; ++draw) {
        first.GetStageDropData(2, ids, counts);
        EXPECT_LE(counts.at(0), 200);
        fewest = std::min(fewest, ids.size());
    }
    EXPECT_EQ(2u, fewest);
    first.GetStageDropData(9, ids, counts);  // past the list: nothing
    EXPECT_TRUE(ids.empty());
}

// An offer shows only while the story is within its range and its store row has not been bought.
TEST_F(GameDataTest, RecommendedGiftsShowInTheirStretchOfTheStory) {
    RecommendGiftConfig& recruit = *RecommandGiftConfigSystem::GetData(1);  // from stage 5 on, row 26010
    StageDataSystem::PassToMission(4);
    EXPECT_FALSE(recruit.CheckIsActive());
    StageDataSystem::PassToMission(5);
    EXPECT_TRUE(recruit.CheckIsActive());
    StageDataSystem::PassToMission(70);
    EXPECT_TRUE(recruit.CheckIsActive());
    // Records the purchase directly, without a payment. The story stays at stage 70, so the
    // purchase alone ends the offer.
    StoreDataSystem::GetData(26010)->BuySuccessSave();
    EXPECT_FALSE(recruit.CheckIsActive());
    // Stage 31 is the first one past the end of gift 3's range.
    StageDataSystem::PassToMission(31);
    EXPECT_FALSE(RecommandGiftConfigSystem::GetData(3)->CheckIsActive());  // stages 2 to 30 only
}

TEST_F(GameDataTest, TodaysGiftIsReadOnTheStoresFirstUse) {
    // The chosen gift and its purchase record are both planted before any store call, since the
    // first call reads them.
    store->SetInt("STORE_DAILYGIFT_KEY", 26022);
    store->SetText("STORE_DATA_KEY26022", R"({"buyCount":1,"state":"Bought"})");
    StoreData* gift = StoreDataSystem::GetDailyGift();  // before any Init
    ASSERT_NE(nullptr, gift);
    EXPECT_EQ(26022, gift->itemID);
    EXPECT_EQ(1, gift->saveData.buyCount);  // a new draw would have cleared today's purchase
}

TEST_F(GameDataTest, StoreRowsPayRecordAndOfferTheCoveringPack) {
    StoreDataSystem::Init();
    StoreData& recruit = *StoreDataSystem::GetData(26010);  // limited to one, 120 diamonds
    // One diamond short of the price of 120.
    ConsumeDataSystem::AddData(ConsumeType::Diamond, 119);
    int failed = 0;
    // The first callback is for success and is left empty here; the second is for failure. The
    // failed attempt costs nothing, because one more diamond is enough for the next try.
    recruit.Buy({}, Action<>::Static([&] { ++failed; }));
    EXPECT_EQ(1, failed);
    ConsumeDataSystem::AddData(ConsumeType::Diamond, 1);
    int bought = 0;
    recruit.Buy(Action<>::Static([&] { ++bought; }));
    EXPECT_EQ(1, bought);
    EXPECT_EQ(StoreDataState::Bought, recruit.saveData.state);
    EXPECT_FALSE(recruit.CheckIsCanBuy());
    EXPECT_EQ(R"({"buyCount":1,"state":"Bought"})", store->GetText("STORE_DATA_KEY26010"));
    EXPECT_FALSE(store->Has("STORE_DATA_KEY26015"));  // rows without a limit keep no record

    // The suggested pack depends on the size of the shortage: 5000 coins lead to row 26002 and
    // 30000 to the next row, 26003.
    EXPECT_EQ(26002, StoreDataSystem::GetLackData(ConsumeType::Coin, 5000)->itemID);
    EXPECT_EQ(26003, StoreDataSystem::GetLackData(ConsumeType::Coin, 30000)->itemID);
    EXPECT_EQ(26015, StoreDataSystem::GetLackData(ConsumeType::ReliveCoin, 1)->itemID);

    EXPECT_FALSE(StoreDataSystem::CheckVip());
    EnergySystem::UseEnergyPoint(3);
    StoreDataSystem::GetVip()->GetReward(1);
    EXPECT_TRUE(StoreDataSystem::CheckVip());
    // From 8 points, 3 were spent and 5 were left. Ending at 10 goes beyond the 8 that cap a
    // player without this reward.
    EXPECT_EQ(10, EnergySystem::GetEnergyPoint());

    // Every gift is marked as bought, so whichever one the refresh draws must have had its count
    // cleared.
    for (StoreData* gift : StoreDataSystem::GetData(StoreDataType::DailyGift)) gift->BuySuccessSave();
    StoreDataSystem::DailyRefresh();
    for (StoreData* gift : StoreDataSystem::GetData(StoreDataType::DailyGift)) EXPECT_EQ(0, gift->saveData.buyCount);
    EXPECT_EQ(StoreDataType::DailyGift, StoreDataSystem::GetDailyGift()->storeType);
}

TEST_F(GameDataTest, OwnedGunsLeaveGiftsBoxesAndDebrisDraws) {
    WeaponBaseData& gun = *WeaponDataSystem::GetData(12005);
    StoreData& offer = *StoreDataSystem::GetData(26050);  // sells gun 12005
    ConsumeDataSystem::AddData(ConsumeType::Diamond, 5000);
    // The rows are fetched while the gun is still locked. They are filtered later in the same
    // vector.
    std::vector<BoxData*> rows = BoxDataManager::GetBoxDatasByType(2, 1, false);
    const auto holds = [](const std::vector<BoxData*>& list, int item) {
        return std::any_of(list.begin(), list.end(), [item](BoxData* row) { return row->ItemID == item; });
    };
    // The gun and its debris must be present at first, or their absence at the end would prove
    // nothing.
    ASSERT_TRUE(holds(rows, 12005));
    ASSERT_TRUE(holds(rows, gun.debrisID));
    EXPECT_TRUE(offer.CheckIsCanBuy());
    EXPECT_FALSE(DebrisSystem::CheckDebrisFull(gun.debrisID));

    gun.UnlockWeaponSuccess();
    EXPECT_FALSE(offer.CheckIsCanBuy());
    EXPECT_TRUE(DebrisSystem::CheckDebrisFull(gun.debrisID));  // owned: full at any count
    // Removes rows from the vector passed in. Unlocking the gun does not touch a list that was
    // already fetched.
    BoxDataManager::SetEffectiveLibrary(rows);
    EXPECT_FALSE(holds(rows, 12005));
    EXPECT_FALSE(holds(rows, gun.debrisID));

    StoreData cheap;  // a price is paid truncated: 9.9 diamonds cost 9
    cheap.itemID = 26999;
    cheap.limiteCount = -1;
    cheap.priceType = ConsumeType::Diamond;
    cheap.standPriceNum = 9.9f;
    cheap.Buy({});
    // 5000 - 9 = 4991, which also shows that unlocking the gun above took no diamonds. The price
    // text still shows 9.9.
    EXPECT_EQ(4991, ConsumeDataSystem::GetCount(ConsumeType::Diamond));
    EXPECT_EQ("9.9", cheap.mPriceNum());
}

// Draws are random, so the rules on size, order and quality are checked over fifty rounds with
// guns locked, then once more with all guns owned.
TEST_F(GameDataTest, BoxesGiveDifferentCardsWithTheirExtraRules) {
    // Every gun is locked and needs 50 pieces, so no debris is full yet.
    DebrisSystem::gunOfDebris = [](int) { return DebrisSystem::GunNeed{true, 50}; };
    for (int round = 0; round < 50; ++round) {
        auto gold = BoxDataManager::GetBoxDatas(ConsumeType::GoldBox, false);
        ASSERT_EQ(6u, gold.size());
        EXPECT_EQ(1, gold[0]->Tag);
        EXPECT_EQ(2, gold[5]->Tag);
        // A set of pointers drops duplicates, so six entries mean six different rows.
        EXPECT_EQ(6u, std::set<BoxData*>(gold.begin(), gold.end()).size());
        auto silver = BoxDataManager::GetBoxDatas(ConsumeType::SliverBox, false);
        ASSERT_EQ(3u, silver.size());
        EXPECT_TRUE(BoxDataManager::CheckQuality(silver, BoxDataManager::kBlue));
        for (BoxData* card : BoxDataManager::GetBoxDatas(ConsumeType::WoodenBox, false)) {
            EXPECT_EQ(1, card->ChapterLimited.at(0));  // a chapter-1 player never sees later rows
        }
    }
    // Once every gun is owned no debris can be given: the bottom cards come from the stand-in rows.
    DebrisSystem::gunOfDebris = [](int) { return DebrisSystem::GunNeed{false, 50}; };
    auto late = BoxDataManager::GetBoxDatas(ConsumeType::GoldBox, false);
    ASSERT_EQ(6u, late.size());
    // The last two of the six cards are the ones that would have been debris.
    for (size_t i : {4u, 5u}) {
        EXPECT_GE(late[i]->ID, 208);
        EXPECT_LE(late[i]->ID, 212);
    }

    // Fifty rounds of drawing have not used up the special opening, so drawing a box does not
    // count as opening it. Only the census call does, and it counts per box: the gold box stays
    // special.
    EXPECT_TRUE(BoxDataManager::OpenIsSpecial(ConsumeType::SliverBox));
    BoxDataManager::CensusAllOpenCount(ConsumeType::SliverBox, 2);
    EXPECT_FALSE(BoxDataManager::OpenIsSpecial(ConsumeType::SliverBox));
    EXPECT_TRUE(BoxDataManager::OpenIsSpecial(ConsumeType::GoldBox));
    EXPECT_EQ(2, store->GetInt("BOX_OPEN_KEY1"));
}

}  // namespace
}  // namespace mortwake
