#pragma once
// The player's rating, which picks pushed offers and paces interstitials.

#include <string>

namespace mortwake {

/// The player's rating: the server's base score plus a local score the player's behaviour moves, never below 0,
/// mapped to tiers 0 to 6.
class UserScore {
public:
    static constexpr const char* kScoreKey = "USER_RATING_SCORE";
    static constexpr const char* kServerKey = "USER_RATING";
    static constexpr const char* kServerDefault = "0_590";
    static constexpr int kDefaultBase = 590;

    bool userRatingSystemAvailable = true;
    int userBaseScore = kDefaultBase;
    int userRoteScore = 0;

    /// Reads the server parameter and the stored local score.
    UserScore();

    /// Adds a signed delta to the local score and stores it at once.
    void SetUserRatingScore(int score);
    int GetTotalUserRatingScore() const;
    /// 0 up to 50, 1 up to 200, 2 up to 400, 3 up to 500, 4 up to 600, 5 up to 800, else 6.
    int GetUserRatingState() const;

    // TODO: the pushed-offer lookups (GetPushConfig, GetNomalStore, GetLackPushStore, GetDebrisLackStore,
    // GetMissionFailedStore, GetMissionSuccess, GetRandomPush) need the store and weapon tables, not merged yet.
};

}  // namespace mortwake
