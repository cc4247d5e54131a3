/*
 * Checks battle statistics, kill chains, settlement, gun limits and drop counts against the
 * shipped tables. The fixture opens a temporary save and starts stage 1-1 in a playing scene;
 * tests then report kills and pick-ups to the battle data, step the world to pass time, and read
 * the counters or settle. Payments are measured as differences in the item counts, so the starting
 * amounts do not matter. StageInit begins a fresh battle and is called again wherever a test needs
 * cleared counters or another stage.
 */
#include "stage/fighting_data_manager.h"

#include <gtest/gtest.h>

#include "battle/drop_type.h"
#include "battle/game_scene.h"
#include "battle/weapon_use_state.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/stages/stage_data_system.h"
#include "data/stages/stage_target_data.h"
#include "data/stages/stage_target_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

/// The shipped tables over a fresh save, a battle root that plays, and the battle's data on stage 1-1.
class BattleDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the player's data is first touched, so that it is set up in the
        // temporary folder.
        Files::SetSaveFolder(folder.Path());
        Time::SetScale(1);
        PlayerDataSystem::Player();  // its first set-up opens stage 1-1
        scene = &world.CreateObject("GameScene").AddComponent<GameScene>();
        scene->ChangeGameState(GamePlayingState::Playing);
        scene->gameMode = GameMode::PlayerMode;
        battle = FightingDataManager::Instance();
        battle->StageInit(*StageDataSystem::GetData(1));
    }
    void Play(float seconds) {
        // The margin absorbs the rounding of repeated additions of 0.05, which could otherwise run
        // one step too many: Play(1.5) is 30 steps.
        for (float t = 0; t < seconds - 1e-4f; t += kStep) world.Step(kStep);
    }
    int Coins() const { return ConsumeDataSystem::GetCount(ConsumeType::Coin); }
    int Dna() const { return ConsumeDataSystem::GetCount(ConsumeType::DNA); }
    int Diamonds() const { return ConsumeDataSystem::GetCount(ConsumeType::Diamond); }

    static constexpr float kStep = 0.05f;
    testing::TempFolder folder;
    // Members are built in this order and destroyed in reverse, so the folder exists before the
    // preferences open in it, and the world goes away before both.
    std::unique_ptr<Preferences> store = Preferences::Open(folder.Path());
    World world;
    GameScene* scene = nullptr;
    FightingDataManager* battle = nullptr;
};

TEST(BattleRatioTest, HitAndHeadShotRatiosAreZeroBeforeTheFirstShotOrKill) {
    struct Case {
        int shots, hits, kills, headShots;
        float hitRatio, headShotRatio;
    };
    // 3 hits in 4 shots give 0.75 and 1 head shot in 2 kills gives 0.5. The zero denominators must
    // yield 0, where a plain float division of 0 by 0 would yield NaN.
    for (const Case& c : {Case{0, 0, 0, 0, 0, 0}, Case{4, 3, 0, 0, 0.75f, 0}, Case{0, 0, 2, 1, 0, 0.5f}}) {
        StageGameData stats;
        stats.shootNum = c.shots;
        stats.HurtNum = c.hits;
        stats.killEnemyNum = c.kills;
        stats.headShootNum = c.headShots;
        EXPECT_FLOAT_EQ(c.hitRatio, stats.HitPre()) << c.shots << " shots";
        EXPECT_FLOAT_EQ(c.headShotRatio, stats.HeadShotPre()) << c.kills << " kills";
    }
}

TEST_F(BattleDataTest, KillsLessThanTwoSecondsOfPlayApartMakeAChainAndPausedTimeDoesNotCount) {
    battle->OnEnemyDead(false, WeaponType::AssaultRifle, EnemyCategory::NORMAL);
    Play(1.5f);
    battle->OnEnemyDead(true, WeaponType::AssaultRifle, EnemyCategory::NORMAL);
    EXPECT_EQ(2, battle->GameCacheData.multiKillNum);
    // Five seconds would break the chain if they counted. Only the 0.4 s played after the pause
    // lies between the second and third kill.
    scene->ChangeGameState(GamePlayingState::Paused);
    Play(5);
    scene->ChangeGameState(GamePlayingState::Playing);
    Play(0.4f);
    battle->OnEnemyDead(false, WeaponType::AssaultRifle, EnemyCategory::NORMAL);
    EXPECT_EQ(3, battle->GameCacheData.multiKillNum);  // the pause stood still
    // Past the two seconds, so the next kill starts a new chain and the count is 1, not 0.
    Play(2.5f);
    battle->OnEnemyDead(false, WeaponType::AssaultRifle, EnemyCategory::NORMAL);
    EXPECT_EQ(1, battle->GameCacheData.multiKillNum);
    EXPECT_EQ(4, battle->GameCacheData.killEnemyNum);
    EXPECT_EQ(1, battle->GameCacheData.headShootNum);
    // 1.5 + 0.4 + 2.5 = 4.4 s of play without the paused five; the tolerance is a little more than
    // one step.
    EXPECT_NEAR(4.4f, battle->GameCacheData.gameTime, 0.06f);
}

TEST_F(BattleDataTest, AFirstWinPaysTheRewardAndTheNewTargetsThenPassesAndOpensTheNextStage) {
    // Targets of 1-1: kill 20 (10 diamonds), within 180 s (10), five head shots (20).
    battle->SetDropItem(FightingDataManager::kCoinId);
    // Twenty kills meet the first target, but only two of them are head shots, which leaves the
    // target of five open.
    for (int i = 0; i < 20; ++i) battle->OnEnemyDead(i < 2, WeaponType::AssaultRifle, EnemyCategory::NORMAL);
    Play(1);
    // Read after the coin was picked up, and the 3 still show up as a gain below: picked-up coins
    // are paid at settlement, not on pick-up.
    const int coins = Coins(), dna = Dna(), diamonds = Diamonds();
    battle->SettleGame(true);
    EXPECT_TRUE(battle->gameSuccess());
    EXPECT_TRUE(battle->gameBackToMain());
    EXPECT_EQ(coins + 240 + 3, Coins());  // the stage's reward and a picked-up coin of stage 1 (0.3 x 1 + 3)
    EXPECT_EQ(dna + 5, Dna());
    EXPECT_EQ(diamonds + 20, Diamonds());  // the kills and the time, not the head shots
    StageData& first = *StageDataSystem::GetData(1);
    EXPECT_EQ(StageState::Clear, first.saveData.clearState);
    EXPECT_EQ((std::vector<int>{1, 1, 0}), first.saveData.targetIDIsPass);
    EXPECT_EQ(StageState::Unclear, StageDataSystem::GetData(2)->saveData.clearState);
    EXPECT_EQ(2, PlayerDataSystem::Player().passStageID);

    // Again: the repeat reward, and the targets met before pay nothing.
    battle->StageInit(first);
    // Twenty head shots now meet the target missed the first time, which pays its 20 diamonds. No
    // picked-up coin is added to the 120, because StageInit cleared the earlier drops.
    for (int i = 0; i < 20; ++i) battle->OnEnemyDead(true, WeaponType::AssaultRifle, EnemyCategory::NORMAL);
    const int coins2 = Coins(), diamonds2 = Diamonds();
    battle->SettleGame(true);
    EXPECT_EQ(coins2 + 120, Coins());
    EXPECT_EQ(diamonds2 + 20, Diamonds());  // the head shots only
    // Winning a stage again does not move the player's progress on.
    EXPECT_EQ(2, PlayerDataSystem::Player().passStageID);
}

TEST_F(BattleDataTest, ALossPaysNothingAndLeavesTheStageAsItWas) {
    // Something to lose: the picked-up coin must not be paid either.
    battle->SetDropItem(FightingDataManager::kCoinId);
    const int coins = Coins();
    battle->SettleGame(false);
    EXPECT_FALSE(battle->gameSuccess());
    EXPECT_TRUE(battle->gameBackToMain());
    EXPECT_EQ(coins, Coins());
    EXPECT_NE(StageState::Clear, StageDataSystem::GetData(1)->saveData.clearState);
    // The flag stays set after settlement until it is reset here.
    battle->ResetBackToMain();
    EXPECT_FALSE(battle->gameBackToMain());
}

TEST_F(BattleDataTest, AGunAboveTheStagesLevelWaitsUntilTheStageIsWon) {
    WeaponBaseData& gun = *WeaponDataSystem::GetData("Gun_Viper");
    // With a minimum of 5 the border lies between Tlevel 3 and 4, not between 4 and 5. The gun is
    // the table's own row, changed in place, while the stage below is a copy.
    gun.chapterLimitedMin = 5;
    StageData stage = *StageDataSystem::GetData(1);
    stage.saveData.clearState = StageState::Unclear;
    const std::pair<int, WeaponUseState> cases[] = {{3, WeaponUseState::TLevel}, {4, WeaponUseState::Available}};
    for (auto [tlevel, expected] : cases) {
        stage.Tlevel = tlevel;
        battle->StageInit(stage);
        EXPECT_EQ(expected, battle->CheckGunAvailable("Gun_Viper")) << tlevel;
    }
    stage.Tlevel = 3;
    // The same Tlevel of 3 that held the gun back no longer does once the stage is cleared.
    stage.saveData.clearState = StageState::Clear;
    battle->StageInit(stage);
    EXPECT_EQ(WeaponUseState::Available, battle->CheckGunAvailable("Gun_Viper"));
    // Test mode lifts the limit even though the stage is set back to not cleared.
    battle->isTest = true;
    stage.saveData.clearState = StageState::Unclear;
    battle->StageInit(stage);
    EXPECT_EQ(WeaponUseState::Available, battle->CheckGunAvailable("Gun_Viper"));
}

TEST_F(BattleDataTest, PickUpsAreCountedByKindAndCoinsGrowWithTheStage) {
    StageData stage = *StageDataSystem::GetData(1);
    stage.id = 21;
    battle->StageInit(stage);
    EXPECT_EQ(9, battle->SetDropItem(FightingDataManager::kCoinId));  // trunc(21 x 0.3) + 3
    EXPECT_EQ(5, battle->SetDropItem(FightingDataManager::kDnaId));
    EXPECT_EQ(1, battle->SetDropItem(16001));
    // A second pick-up of the same item joins its entry, so the list holds one pair with a count
    // of 2. Coins and DNA have counters of their own and never enter the list.
    EXPECT_EQ(1, battle->SetDropItem(16001));
    EXPECT_EQ(9, battle->dropCoinNum);
    EXPECT_EQ(5, battle->dropDNANum);
    ASSERT_EQ(1u, battle->dropItemList.size());
    EXPECT_EQ(std::make_pair(16001, 2), battle->dropItemList[0]);
    // Each entry becomes text made of id, underscore and count.
    EXPECT_EQ(std::vector<std::string>{"16001_2"}, battle->SettleDrops(false));

    // These ids survive the way to a drop type and back. An id without a type gives NONE, and a
    // type without an item gives 0.
    for (int id : {11003, 11005, 11020, 11019, 28001, 28010})
        EXPECT_EQ(id, FightingDataManager::DropTypeToItemID(FightingDataManager::ItemIDToDropType(id))) << id;
    EXPECT_EQ(DropType::NONE, FightingDataManager::ItemIDToDropType(999999));
    EXPECT_EQ(0, FightingDataManager::DropTypeToItemID(DropType::NORMAL_BAG));
}

TEST_F(BattleDataTest, TheWaveModesStartWithoutTheLastStagesTargets) {
    // The fixture's stage 1-1 has left its targets in the shared target system; without them the
    // check for an empty list below would prove nothing.
    ASSERT_FALSE(StageTargetSystem::GetCurMissionTargets().empty());
    StageData hunting = *StageDataSystem::GetData(1);
    hunting.stagePlayType = StagePlayType::InfinitiSniper;
    hunting.targetRewardNum.clear();
    battle->StageInit(hunting);
    EXPECT_TRUE(StageTargetSystem::GetCurMissionTargets().empty());
    EXPECT_EQ(0, battle->ReturnTargetAddDiamond());
    EXPECT_EQ((std::array<int, 3>{0, 0, 0}), battle->GetRewardSettleReslut());
}

}  // namespace
}  // namespace mortwake
