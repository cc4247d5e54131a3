#pragma once

#include <string_view>
#include <vector>

#include "app/game_page.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace mortwake {

class Animator;
class DataManager;
class GuideManager;
class MainRecommandGift;
class SceneObject;
class UIText;
class UnlimitedHunting;

/// The hub of the menus: the current chapter and stage, a button for every menu area with red dots where
/// something waits to be collected, and at most one offer pushed per visit. Back from here leaves the game.
class MainPage : public GamePage {
public:
    static constexpr int kGoldBox = 11016;
    static constexpr int kSilverBox = 11017;
    static constexpr int kDiamond = 11004;
    static constexpr int kAdvertDiamonds = 50;
    static constexpr int kAdvertPosition = -9;
    static constexpr int kM60 = 12010, k98K = 12030, kAK47 = 12003;
    static constexpr int kGift98K = 26016, kGiftAK47 = 26013, kGiftM60 = 26017;
    static constexpr const char* kBossAnimationKey = "TodayBossPopAni";
    static constexpr const char* kDailyVipKey = "DailyVIPAward_KEY";

    Ref<SceneObject> mapBtn, shopBtn, recoverBtn;
    Ref<SceneObject> luckBtn, luckTip, taskBtn, taskTip, achieveBtn, achieveTip;
    Ref<SceneObject> dailyAwardTip, videoTip, shopTip;
    Ref<SceneObject> adsBtn;
    Ref<UIText> adsBtnTxt;
    Ref<SceneObject> bossChallengeBtn;
    Ref<Animator> ani_Boss;  ///< Plays "Activity_Open" to draw the eye to the boss button.
    Ref<SceneObject> gift98K, giftAK47, Tip_98k, Tip_AK47;
    Ref<UIText> mapBtnTxt, roleBtnTxt, equipmentTxt, gunTxt, storeTxt, talentBtnTxt;
    Ref<UIText> chapterTxt, stageTxt;
    Ref<SceneObject> lock_talent, lock_equip;
    std::vector<Ref<MainRecommandGift>> gifts;  ///< The recommended-gift tiles made so far.
    Ref<MainRecommandGift> giftPre;
    Ref<SceneObject> giftTran;
    bool isPush = false;  ///< An offer was pushed, or must not be, during this show.
    int loop = 0;         ///< Wakes of the boss animation routine.

    void Init() override;
    void Show() override;
    void Refresh() override;
    /// Closing leaves the main page on the stack.
    void Close() override;
    void OnBack() override;

    /// Whether a daily video task is still open; shows its red dot accordingly.
    bool RefreshVideoTip();
    void RedTipRefresh();
    /// After a lost battle, offers a store pack.
    void PushADAndStore();
    void RecommendGiftShow();
    /// The VIP's daily silver box, once a calendar day.
    void GetDailyVIPReward();
    /// The test control: the new-day reset at once.
    void ResetNextDayInfo();
    void ShowList();

    void MapBtnClick();
    void TalentClick();
    void OpenWeapon();
    void OpenRole();
    void OpenEqiupment();
    void OpenDog();
    void OpenLuck();
    void ShopClick();
    void OpenTask();
    void OpenADV();
    void OpenDailyAward();
    void DailyVideoClick();
    void ADSDaimondClick();
    void BossChallengeClick();
    void ShowRecommendVideoGift98K();
    void ShowRecommendVideoGiftAK47();
    void ShowRecommendVideoGiftM60();
    void ShowPraisePop();
    void OpenOnlineBox();
    void OnRecoveryClick() {}

private:
    Routine PlayBossAni();
    /// The tutorial's steps on this page: the sign-in award, then the gold box it hands out.
    void TutorialSteps(GuideManager& guide);
    void PushOneOffer();
    /// Pays and shows a won daily-challenge slot, or the sniper ladder's last passed rung; false when none is due.
    bool PayDailyChallenge(DataManager& hub);
    bool PaySniperLadder(DataManager& hub);
    /// Shows a settled hunt's items, if one waits, and forgets the run; true when one waited.
    bool AnnounceHunt(UnlimitedHunting& hunting);
    void ShowBossButton();
    /// Fades to black, then hides this page and shows page `name`; nothing while the page is not in.
    void FadeTo(std::string_view name);
    /// Shows page `name` over this one; nothing while the page is not in.
    void Open(std::string_view name);
    void ShowVideoGift(int storeID, int slot);
};

}  // namespace mortwake
