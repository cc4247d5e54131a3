#include "menu/store/user_score.h"

#include <gtest/gtest.h>

#include "data/store/store_data.h"
#include "data/store/store_data_system.h"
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
    const std::vector<std::pair<int, int>> cases{{50, 0},  {51, 1},  {200, 1}, {201, 2}, {400, 2}, {401, 3},
                                                 {500, 3}, {501, 4}, {600, 4}, {601, 5}, {800, 5}, {801, 6}};
    for (auto [total, tier] : cases) {
        score.userRoteScore = total;
        EXPECT_EQ(tier, score.GetUserRatingState()) << total;
    }
    score.userBaseScore = 590;
    score.userRoteScore = 0;
    score.SetUserRatingScore(-1000);
    EXPECT_EQ(0, score.GetTotalUserRatingScore());
    EXPECT_EQ(-1000, store->GetInt(UserScore::kScoreKey));
}

TEST(UserScoreTest, ReadsTheFlagAndBaseFromTheServerParameter) {
    testing::TempFolder folder;
    auto store = Preferences::Open(folder.Path());
    store->SetInt(UserScore::kScoreKey, 30);
    KRVSDK::OnGotPackListData(R"({"param":{"USER_RATING":"1_0"}})");
    UserScore rated;
    EXPECT_TRUE(rated.userRatingSystemAvailable);
    EXPECT_EQ(30, rated.GetTotalUserRatingScore());
    KRVSDK::OnGotPackListData(R"({"param":{"USER_RATING":"1_lots"}})");
    EXPECT_EQ(UserScore::kDefaultBase, UserScore().userBaseScore);
}

}  // namespace
}  // namespace mortwake

namespace mortwake {
namespace {

int IdOf(const StoreData* row) {
    return row ? row->itemID : -1;
}

TEST(UserScoreTest, PushesTheStoreRowOfTheTierOrTheDefault) {
    testing::TempFolder folder;
    auto store = Preferences::Open(folder.Path());
    std::filesystem::path tables;
    for (const auto& root : Files::ResourceRoots()) {
        if (std::filesystem::exists(root / "DataConfig/XML/StoreData(GP).xml")) tables = root / "DataConfig/XML";
    }
    ASSERT_FALSE(tables.empty());
    Files::SetResourceBase(folder.Path());
    std::filesystem::create_directories(folder.Path() / "Resources/DataConfig");
    std::filesystem::copy(tables, folder.Path() / "Resources/DataConfig/XML", std::filesystem::copy_options::recursive);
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
    EXPECT_EQ(26001, IdOf(score.GetMissionSuccess(1005)));
    EXPECT_EQ(nullptr, score.GetDebrisLackStore(7));
}

}  // namespace
}  // namespace mortwake
