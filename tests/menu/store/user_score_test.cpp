/*
 * Checks how a rating score becomes a tier, how the server parameter sets the flag and the base,
 * and how tier, item and stage reached choose the store row to offer. Each test opens preferences
 * in a temporary folder of its own before it builds a UserScore, so saved scores do not leak
 * between tests. The offer tests also copy the data tables into that folder and write their own
 * configuration there before they ask for an offer.
 */
#include "menu/store/user_score.h"

#include <gtest/gtest.h>

#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/store/store_data.h"
#include "data/store/store_data_system.h"
#include "data/weapon/weapon_data_system.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "sdk/publisher/krv_sdk.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

TEST(UserScoreTest, TiersFollowTheTotalScoreWithBoundsInTheLowerTier) {
    testing::TempFolder folder;
    auto store = Preferences::Open(folder.Path());
    UserScore score;
    EXPECT_FALSE(score.userRatingSystemAvailable);
    EXPECT_EQ(590, score.GetTotalUserRatingScore());
    score.userBaseScore = 0;
    // The pairs sit on both sides of each bound: 200 is still tier 1 and 201 is tier 2. The base
    // is 0 here, so the rote score equals the total.
    const std::vector<std::pair<int, int>> cases{{50, 0},  {51, 1},  {200, 1}, {201, 2}, {400, 2}, {401, 3},
                                                 {500, 3}, {501, 4}, {600, 4}, {601, 5}, {800, 5}, {801, 6}};
    for (auto [total, tier] : cases) {
        score.userRoteScore = total;
        EXPECT_EQ(tier, score.GetUserRatingState()) << total;
    }
    score.userBaseScore = 590;
    score.userRoteScore = 0;
    // 590 - 1000 would be -410, which reads as 0, while the saved score keeps the full -1000.
    score.SetUserRatingScore(-1000);
    EXPECT_EQ(0, score.GetTotalUserRatingScore());
    EXPECT_EQ(-1000, store->GetInt(UserScore::kScoreKey));
}

TEST(UserScoreTest, ReadsTheFlagAndBaseFromTheServerParameter) {
    testing::TempFolder folder;
    auto store = Preferences::Open(folder.Path());
    // Saved before the object is built so that construction picks it up: the base of 0 from the
    // parameter plus 30 gives a total of 30.
    store->SetInt(UserScore::kScoreKey, 30);
    // The part before the underscore switches the rating on and the part after it is the base
    // score.
    KRVSDK::OnGotPackListData(R"({"param":{"USER_RATING":"1_0"}})");
    UserScore rated;
    EXPECT_TRUE(rated.userRatingSystemAvailable);
    EXPECT_EQ(30, rated.GetTotalUserRatingScore());
    // The base part is not a number here, so the default base applies. A second object is built
    // because the first already took its base from the earlier parameter.
    KRVSDK::OnGotPackListData(R"({"param":{"USER_RATING":"1_lots"}})");
    EXPECT_EQ(UserScore::kDefaultBase, UserScore().userBaseScore);
}

}  // namespace
}  // namespace mortwake

namespace mortwake {
namespace {

// Maps a missing row to -1, so "no offer" can stand in the same list of expected values as real
// IDs.
int IdOf(const StoreData* row) {
    return row ? row->itemID : -1;
}

// Copies the shipped tables into `folder` and reads resources from there, so a test can add its own table.
bool UseTablesIn(testing::TempFolder& folder) {
    // Found once, on the first call, and kept for the whole process. Later calls must not search
    // again, as the resource base has by then been pointed at a test's temporary folder.
    static const std::filesystem::path tables = [] {
        for (const auto& root : Files::ResourceRoots()) {
            if (std::filesystem::exists(root / "DataConfig/XML/StoreData(GP).xml")) return root / "DataConfig/XML";
        }
        return std::filesystem::path();
    }();
    if (tables.empty()) return false;
    Files::SetResourceBase(folder.Path());
    // The copy below makes the XML folder itself but not its parents, so those have to exist
    // first.
    std::filesystem::create_directories(folder.Path() / "Resources/DataConfig");
    std::filesystem::copy(tables, folder.Path() / "Resources/DataConfig/XML", std::filesystem::copy_options::recursive);
    return true;
}

TEST(UserScoreTest, PushesTheStoreRowOfTheTierOrTheDefault) {
    testing::TempFolder folder;
    auto store = Preferences::Open(folder.Path());
    ASSERT_TRUE(UseTablesIn(folder));
    // The first two rows share type and item, and lookups for 11003 must use the first. The
    // storeID list is indexed by tier: 0 gives 26001, 1 gives 26002, and a tier past the end gives
    // the default 26003.
    folder.Write("Resources/DataConfig/XML/UserScoreConfig.xml", R"(<UserScoreConfigs>
  <UserScoreConfig type="1" inputItemID="11003" defaultStoreID="26003" storeID="26001,26002"/>
  <UserScoreConfig type="1" inputItemID="11003" defaultStoreID="26002" storeID=""/>
  <UserScoreConfig type="5" inputItemID="1005" defaultStoreID="26001" storeID=""/>
</UserScoreConfigs>)");
    UserScore score;
    ASSERT_EQ(3u, score.Configs().size());
    ASSERT_NE(nullptr, StoreDataSystem::GetData(26001));
    EXPECT_EQ(26003, IdOf(score.GetLackPushStore(11003)));  // tiers off: the first row's default
    score.userRatingSystemAvailable = true;
    score.userBaseScore = 0;
    EXPECT_EQ(26001, IdOf(score.GetLackPushStore(11003)));  // tier 0
    score.userRoteScore = 100;
    EXPECT_EQ(26002, IdOf(score.GetLackPushStore(11003)));  // tier 1
    score.userRoteScore = 590;
    EXPECT_EQ(26003, IdOf(score.GetLackPushStore(11003)));  // tier 4: past the list, the default
    // The list of this row is empty, so its default is returned although the score is in tier 4.
    EXPECT_EQ(26001, IdOf(score.GetMissionSuccess(1005)));
    EXPECT_EQ(nullptr, score.GetDebrisLackStore(7));
}

// Random offers: the largest threshold below the stage reached, the later of equal rows, and no gun below the tier
// reached. Offer 26050 gives gun 12005 of tier 1; stage 11 opens chapter 2.
TEST(UserScoreTest, RandomPushTakesTheRowBelowTheStageReachedAndDropsLowerGuns) {
    testing::TempFolder folder;
    auto store = Preferences::Open(folder.Path());
    ASSERT_TRUE(UseTablesIn(folder));
    // The type 3 row below is keyed by this gun's weapon type, read at run time, so the
    // failed-mission lookup matches whichever gun the tables rank strongest.
    WeaponBaseData* strongest = WeaponDataSystem::GetMaxFightPowerGun();
    ASSERT_NE(nullptr, strongest);
    folder.Write("Resources/DataConfig/XML/UserScoreConfig.xml",
                 R"(<UserScoreConfigs>
  <UserScoreConfig type="4" inputItemID="0" defaultStoreID="0" storeID="26001"/>
  <UserScoreConfig type="4" inputItemID="5" defaultStoreID="0" storeID="26003"/>
  <UserScoreConfig type="4" inputItemID="5" defaultStoreID="0" storeID="26002,99999"/>
  <UserScoreConfig type="4" inputItemID="10" defaultStoreID="0" storeID="26050,26003"/>
  <UserScoreConfig type="3" inputItemID=")" +
                     std::to_string(static_cast<int>(strongest->weaponType)) +
                     R"(" defaultStoreID="26001" storeID=""/>
</UserScoreConfigs>)");
    UserScore score;
    PlayerData& player = PlayerDataSystem::Player();
    int saved = player.passStageID;
    // The threshold must lie strictly below the stage: 0 finds no row, and 1 takes threshold 0.
    // Stage 10 does not yet reach threshold 10, so it takes the later of the two rows at 5. Stage
    // 11 takes threshold 10, where 26050 is dropped for its gun and 26003 remains.
    const std::vector<std::pair<int, int>> cases{{0, -1}, {1, 26001}, {10, 26002}, {11, 26003}};
    for (auto [reached, offer] : cases) {
        player.passStageID = reached;
        EXPECT_EQ(offer, IdOf(score.GetRandomPush())) << reached;
    }
    // The player object is shared, so its progress is put back. A failing EXPECT does not leave
    // the loop, so this line is reached even after a wrong offer.
    player.passStageID = saved;
    EXPECT_EQ(26001, IdOf(score.GetMissionFailedStore()));
}

}  // namespace
}  // namespace mortwake
