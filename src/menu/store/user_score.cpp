#include "menu/store/user_score.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/preferences.h"
#include "sdk/publisher/krv_sdk.h"

namespace mortwake {
namespace {

constexpr std::array<int, 6> kTierBounds{50, 200, 400, 500, 600, 800};

}  // namespace

UserScore::UserScore() {
    std::string value = KRVSDK::GetServerParamS(kServerKey, kServerDefault);
    log::Info("用户评级系统 -- {}", value);
    std::vector<std::string> parts = text::Split(value, "_");
    userRatingSystemAvailable = !parts.empty() && parts.front() == "1";
    if (parts.size() > 1) userBaseScore = text::ParseInt(parts.at(1)).value_or(kDefaultBase);
    if (Preferences* preferences = Preferences::Current()) userRoteScore = preferences->GetInt(kScoreKey, 0);
}

void UserScore::SetUserRatingScore(int score) {
    userRoteScore += score;
    if (Preferences* preferences = Preferences::Current()) preferences->SetInt(kScoreKey, userRoteScore);
}

int UserScore::GetTotalUserRatingScore() const {
    return std::max(userBaseScore + userRoteScore, 0);
}

int UserScore::GetUserRatingState() const {
    int total = GetTotalUserRatingScore();
    auto above = std::lower_bound(kTierBounds.begin(), kTierBounds.end(), total);
    return static_cast<int>(above - kTierBounds.begin());
}

}  // namespace mortwake
