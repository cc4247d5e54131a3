/*
 * Drives an SDK manager's advert, daily-count, server-string, share and mail paths against
 * services installed from local JSON, and its reading of the current stage from the battle data.
 * Start installs the services and hooks before the manager component becomes active, then steps
 * three frames; the fixture's manager pointer is null until a test calls it. The hooks are static
 * and so shared between tests: the fixture tests overwrite them, and the last test empties them
 * and puts back what it found.
 */
#include "sdk/manager/sdk_manager.h"

#include <gtest/gtest.h>

#include "data/stages/stage_data.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "menu/store/user_score.h"
#include "sdk/publisher/krv_sdk.h"
#include "sdk/publisher/user_service.h"
#include "sdk_fixture.h"
#include "stage/fighting_data_manager.h"

namespace mortwake {
namespace {

class SDKManagerTest : public testing::SdkFixture {
protected:
    void Start(bool test) {
        Json services = testing::AdvertConfig();
        services["params"].Set("iscode", "1");
        services.Set("mail", *Json::Parse(R"({"data":[{"id":"5","value":{"data":["1_11004_50"]}}]})"));
        LocalPublisher::Install(services);
        SDKManager::hooks.musicOn = [] { return true; };
        SDKManager::hooks.pauseMusic = [this] { ++paused; };
        SDKManager::hooks.unpauseMusic = [] {};
        SceneObject& object = world.CreateObject("(singleton) SDKManager");
        // Kept inactive until isTest and adsVideoNum are set, so whatever the component does on
        // activation already sees them.
        object.SetActive(false);
        manager = &object.AddComponent<SDKManager>();
        manager->isTest = test;
        // Daily plays, looked up by the absolute value of a negative position: -9 reads entry 9,
        // which is 7, and -10 falls past the ten entries. Position 4 is positive and gets 1,
        // although entry 4 holds 3.
        manager->adsVideoNum = {0, 5, 3, 3, 3, 3, 3, 3, 3, 7};
        object.SetActive(true);
        Frames(3);
    }
    SDKManager* manager = nullptr;
    int paused = 0;
};

TEST_F(SDKManagerTest, AVipGetsInterstitialsAsAPassButStillWatchesRewardedVideos) {
    Start(false);
    // Set after Start, so the manager has to read the hook at the time of the call.
    SDKManager::hooks.isVip = [] { return true; };
    std::vector<bool> answers;
    int rating = manager->Score().GetTotalUserRatingScore();
    manager->ShowADS(1, Action<bool>::Static([&](bool result) { answers.push_back(result); }));
    // No frame is stepped in between, so the pass is answered inside ShowADS itself.
    EXPECT_EQ(std::vector<bool>{true}, answers);
    EXPECT_EQ(0, paused);
    EXPECT_EQ(rating, manager->Score().GetTotalUserRatingScore());
    manager->ShowADS(-8, Action<bool>::Static([&](bool result) { answers.push_back(result); }));
    EXPECT_EQ(1, paused);  // the rewarded one goes to the advert module
    EXPECT_NE(nullptr, world.FindComponent<LocalAdvertCard>());
}

TEST_F(SDKManagerTest, TestModeSucceedsAtOnceAndCountsOnlyRewardedPositions) {
    Start(true);
    int rating = manager->Score().GetTotalUserRatingScore();
    int answers = 0;
    manager->ShowADS(3, Action<bool>::Static([&](bool result) { answers += result; }));
    EXPECT_EQ(rating + 10, manager->Score().GetTotalUserRatingScore());
    EXPECT_FALSE(store->Has("ADSNUM3"));
    manager->ShowADS(-18, Action<bool>::Static([&](bool result) { answers += result; }));
    // The rating adds up: 10 from position 3 and 20 from -18.
    EXPECT_EQ(rating + 30, manager->Score().GetTotalUserRatingScore());
    EXPECT_EQ(4, store->GetInt("ADSNUM-18"));  // a test read answers 5
    EXPECT_EQ(2, answers);
    EXPECT_EQ(0, paused);
}

TEST_F(SDKManagerTest, PlaysLeftDefaultToTheTableAndOneElsewhere) {
    Start(false);
    EXPECT_EQ(7, manager->GetADSNum(VideoADSType::MainPage));
    EXPECT_EQ(1, manager->GetADSNum(4));
    EXPECT_EQ(1, manager->GetADSNum(-10));  // past the table's end
    // The second argument is a change, not a new value: 7 - 1 = 6. The refresh then returns the
    // count to the table's 7.
    manager->SetADSNum(-9, -1);
    EXPECT_EQ(6, manager->GetADSNum(-9));
    manager->DailyRefresh();
    EXPECT_EQ(7, manager->GetADSNum(-9));
}

TEST_F(SDKManagerTest, ServerStringsShareAndUserIdComeFromTheLocalServices) {
    Start(false);
    EXPECT_EQ("1", manager->GetSeverString("iscode", "0"));
    EXPECT_EQ("d", manager->GetSeverString("unknown", "d"));
    KRVSDK::OnGotPackListData(R"({"param":{"RecommendPay":"1","":"x"}})");
    EXPECT_EQ("1", manager->GetSeverString("RecommendPay", "0"));
    EXPECT_EQ("local", KRVSDK::user().Impl().GetUid().substr(0, 5));

    EXPECT_TRUE(manager->CheckFaceBookShare());
    int shared = 0;
    // The share is answered within two frames and uses up the check, which is false afterwards.
    manager->FaceBookShare(Action<>::Static([&] { ++shared; }), {});
    Frames(2);
    EXPECT_EQ(1, shared);
    EXPECT_FALSE(manager->CheckFaceBookShare());

    std::string mail;
    KRVSDK::user().Impl().GetMailList([&](const std::string& text) { mail = text; });
    Frames(2);
    EXPECT_NE(std::string::npos, mail.find("1_11004_50"));
}

}  // namespace
}  // namespace mortwake

namespace mortwake {
namespace {

TEST(SDKManagerImpTest, TheCurrentLevelIsTheStageTheBattleHolds) {
    // Emptied so that no hook set by another test can supply the level.
    SdkGameHooks saved = std::exchange(SDKManager::hooks, {});
    World world;
    SDKManagerImp game;
    EXPECT_EQ(0, game.GetGameLevel(false));  // outside a battle
    StageData stage;
    stage.id = 12;
    FightingDataManager::Instance()->curStageData = &stage;
    EXPECT_EQ(12, game.GetGameLevel(false));
    SDKManager::hooks = saved;
}

}  // namespace
}  // namespace mortwake
