#include "menu/store/user_score.h"

#include <gtest/gtest.h>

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
