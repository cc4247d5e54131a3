#pragma once
// The player's rating, which picks pushed offers and paces interstitials.

#include <memory>
#include <string>
#include <vector>

namespace mortwake {

class StoreData;

/// The occasion on which a store offer is pushed.
enum class UserScoreType { MoneyLack = 1, DebrisLack = 2, MissionFailed = 3, Random = 4, MissionSuccess = 5 };

/// One row of the table "UserScoreConfig": which store row an occasion pushes at each tier.
class UserScoreConfig {
public:
    UserScoreType type = UserScoreType::MoneyLack;
    int inputItemID = 0;  ///< the key the occasion looks up: a currency, a debris, a weapon type, a threshold, a stage
    int defaultStoreID = 0;
    std::string storeID;  ///< store rows by tier, comma-separated

    std::vector<int> StoreIds() const;
};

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

    /// The first row, in file order, of that key and occasion; null when there is none.
    const UserScoreConfig* GetPushConfig(int itemId, UserScoreType type);
    /// The row's store row at the present tier when the tiers are on and it has one, else its default.
    StoreData* GetNomalStore(const UserScoreConfig* config);
    StoreData* GetLackPushStore(int consumeType);
    StoreData* GetDebrisLackStore(int debrisID);
    StoreData* GetMissionSuccess(int passID);
    /// The offer after a lost stage, keyed by the type of the strongest owned gun.
    StoreData* GetMissionFailedStore();
    /// A random offer from the Random row with the largest threshold below the stage reached (later rows win ties),
    /// leaving out offers that give a gun of a lower tier than the player has reached; null when none is left.
    StoreData* GetRandomPush();

    const std::vector<std::shared_ptr<UserScoreConfig>>& Configs();

private:
    std::vector<std::shared_ptr<UserScoreConfig>> configs_;
    bool loaded_ = false;
};

}  // namespace mortwake
