#pragma once
// The game's one door to the publisher SDK and its adverts.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/singleton.h"
#include "engine/core/action.h"
#include "engine/core/date_time.h"
#include "sdk/publisher/sdk_callback.h"

namespace mortwake {

class UserScore;

/// Advert positions: negative ones are rewarded videos with plays per day; positive ones are interstitials.
enum class VideoADSType {
    None = 0,
    GunAccelerate = -1,
    SettlePage_Double = -2,
    Relive = -3,
    DailyTask = -4,
    LackOfMoneyADS = -5,
    UpgradeGunPartSkip = -6,
    UpgradeEquipSkip = -7,
    EnergyADS = -8,
    MainPage = -9,
    StorePage_Coin = -10,
    StorePage_Diamond = -11,
    WoodenBox = -12,
    Double_DailyAward = -13,
    Double_Achieve = -14,
    SettlePage_Video = -15,
    Randomstore_Video = -16,
    SettlePage_Debris = -17,
    Push_ADS = -18,
    SettlePage_Video_Normal = -20,
    BossChallenge = -21,
    DailyVideo = -22,
    BossAddReward = -23,
    LackOfCoin = -24,
    LackOfDiamond = -25,
    WeaponDebris = -26,
    RecommendWeapon = -27,
};

/// Stand-ins for what the SDK manager asks of other parts of the game; tests set them. An empty one asks the
/// real part: the store's VIP state, the stage table, the audio manager; parts not built yet answer as a fresh
/// game would.
struct SdkGameHooks {
    std::function<bool()> isVip;
    std::function<void()> countWatchAdsTask;  ///< the daily task of watched adverts; the data hub sets it
    std::function<int()> maxStageId;
    std::function<int()> currentStageId;  ///< else the battle's stage, 0 outside a battle
    std::function<bool()> musicOn;
    std::function<void()> pauseMusic;
    std::function<void()> unpauseMusic;
    std::function<UserScore*()> userScore;  ///< the data hub's rating (set by the hub); else the manager's own
};

/// The game's SDK manager: plays adverts by position with plays per day, sends the game's logs, reads server
/// parameters, shares and ends the game. Main thread only.
class SDKManager : public Singleton<SDKManager> {
public:
    static constexpr const char* kShareKey = "FACEBOOK_SHARE_KEY";
    static constexpr const char* kInsertVideoKey = "InsertVideoTime";
    static constexpr const char* kFirstLoginKey = "FirstLoginTime";
    static constexpr int kTestPlays = 5;
    static constexpr int kRatingPerVideo = 10;
    static constexpr int kRatingPushAds = 20;

    std::vector<int> adsVideoNum;  ///< plays per day by negated position; entry 0 unused
    bool isTest = true;            ///< adverts succeed at once; start-up sets it from the start component
    bool isInit = false;

    static inline SdkGameHooks hooks;

    SDKManager();
    ~SDKManager() override;
    void OnWake() override;

    void InitSDK();
    /// Plays the position's advert; `callback` hears true for a reward or a pass, false for a failure.
    void ShowADS(int pos, Action<bool> callback);
    void ShowLimitInsertScreen(int position);
    int GetADSNum(VideoADSType type);
    int GetADSNum(int id);
    /// `num` -1 means one less than now.
    void SetADSNum(int id, int num);
    void DailyRefresh();
    void CheckHasVideroADS(Action<bool> callback);
    void SendGamePageLog(const std::string& from, const std::string& next);
    void SendGameOverLog(bool isSuccess, int reliveCount);
    void ConsumLog(bool isBuyItem, int costCount, int coinOrDiamondId, int itemIdFor, int consumePath);
    std::string GetSeverString(const std::string& key, const std::string& def);
    bool CheckFaceBookShare();
    void SetFaceBookShare();
    void FaceBookShare(Action<> success, Action<> fail);
    std::string GetUserName();
    void ExitGame();
    void ShowMail();
    int GetMailNum();
    void GetCDKey(const std::string& code,
                  std::function<void(const std::string*, const std::vector<GRewardItem>*)> callback);
    void SetInsertVideoTime(const DateTime& dateTime);
    std::string GetInsertVideoTime();
    bool CheckCanInsertVideo();
    bool CheckIsFirstLoginTime();

    UserScore& Score();

private:
    void Reward(int pos);
    std::unique_ptr<UserScore> ownScore_;
};

/// The game's answers to the publisher SDK.
class SDKManagerImp : public SDKCallback {
public:
    void OnMailCountChanged(int) override {}
    void UseUIMode(int) override {}
    void OnGotServerData(const std::string&, const std::vector<GRewardItem>&) override {}
    std::string GetUserData() override { return "1"; }
    void JumpPage(const std::string&) override {}
    int GetMaxScore() override { return 1; }
    int GetGameLevel(bool isMax) override;
    void ShowTips(const std::string&) override {}
};

}  // namespace mortwake
