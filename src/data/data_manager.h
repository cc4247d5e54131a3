#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/singleton.h"
#include "data/battle_kinds.h"
#include "engine/core/action.h"

namespace mortwake {

class MailData;
class UserScore;
class SniperActivity;
class DailyChallenge;
class UnlimitedHunting;
class BossChallenge;

/// The data hub: the game data's start-up, the new-day reset in its fixed order, the one entry of the battle
/// statistics, and the menu's daily advert-video counters.
class DataManager : public Singleton<DataManager> {
public:
    static constexpr int kLotteryDays = 3;
    static constexpr int kDailyVideos = 5;
    static constexpr int kRecommendOffers = 3;
    static constexpr int kDefaultTodayDebris = 16009;
    static constexpr int kDebrisDailyVideos = 3;

    bool isTest = false;
    bool isShowSocre = false;
    bool isSeverShowSocre = false;
    bool isNotTeach = false;
    bool isInited = false;
    std::vector<int> MaxVideo{10, 20, 40};  ///< Videos to watch for each recommended-store offer.
    int storeDebrisID = 0;                  ///< The debris the store features next; 0 = none.

    /// The start-up; runs once.
    void Init() override;
    void NextDayRefresh();
    /// One shot of any gun, those of scene characters included.
    void ShootBack(bool isShoot, WeaponType weapon);
    void EnemyDeadBack(bool isHeadShoot, WeaponType weaponType, EnemyCategory enemyCategory);
    /// Adds once.
    void RegisterRefreshAction(Action<> callback);
    void RemoveRefreshAction(const Action<>& callback);

    int LotteryActiveNUM() const { return lotteryActiveNum_; }
    void LotteryDayRefresh();
    bool CheckLotteryActive() const { return lotteryActiveNum_ >= 0; }
    bool CheckLotteryCanBuy() const;

    int GetDailyVideoState(int i) const;
    void SetDailyVideoState(int i, int state);
    int GetTodayDebrisID() const;
    int GetPopVideoNum() const;
    void SetPopVideoNum();
    int TodayPopVideoPageTime() const;
    void SetTodayPopVideoPageTime(int value);
    int GetWatchRecommendVideo(int i) const;
    int GetTodayWatchRecommendVideo(int i) const;
    /// Adds 1 to both the total and today's count of offer i.
    void SetWatchRecommendVideo(int i);
    void SetTodayWatchRecommendVideo(int i);
    int GetDebrisDailyVideoCount(int id) const;
    void SetDebrisDailyVideoCount(int id, int num);
    /// The user rating, made on first use.
    mortwake::UserScore& userScore();
    /// The mail box, made on first use; making it asks the server for its mail list.
    mortwake::MailData& mailData();
    /// Unlimited hunting, made on first use.
    mortwake::UnlimitedHunting& unlimitedHunting();
    /// The boss challenge, made on first use.
    mortwake::BossChallenge& bossChallenge();
    /// The sniper ladder and the daily challenge, each made on first use and kept for the life of the program.
    mortwake::SniperActivity& sniperActivity();
    mortwake::DailyChallenge& dailyChallenge();

    DataManager();
    ~DataManager() override;

protected:
    void OnWake() override;
    void OnStart() override;
    /// The rating debug panel, while either switch is set.
    void OnGui() override;

private:
    std::unique_ptr<mortwake::UserScore> userScore_;
    std::unique_ptr<mortwake::MailData> mailData_;
    std::unique_ptr<mortwake::UnlimitedHunting> unlimitedHunting_;
    std::unique_ptr<mortwake::BossChallenge> bossChallenge_;
    std::unique_ptr<mortwake::SniperActivity> sniperActivity_;
    std::unique_ptr<mortwake::DailyChallenge> dailyChallenge_;
    std::vector<Action<>> refreshAction_;
    int lotteryActiveNum_ = kLotteryDays;
};

}  // namespace mortwake
