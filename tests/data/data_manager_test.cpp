/*
 * Starts the data hub on a temporary save under a fixed clock and checks what start-up and play
 * leave behind. Init does the work of a new day, so a test that depends on older values stores
 * them before calling Start. Later calls on the hub and on the static managers around it are
 * checked twice where it matters, in memory and in the store. The last tests run the table check
 * on the shipped tables and on a damaged copy.
 */
#include "data/data_manager.h"

#include <gtest/gtest.h>

#include "app/time_manager.h"
#include "data/data_table_check.h"
#include "data/player/globall_data.h"
#include "data/player/record_count_manager.h"
#include "data/store/random_store_data_system.h"
#include "data/store/store_data_system.h"
#include "engine/core/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

/// The hub over the shipped tables and a save that a test may fill before start-up.
class DataHubTest : public ::testing::Test {
protected:
    // The clock is fixed before anything reads it, so that day changes and login times come out
    // the same on each run. It is shared by the whole program, which is why TearDown gives the
    // real time back.
    void SetUp() override {
        Clock::Set(*DateTime::Parse("2026-03-02 09:00:00"));
        store = Preferences::Open(folder.Path());
    }
    void TearDown() override { Clock::UseRealTime(); }
    // Kept apart from SetUp to leave room for writing to the store in between. Init must run after
    // those writes.
    DataManager& Start() {
        DataManager& hub = *DataManager::Instance();
        hub.Init();
        return hub;
    }
    testing::TempFolder folder;
    std::unique_ptr<Preferences> store;
    World world;
};

// Successive starts leave 2, 1, 0 and then -1. A stored 7 is treated like a first start and
// becomes 2. A stored 0 becomes -1 and writes 0 to the enter key. At -1 the spin is already closed
// and the enter key is not touched, while -5 is brought to -1.
TEST_F(DataHubTest, TheLotteryCountsItsDaysDownAtEachNewDay) {
    struct Case {
        int stored;  ///< -100 = a first start
        int left;
        int enter;  ///< -9 = not written
    };
    // Each start is one new day: a first start opens the paid spin; the fourth day's start closes it for good.
    for (Case c : {Case{-100, 2, 1}, Case{7, 2, 1}, Case{0, -1, 0}, Case{-1, -1, -9}, Case{-5, -1, 0}}) {
        // A new folder and a new hub for each case keep what one start stored or remembered out of
        // the next.
        testing::TempFolder save;
        auto caseStore = Preferences::Open(save.Path());
        if (c.stored != -100) caseStore->SetInt("LOTTERY_NUM_KEY", c.stored);
        DataManager hub;
        hub.Init();
        EXPECT_EQ(c.left, hub.LotteryActiveNUM()) << c.stored;
        EXPECT_EQ(c.enter, caseStore->GetInt("LOTTERY_ENTER_KEY", -9)) << c.stored;
        EXPECT_EQ(c.left, caseStore->GetInt("LOTTERY_NUM_KEY")) << c.stored;
        caseStore.reset();
    }
}

TEST_F(DataHubTest, StartUpResetsTheDayOnceAndCountsLogins) {
    store->SetInt("PopVideoNum", 4);
    store->SetInt("TodayWatchRecommendVideo1", 2);
    store->SetInt("WatchRecommendVideo1", 9);
    DataManager& hub = Start();
    EXPECT_EQ(0, hub.GetPopVideoNum());
    EXPECT_EQ(0, hub.GetTodayWatchRecommendVideo(1));
    EXPECT_EQ(9, hub.GetWatchRecommendVideo(1));  // totals are kept
    EXPECT_EQ(1, store->GetInt("LOGIN_KEY"));
    EXPECT_EQ(1, store->GetInt("IsFirstLogin"));
    EXPECT_EQ("2026-03-02 09:00:00", store->GetText("FirstLoginTime"));
    EXPECT_NE(0, StoreDataSystem::dailyGiftID);
    // This call marks the day as well as testing it. Start-up has already used it, so a second
    // call on the same day gives false.
    EXPECT_FALSE(TimeManager::Instance()->CheckAndSetNextDay());  // the day is marked
    // The argument says which video was watched, not a new value. Both of its counters go up by
    // one: the total from 9 to 10, today's from 0 to 1.
    hub.SetWatchRecommendVideo(1);
    EXPECT_EQ(10, hub.GetWatchRecommendVideo(1));
    EXPECT_EQ(1, hub.GetTodayWatchRecommendVideo(1));
}

struct Listener : Object {
    int calls = 0;
    void Refresh() { ++calls; }
};

TEST_F(DataHubTest, ShotsAndKillsReachTheLifetimeRecordAndTheListeners) {
    DataManager& hub = Start();
    Listener listener;
    hub.RegisterRefreshAction({&listener, &Listener::Refresh});
    hub.RegisterRefreshAction({&listener, &Listener::Refresh});
    hub.ShootBack(true, WeaponType::Sniper);
    hub.ShootBack(false, WeaponType::Sniper);
    hub.EnemyDeadBack(true, WeaponType::Sniper, EnemyCategory::ELITE);
    hub.EnemyDeadBack(true, WeaponType::None, EnemyCategory::BOSS);  // not the player's gun
    RecordCountManager::MultiKill(1);
    RecordCountManager::MultiKill(2);
    EXPECT_EQ(4, listener.calls);
    const RecordCountData& record = RecordCountManager::allCountData();
    EXPECT_EQ(2, record.bulletNum);
    // The first argument of ShootBack tells whether the shot hit, so two shots give two bullets
    // and one hit.
    EXPECT_EQ(1, record.bulletHitNum);
    // Both deaths were headshots, but the one without a gun is left out here and in the list of
    // enemy kinds below.
    EXPECT_EQ(1, record.headshot);
    EXPECT_EQ((std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}), record.enemyTypeDeadNum);
    // Two sniper shots were fired and this entry still ends at 1, so it is not a plain count of
    // shots.
    EXPECT_EQ(1, record.weaponTypeShootNum.at(5));
    EXPECT_EQ(1, record.doubleKillNum);
    // No test line asks for a save: the record is already in the store as JSON.
    EXPECT_NE(std::string::npos, store->GetText("RECORDER_COUNT_KEY").find(R"("bulletNum":2)"));
    // One removal is enough after two registrations, as the next shot leaves the count at 4.
    hub.RemoveRefreshAction({&listener, &Listener::Refresh});
    hub.ShootBack(true, WeaponType::Sniper);
    EXPECT_EQ(4, listener.calls);
}

// Load fills the list up to eight entries with zeros at the end, keeps the three old counts in
// place, and writes the longer list back to the store.
TEST_F(DataHubTest, AShortGunListInTheRecordGrowsToEveryKind) {
    store->SetText("RECORDER_COUNT_KEY", R"({"bulletNum":40,"weaponTypeShootNum":[3,0,1]})");
    RecordCountManager::Load();
    EXPECT_EQ(40, RecordCountManager::allCountData().bulletNum);
    EXPECT_EQ((std::vector<int>{3, 0, 1, 0, 0, 0, 0, 0}), RecordCountManager::allCountData().weaponTypeShootNum);
    EXPECT_NE(std::string::npos, store->GetText("RECORDER_COUNT_KEY").find("[3,0,1,0,0,0,0,0]"));
}

TEST_F(DataHubTest, SensitivityOutsideItsRangeReadsAsTheDefault) {
    store->SetFloat("SENSITIVITY_KEY", 25);
    // Reading also repairs: 25 is above the top value of 20, so 12.5 is returned and stored in its
    // place.
    EXPECT_FLOAT_EQ(12.5f, GloballData::gameSensitivity());
    EXPECT_FLOAT_EQ(12.5f, store->GetFloat("SENSITIVITY_KEY"));
    // Sets the sensitivity as a fraction of its range, where 1 stands for 20.
    GloballData::SetSenPre(1);
    EXPECT_FLOAT_EQ(20, GloballData::gameSensitivity());
    EXPECT_FLOAT_EQ(1, GloballData::GetSenPre());
    GloballData::SetGameShootMode(0);  // the value it has: nothing is written
    EXPECT_FALSE(store->Has("SHOOT_MODE_KEY"));
    GloballData::SetGameShootMode(1);
    EXPECT_EQ(1, store->GetInt("SHOOT_MODE_KEY"));
}

TEST_F(DataHubTest, TheExchangeStorePutsEachCandidateOnSaleOnce) {
    RandomStoreDataSystem::Init();
    RandomStoreDataSystem::RandomGoodsItems(5, 1);  // chapter 1 has two rows for store 1
    int onSale = 0;
    for (const auto& row : RandomStoreDataSystem::RandomStoreDatas()) {
        if (row->saveData.randomStoreState != RandomStoreState::UNLOCK) continue;
        ++onSale;
        EXPECT_EQ(1, row->storeID);
        EXPECT_EQ(1, row->limitedChapter);
        EXPECT_TRUE(store->Has(fmt::format("EXCHANGE_STORE_COUNT_KEY{}", row->sequenceID)));
    }
    // Checked after the loop because the checks inside it would not run at all if nothing were on
    // sale.
    EXPECT_EQ(2, onSale);
}

TEST_F(DataHubTest, TheShippedTablesNameOnlyRowsThatExist) {
    for (const std::string& fault : DataTableCheck::Run()) ADD_FAILURE() << fault;
}

TEST_F(DataHubTest, TheTableCheckNamesRowsThatPointNowhere) {
    // The shipped tables, with a store row that gives a role and a story stage whose target does not exist.
    std::filesystem::path shipped;
    // Has to come before the resource base is changed below. If several roots hold the folder, the
    // last one is taken.
    for (const auto& root : Files::ResourceRoots()) {
        if (std::filesystem::is_directory(root / "DataConfig")) shipped = root / "DataConfig";
    }
    ASSERT_FALSE(shipped.empty());
    testing::TempFolder copy;
    std::filesystem::create_directories(copy.Path() / "Resources");
    std::filesystem::copy(shipped, copy.Path() / "Resources/DataConfig", std::filesystem::copy_options::recursive);
    // From here on the tables are read from the copy, so the edits leave the shipped ones alone.
    Files::SetResourceBase(copy.Path());
    // Changes the first match only and writes the file back into the copy, so later edits build on
    // earlier ones. A text that is not found fails the test, but the assertion leaves just this
    // lambda and the test goes on.
    const auto replace = [&](std::string_view table, std::string_view from, std::string_view to) {
        const auto path = copy.Path() / fmt::format("Resources/DataConfig/XML/{}.xml", table);
        std::string text = *Files::Read(path);
        const size_t at = text.find(from);
        ASSERT_NE(std::string::npos, at) << from;
        copy.Write(path.lexically_relative(copy.Path()).string(), text.replace(at, from.size(), to));
    };
    replace("StoreData(GP)", R"(rewardID="11003,11004,11021")", R"(rewardID="11003,11004,18001")");
    replace("StageData", R"(targetID="6,1,4")", R"(targetID="6,1,999")");
    std::vector<std::string> faults = DataTableCheck::Run();
    // Holds the list by reference, so after the second run it searches the new faults.
    const auto names = [&faults](std::string_view part) {
        return std::any_of(faults.begin(), faults.end(),
                           [part](const std::string& fault) { return fault.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(names("StoreData row 26010: item 18001")) << ::testing::PrintToString(faults);
    EXPECT_TRUE(names("StageData row 1: target 999 has no row")) << ::testing::PrintToString(faults);
    // No row is doubled yet. This makes sure that the repeats found below come from the next two
    // edits.
    EXPECT_FALSE(names("repeats row")) << ::testing::PrintToString(faults);

    // A language row and a stage row written twice: the second of each would never be read.
    replace("LanguageData", R"(<LanguageData Key="CANCEL")", R"(<LanguageData Key="Confirm")");
    replace("StageData", R"(<StageData id="2")", R"(<StageData id="1")");
    faults = DataTableCheck::Run();
    EXPECT_TRUE(names("LanguageData row 1: Key \"Confirm\" repeats row 0")) << ::testing::PrintToString(faults);
    EXPECT_TRUE(names("StageData row 1: id \"1\" repeats row 0")) << ::testing::PrintToString(faults);
}

}  // namespace
}  // namespace mortwake
