/*
 * Runs the main menu screen: each Show decides what the visit presents, and the button handlers
 * lead on to other pages. Show sets isPush afresh, then the tutorial, a store offer after a lost
 * battle and PushOneOffer may claim it in that order; PushOneOffer is skipped once it is claimed.
 * Refresh recomputes labels, locks and red marks from the player's data, and runs again after a
 * watched advert pays out. Buttons go on through FadeTo, which hides this page behind a black
 * panel, or Open, which leaves it in place. Singletons such as UIManager are fetched at each use
 * and tested for null.
 */
#include "menu/main/main_page.h"

#include <string>

#include "app/game_audio_manager.h"
#include "app/global_message.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/ui_scenes_control.h"
#include "battle_ui/guide_manager.h"
#include "data/data_change.h"
#include "data/data_encryption_manager.h"
#include "data/data_manager.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/items/item_base_data_manage.h"
#include "data/player/player_data_system.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "data/store/recommand_gift_config_system.h"
#include "data/store/store_data.h"
#include "data/store/store_data_system.h"
#include "data/task/achievement_data_system.h"
#include "data/task/daily_award_system.h"
#include "data/task/daily_task_data.h"
#include "data/task/daily_task_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/placement.h"
#include "menu/main/main_recommand_gift.h"
#include "menu/modes/daily_challenge.h"
#include "menu/modes/sniper_activity.h"
#include "menu/modes/unlimited_hunting.h"
#include "menu/rewards/luck_pop.h"
#include "menu/store/recommend_video_gift_pop.h"
#include "menu/store/store_page.h"
#include "menu/store/user_score.h"
#include "sdk/manager/sdk_manager.h"
#include "stage/fighting_data_manager.h"

namespace mortwake {

// The lists name the members exactly as they are declared, so a rename has to be made here too.
// Many of these methods are called by no other method of the page.
DESCRIBE(MainPage, GamePage,
         FIELDS(mapBtn, shopBtn, recoverBtn, luckBtn, luckTip, taskBtn, taskTip, achieveBtn, achieveTip, dailyAwardTip,
                videoTip, shopTip, adsBtn, adsBtnTxt, bossChallengeBtn, ani_Boss, gift98K, giftAK47, Tip_98k, Tip_AK47,
                mapBtnTxt, roleBtnTxt, equipmentTxt, gunTxt, storeTxt, talentBtnTxt, chapterTxt, stageTxt, lock_talent,
                lock_equip, giftPre, giftTran),
         METHODS(MapBtnClick, TalentClick, OpenWeapon, OpenRole, OpenEqiupment, OpenDog, OpenLuck, ShopClick, OpenTask,
                 OpenADV, OpenDailyAward, DailyVideoClick, ADSDaimondClick, BossChallengeClick,
                 ShowRecommendVideoGift98K, ShowRecommendVideoGiftAK47, ShowRecommendVideoGiftM60, ShowPraisePop,
                 OpenOnlineBox, OnRecoveryClick, PushADAndStore, RecommendGiftShow, GetDailyVIPReward, ResetNextDayInfo,
                 ShowList));

namespace {

/// The interstitial position of the main page.
constexpr int kInterstitial = 1;
/// The daily tasks open after this furthest stage, the achievements after this one.
constexpr int kTasksAfterStage = 5, kAchievementsAfterStage = 7;
/// Pushes of the advert-task pop-up a day, counted from 0.
constexpr int kVideoPushesBeforeLast = 2;
/// Videos of a recommended gift a day.
constexpr int kGiftVideos = 3;
/// A push is drawn from [0, 100): the advert tasks below this, the M60 gift above it.
constexpr int kPushChance = 50;
/// The recommended-video slots of the three gifts.
constexpr int kSlot98K = 0, kSlotAK47 = 1, kSlotM60 = 2;
/// Seconds between two plays of the boss button's animation, and how many plays.
constexpr double kBossAnimationWait = 1.7;
constexpr int kBossAnimationPlays = 2;
constexpr const char* kBossAnimationState = "Activity_Open";
/// The furthest stage at which the tutorial shows the sign-in award.
constexpr int kSignInTutorialStage = 7;
/// The chapter whose passing opens talents and equipment.
constexpr int kGateChapter = 2;

// A reference with no live object is passed over, so callers need not check whether a field is
// filled.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* target = object.TryGet()) target->SetActive(shown);
}

void SetKey(const Ref<UIText>& label, std::string_view key) {
    if (UIText* text = label.TryGet()) text->SetText(key);
}

void Play(UIEffect effect) {
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(effect);
}

void PageLog(const std::string& text) {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->SendGamePageLog(text, "");
}

// An id without weapon data counts as not locked, which hides that weapon's gift button and rules
// out its offer.
bool WeaponLocked(int id) {
    WeaponBaseData* weapon = WeaponDataSystem::GetData(id);
    return weapon && weapon->saveData.state == WeaponDataState::Lock;
}

// Packs the day into one comparable integer. Month and day take two decimal places each, so they
// never overlap: month 3 and day 7 add 307 to the year's part.
int TodayNumber() {
    const DateTime today = Clock::Now();
    return today.Year() * 10000 + today.Month() * 100 + today.Day();
}

}  // namespace

void MainPage::Init() {
    GamePage::Init();
    SetKey(mapBtnTxt, "MainPage_Map");
    SetKey(roleBtnTxt, "MainPage_Role");
    SetKey(equipmentTxt, "MainPage_Equipment");
    SetKey(gunTxt, "MainPage_Gun");
    SetKey(storeTxt, "MainPage_Store");
    SetKey(talentBtnTxt, "TALENT");
    SetKey(adsBtnTxt, "MAINADS");
    if (UIScenesControl* backdrops = UIScenesControl::Instance()) backdrops->SetScenes(UIScenesType::Main);
    SetShown(recoverBtn, false);
}

void MainPage::Show() {
    // Tested before GamePage::Show, so a Show on a page already on screen asks for no
    // interstitial.
    if (!Owner().ActiveInHierarchy()) {
        if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowLimitInsertScreen(kInterstitial);
    }
    if (GameAudioManager* audio = GameAudioManager::Instance()) {
        AudioSource* music = audio->MusicSource.TryGet();
        // Coming back from another page leaves the menu music running; it is started again only
        // when another clip, or no source, is set.
        if (!music || music->clip != audio->UIBgm) audio->PlayMusic(audio->UIBgm);
    }
    if (UIScenesControl* backdrops = UIScenesControl::Instance()) backdrops->SetScenes(UIScenesType::Main);
    GamePage::Show();
    // A wheel's prize whose spin was cut short by quitting is paid on the next visit.
    LuckPop::PayUnpaidPrize();
    GuideManager* guide = GuideManager::Self();
    // Every visit starts from a fresh value: a teaching object on screen already counts as this
    // visit's push, and the steps below can only raise the flag, not clear it.
    isPush = guide && guide->CurTeachObject();
    if (guide) TutorialSteps(*guide);
    const int passed = PlayerDataSystem::Player().passStageID;
    SetShown(taskBtn, passed > kTasksAfterStage);
    SetShown(achieveBtn, passed > kAchievementsAfterStage);
    DataManager* hub = DataManager::Instance();
    SetShown(luckBtn, hub && hub->CheckLotteryActive());
    Refresh();
    // Nothing is pushed under the tutorial's veil.
    if (guide && guide->maskBG && guide->maskBG->Owner().ActiveInHierarchy()) isPush = true;
    // Has to come before the test of isPush below, because a store offer shown here takes the
    // place of the other offers.
    PushADAndStore();
    RecommendGiftShow();
    if (!isPush) PushOneOffer();
    ShowBossButton();
    // The bar came up with the page, before the prizes and side modes' rewards paid on this visit.
    if (UIManager* pages = UIManager::Instance()) pages->RefreshTopBar();
}

// Handles two tutorial steps, at most one per visit. The sign-in step returns after saving
// OpenBox_1 as the next step, so the box step waits for a later Show. The box step also waits
// while isPush is set.
void MainPage::TutorialSteps(GuideManager& guide) {
    if (PlayerDataSystem::Player().passStageID == kSignInTutorialStage &&
        guide.CurStep() == TeachStep::OpenDailyAward) {
        // Only opening the award depends on this check. The step advances either way, so a player
        // who has already signed in today is not held up.
        if (DailyAwardSystem::CheckCanGet()) {
            isPush = true;
            OpenDailyAward();
        }
        guide.SetTeachStep(TeachStep::OpenBox_1);
        guide.SaveTeachStep();
        return;
    }
    if (guide.CurStep() != TeachStep::OpenBox_1 || isPush) return;
    isPush = true;
    // The step opens a gold box: a player without one gets exactly one.
    if (ConsumeDataSystem::GetCount(static_cast<ConsumeType>(kGoldBox)) == 0)
        if (ConsumeData* box = ConsumeDataSystem::GetData(kGoldBox)) box->Add(1);
    // Sent after the box has been added, so whoever reacts to the step finds one to open.
    if (GlobalMessage* bus = GlobalMessage::Instance()) bus->SendGlobalMessage(GameMessageType::TeachStepChanged);
}

// Tries the offers in a fixed order and stops at the first that applies: side mode rewards, the
// hunt's result, the advert tasks, then the M60 gift. Expects isPush to be false on entry.
void MainPage::PushOneOffer() {
    DataManager* hub = DataManager::Instance();
    // Every offer below reads or changes the hub, so without one the visit offers nothing.
    if (!hub) return;
    // The side modes' rewards come first.
    if (PayDailyChallenge(*hub) || PaySniperLadder(*hub)) {
        isPush = true;
        return;
    }
    // A finished hunt ends the search even when it had nothing to show and left isPush false.
    if (AnnounceHunt(hub->unlimitedHunting())) return;
    // Counts 0, 1 and 2 pass, which makes three pushes a day. RefreshVideoTip also sets the red
    // mark, and its result tells whether a video is still open.
    if (hub->TodayPopVideoPageTime() <= kVideoPushesBeforeLast && RefreshVideoTip()) {
        // Draws 0 to 49 pass, so about every second eligible visit opens the pop-up. A missing
        // page leaves the day's count untouched.
        if (Random::Shared().Range(0, 100) < kPushChance && UIManager::HasPage("AdsTaskPop")) {
            isPush = true;
            hub->SetTodayPopVideoPageTime(hub->TodayPopVideoPageTime() + 1);
            Open("AdsTaskPop");
        }
        // Returns even when the draw failed. The M60 gift therefore gets its turn only once the
        // day's pushes are used up or no video is open.
        return;
    }
    // Draws 51 to 99 pass, 49 in 100. The weapon must still be locked, so an owner of the M60 is
    // not offered it again.
    if (hub->GetTodayWatchRecommendVideo(kSlotM60) <= kVideoPushesBeforeLast &&
        Random::Shared().Range(0, 100) > kPushChance && WeaponLocked(kM60) &&
        UIManager::HasPage("RecommendVideoGiftPop")) {
        isPush = true;
        ShowRecommendVideoGiftM60();
    }
}

// Pays a waiting daily challenge reward and returns true, or returns false and changes nothing.
// The caller sets isPush.
bool MainPage::PayDailyChallenge(DataManager& hub) {
    DailyChallenge& daily = hub.dailyChallenge();
    if (!daily.NeedPushDailyRewardPage()) return false;
    // Taken as a copy, so the pop-up and the payout use the same list whatever the calls in
    // between do to the challenge.
    const std::vector<std::string> rewards = daily.rewardLevel().rewards;
    if (UIManager* pages = UIManager::Instance()) pages->ShowAward(rewards);
    ItemBaseDataManage::CollectData(rewards);
    // Reported last, after the rewards are collected; reporting it is what lets the challenge stop
    // asking for the reward page.
    daily.OnDailyChallengeRewarsGot();
    return true;
}

bool MainPage::PaySniperLadder(DataManager& hub) {
    SniperActivity& ladder = hub.sniperActivity();
    if (!ladder.HasRewardGet()) return false;
    // The reward belongs to the rung below the current one: a CurIndex of 3 pays rung 2. The same
    // number must go to GetRewardData and ReciveReward.
    const int rung = ladder.CurIndex() - 1;
    const std::string reward = ladder.GetRewardData(rung, StageDataSystem::GetPassChapter());
    // A rung whose draw found nothing left to obtain pays nothing, and is claimed all the same.
    if (!reward.empty()) {
        if (UIManager* pages = UIManager::Instance()) pages->ShowAward(std::vector<std::string>{reward});
        ItemBaseDataManage::CollectData(reward);
    }
    ladder.ReciveReward(rung);
    return true;
}

bool MainPage::AnnounceHunt(UnlimitedHunting& hunting) {
    // An empty reward string means there is no hunt result to announce, so the search for an offer
    // goes on.
    if (hunting.AllPassReward().empty()) return false;
    // The run's items were given when it was settled; this only shows them.
    const std::string alloy =
        DataChange::DataIntToString(UnlimitedHunting::kWeaponAlloyID, hunting.WeaponAlloyRewardNum());
    UIManager* pages = UIManager::Instance();
    // A won run shows its reward together with the alloy; a lost one shows the alloy alone, and
    // only if there was some. A lost run without alloy opens nothing.
    if (hunting.IsSuccess()) {
        isPush = true;
        if (pages) pages->ShowAward(std::vector<std::string>{hunting.AllPassReward(), alloy});
    } else if (hunting.WeaponAlloyRewardNum() > 0) {
        isPush = true;
        if (pages) pages->ShowAward(std::vector<std::string>{alloy});
    }
    // Called for won and lost runs alike, after the reward strings have been read for the pop-up.
    hunting.GetPassReward();
    return true;
}

// The button stays hidden until the passed chapter is above 1. The first time it appears, its
// animation is started.
void MainPage::ShowBossButton() {
    if (StageDataSystem::GetPassChapter() <= 1) {
        SetShown(bossChallengeBtn, false);
        return;
    }
    SetShown(bossChallengeBtn, true);
    // The stored flag makes this a single event rather than one per visit. It is set when the
    // routine starts, so leaving the page early does not bring the animation back.
    if (DataEncryptionManager::GetInt(kBossAnimationKey, 0) == 0) {
        // PlayBossAni counts in this member, so it has to be zero before the routine starts.
        loop = 0;
        StartRoutine(PlayBossAni());
        DataEncryptionManager::SetInt(kBossAnimationKey, 1);
    }
}

Routine MainPage::PlayBossAni() {
    while (true) {
        co_await Seconds(kBossAnimationWait);
        ++loop;
        if (loop > kBossAnimationPlays) co_return;
        if (Animator* animator = ani_Boss.TryGet()) animator->Play(kBossAnimationState, 0, 0);
    }
}

void MainPage::Refresh() {
    GamePage::Refresh();
    RedTipRefresh();
    SDKManager* sdk = SDKManager::Instance();
    // The button shows only while adverts remain for this position, so without an SDK manager it
    // is hidden.
    SetShown(adsBtn, sdk && sdk->GetADSNum(kAdvertPosition) > 0);
    // If the furthest stage has no data, both labels keep the text they had.
    if (StageData* stage = StageDataSystem::GetData(PlayerDataSystem::Player().passStageID)) {
        // The key is built from the number: chapter 3 gives "Chapter_Num3".
        SetKey(chapterTxt, "Chapter_Num" + std::to_string(stage->chapterID));
        SetKey(stageTxt, stage->name);
    }
    // Must agree with TalentClick and OpenEqiupment, which let the player in when the passed
    // chapter is above 1; otherwise a lock would show on an open page.
    const bool gated = StageDataSystem::GetPassChapter() < kGateChapter;
    SetShown(lock_talent, gated);
    SetShown(lock_equip, gated);
}

// Hides nothing. The page gives way through Hide in the button handlers.
void MainPage::Close() {
    log::Info("Close");
}

void MainPage::OnBack() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->ExitGame();
}

// Sets the advert mark and returns the same value, which PushOneOffer uses as its condition. The
// loop stops at the first video whose state is 0; without a hub the mark is hidden.
bool MainPage::RefreshVideoTip() {
    bool open = false;
    if (DataManager* hub = DataManager::Instance()) {
        for (int i = 0; i < DataManager::kDailyVideos && !open; ++i) open = hub->GetDailyVideoState(i) == 0;
    }
    SetShown(videoTip, open);
    return open;
}

// Recomputes every mark from current data instead of tracking changes, so it can be called at any
// time and in any state.
void MainPage::RedTipRefresh() {
    bool taskReady = false;
    for (DailyTaskData* task : DailyTaskDataSystem::TodayTask())
        if (task && task->saveData.state == DailyTaskState::CanGet) taskReady = true;
    SetShown(taskTip, taskReady);
    SetShown(dailyAwardTip, DailyAwardSystem::GetTodayAward() != nullptr);
    DataManager* hub = DataManager::Instance();
    SetShown(luckTip, hub && hub->CheckLotteryCanBuy());
    SetShown(achieveTip, AchievementDataSystem::CheckReward());
    SetShown(shopTip, ConsumeDataSystem::CheckHasBox());
    RefreshVideoTip();
    // The gift buttons disappear once their weapon is no longer locked, while the marks below
    // depend only on today's count: 0, 1 or 2 videos watched show them, 3 do not.
    SetShown(gift98K, WeaponLocked(k98K));
    SetShown(giftAK47, WeaponLocked(kAK47));
    SetShown(Tip_98k, hub && hub->GetTodayWatchRecommendVideo(kSlot98K) < kGiftVideos);
    SetShown(Tip_AK47, hub && hub->GetTodayWatchRecommendVideo(kSlotAK47) < kGiftVideos);
}

// Offers a store item after a battle that was not won and was left for the main menu. Any other
// state returns without touching the flags.
void MainPage::PushADAndStore() {
    FightingDataManager* battle = FightingDataManager::Instance();
    if (!battle || battle->gameSuccess() || !battle->gameBackToMain()) return;
    // Cleared before the offer is looked up, so one return from battle is used up even if there is
    // nothing to buy, and the next Show does not try again.
    battle->ResetBackToMain();
    DataManager* hub = DataManager::Instance();
    StoreData* offer = hub ? hub->userScore().GetMissionFailedStore() : nullptr;
    if (!offer || !offer->CheckIsCanBuy()) return;
    isPush = true;
    if (UIManager* pages = UIManager::Instance()) pages->ShowRecommendPop(offer, true);
}

// Shows one tile per active gift whose store item exists. Tiles are kept in gifts and reused; n
// counts the rows shown so far and is also the index of the next tile.
void MainPage::RecommendGiftShow() {
    size_t n = 0;
    for (const auto& row : RecommandGiftConfigSystem::RecommendGiftConfigs()) {
        if (!row || !row->CheckIsActive() || !StoreDataSystem::GetData(row->storeID)) continue;
        // A copy is made only when the rows outnumber the tiles. With two tiles and three valid
        // rows, the third row adds one.
        if (gifts.size() < n + 1) {
            MainRecommandGift* prefab = giftPre.TryGet();
            SceneObject* parent = giftTran.TryGet();
            SceneObject* copy = prefab && parent ? Instantiate(prefab->Owner(), parent) : nullptr;
            // Without a prefab or a parent no later row could get a tile either, so the loop ends
            // and the existing tiles stay in use.
            if (!copy) break;
            copy->SetLocalPosition(Vec3(0));
            copy->SetLocalScale(Vec3(1));
            gifts.emplace_back(copy->GetComponent<MainRecommandGift>());
        }
        if (MainRecommandGift* tile = gifts.at(n).TryGet()) {
            tile->SetData(row.get());
            tile->Owner().SetActive(true);
        }
        ++n;
    }
    // Tiles left from a longer list are switched off, not destroyed: with three tiles and two
    // rows, index 2 is hidden and waits for reuse.
    for (size_t i = n; i < gifts.size(); ++i)
        if (MainRecommandGift* tile = gifts.at(i).TryGet()) tile->Owner().SetActive(false);
}

void MainPage::GetDailyVIPReward() {
    // Once a calendar day: the day of the last claim is kept.
    if (DataEncryptionManager::GetInt(kDailyVipKey, 0) == TodayNumber()) return;
    if (!StoreDataSystem::CheckVip()) return;
    // The day is stored only after the VIP check, so a player who becomes VIP later the same day
    // can still claim. It is written before the box is added.
    DataEncryptionManager::SetInt(kDailyVipKey, TodayNumber());
    if (ConsumeData* box = ConsumeDataSystem::GetData(kSilverBox)) box->Add(1);
    if (UIManager* pages = UIManager::Instance()) pages->ShowAward(kSilverBox, 1, 0);
}

void MainPage::ResetNextDayInfo() {
    DataManager* hub = DataManager::Instance();
    // A debug control: renewing the day's rewards at will is for tests only.
    if (hub && hub->isTest) hub->NextDayRefresh();
}

void MainPage::ShowList() {
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    for (const auto& entry : pages->SystemPopups())
        if (GamePage* page = entry.TryGet())
            log::Info("{}     {}", page->Owner().Name(), page->Owner().ActiveInHierarchy() ? "True" : "False");
}

// Checks that the page exists before anything is hidden, so an unknown name leaves the main page
// on screen with only a log line.
void MainPage::FadeTo(std::string_view name) {
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    if (!UIManager::HasPage(name)) {
        log::Info("{} is not in yet", name);
        return;
    }
    // The callback may run after this call has returned, when the caller's string_view could point
    // at nothing, so it captures its own copy.
    std::string page(name);
    pages->ShowBlackPanel(true, "",
                          {this,
                           [this, page] {
                               Hide();
                               if (UIManager* manager = UIManager::Instance()) manager->ShowPage(page, false);
                           }},
                          0);
}

// Unlike FadeTo, shows the page at once and does not hide this one. Callers that want it hidden
// call Hide first.
void MainPage::Open(std::string_view name) {
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    if (!UIManager::HasPage(name)) {
        log::Info("{} is not in yet", name);
        return;
    }
    pages->ShowPage(name, false);
}

void MainPage::MapBtnClick() {
    Play(UIEffect::Click);
    FadeTo("MapPage");
}

void MainPage::TalentClick() {
    Play(UIEffect::Click);
    if (StageDataSystem::GetPassChapter() > 1)
        FadeTo("TalentPage");
    else if (UIManager* pages = UIManager::Instance())
        pages->ShowTip("Unlock_Chapter_" + std::to_string(kGateChapter));
}

void MainPage::OpenWeapon() {
    Play(UIEffect::WeaponClick);
    FadeTo("WeaponPage");
}

void MainPage::OpenRole() {
    Play(UIEffect::Click);
    FadeTo("RoleFacadePage");
}

void MainPage::OpenEqiupment() {
    Play(UIEffect::EquipClick);
    if (StageDataSystem::GetPassChapter() > 1)
        FadeTo("EquipmentPage");
    else if (UIManager* pages = UIManager::Instance())
        pages->ShowTip("Unlock_Chapter_" + std::to_string(kGateChapter));
}

void MainPage::OpenDog() {
    Play(UIEffect::Click);
    // Open makes the same check, but only after Hide; without this line a missing page would leave
    // the player with no page at all.
    if (!UIManager::HasPage("PetPage")) return;
    Hide();
    Open("PetPage");
}

void MainPage::OpenLuck() {
    Play(UIEffect::Click);
    PageLog("OPEN_LUCK_POP");
    FadeTo("LuckPop");
}

void MainPage::ShopClick() {
    Play(UIEffect::StoreClick);
    PageLog("OPEN_STORE_PAGE");
    // Tested before Hide for the same reason as in OpenDog.
    if (!UIManager::HasPage("StorePage")) return;
    Hide();
    // Reset before the store opens, so a value left by an earlier visit does not carry over.
    if (DataManager* hub = DataManager::Instance()) hub->storeDebrisID = 0;
    if (UIManager* pages = UIManager::Instance()) pages->ShowStore(static_cast<int>(StorePageType::Recommend));
}

void MainPage::OpenTask() {
    Play(UIEffect::Click);
    PageLog("OPEN_DAILY_TASK_POP");
    Open("DailyTaskPop");
}

void MainPage::OpenADV() {
    Play(UIEffect::Click);
    PageLog("OPEN_ACHIEVE_POP");
    Open("AchievementPop");
}

// TutorialSteps calls this as well as the button, so the click sound and the page log also occur
// when the tutorial opens the award.
void MainPage::OpenDailyAward() {
    Play(UIEffect::Click);
    PageLog("OPEN_DAILY_AWARD_POP");
    Open("DailyAwardPop");
}

void MainPage::DailyVideoClick() {
    Play(UIEffect::Click);
    Open("AdsTaskPop");
}

// Nothing is paid at the click. The reward depends on the result passed to the callback: true adds
// the diamonds and shows them, false only shows a tip.
void MainPage::ADSDaimondClick() {
    Play(UIEffect::Click);
    SDKManager* sdk = SDKManager::Instance();
    if (!sdk) return;
    sdk->ShowADS(kAdvertPosition, {this, [this](bool watched) {
                                       // Looked up again here, since the answer may come long
                                       // after the click.
                                       UIManager* pages = UIManager::Instance();
                                       if (!watched) {
                                           if (pages) pages->ShowTip("WATCH_FAILED");
                                           return;
                                       }
                                       Play(UIEffect::Click);
                                       if (ConsumeData* diamonds = ConsumeDataSystem::GetData(kDiamond))
                                           diamonds->Add(kAdvertDiamonds);
                                       if (pages) pages->ShowAward(kDiamond, kAdvertDiamonds, 0);
                                       // Asks again how many adverts remain, so the button goes
                                       // away after the last one.
                                       Refresh();
                                   }});
}

void MainPage::BossChallengeClick() {
    Play(UIEffect::Click);
    UIManager* pages = UIManager::Instance();
    if (!pages || !UIManager::HasPage("BossChallengePop")) return;
    pages->ShowBlackPanel(true, "",
                          {this,
                           [this] {
                               Hide();
                               if (UIManager* manager = UIManager::Instance()) {
                                   // The map goes up first and the pop-up second, so the pop-up
                                   // has the map beneath it instead of the hidden main page.
                                   manager->ShowPage("MapPage", false);
                                   manager->ShowPage("BossChallengePop", false);
                               }
                           }},
                          0);
}

// Shared by the three gift methods. The store id and the slot must belong to the same gift, since
// the slot is also the index of its daily video count.
void MainPage::ShowVideoGift(int storeID, int slot) {
    Play(UIEffect::Click);
    if (UIManager* pages = UIManager::Instance()) {
        // Both numbers are captured by value, so the setup does not depend on this call's
        // arguments still existing.
        pages->ShowPage<RecommendVideoGiftPop>(
            false, [storeID, slot](RecommendVideoGiftPop& pop) { pop.Init(storeID, slot); });
    }
}

void MainPage::ShowRecommendVideoGift98K() {
    ShowVideoGift(kGift98K, kSlot98K);
}

void MainPage::ShowRecommendVideoGiftAK47() {
    ShowVideoGift(kGiftAK47, kSlotAK47);
}

// Reached from PushOneOffer too, so the pushed offer comes with the click sound.
void MainPage::ShowRecommendVideoGiftM60() {
    ShowVideoGift(kGiftM60, kSlotM60);
}

void MainPage::ShowPraisePop() {
    Open("PraisePop");
}

void MainPage::OpenOnlineBox() {
    Play(UIEffect::Click);
}

}  // namespace mortwake
