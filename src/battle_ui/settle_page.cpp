/*
 * Presents the result of a finished battle and hands out the extras that go with it. Show rebuilds
 * the page from the battle's data: targets, drops, reward cells and held props, with the timed
 * parts run as routines. The advert answers add to the rewards, and ConfirmClick pays the prop
 * coins and leaves through the loading page. isDouble_ and propsConverted_ carry the state between
 * these steps, so that a late redraw agrees with what the player has done, and waiting_ holds the
 * buttons while an advert is pending.
 */
#include "battle_ui/settle_page.h"

#include <string>

#include "app/common_item.h"
#include "app/game_audio_manager.h"
#include "app/language_manager.h"
#include "app/ui_manager.h"
#include "app/ui_pool.h"
#include "app/ui_text.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle_ui/earn_money_effect.h"
#include "battle_ui/settle_target_child.h"
#include "battle_ui/stage_info_reward_child.h"
#include "data/data_manager.h"
#include "data/items/consume_data_system.h"
#include "data/items/debris_data.h"
#include "data/items/debris_system.h"
#include "data/items/item_base_data_manage.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_target_system.h"
#include "engine/core/describe.h"
#include "engine/core/random.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/modes/boss_challenge.h"
#include "sdk/manager/sdk_manager.h"
#include "sdk/publisher/krv_sdk.h"
#include "stage/fighting_data_manager.h"
#include "stage/loading_page.h"

namespace mortwake {

DESCRIBE(SettlePage, GamePage,
         FIELDS(targetListTran, targetList, rewardItemList, dropListTran, dropItemPre, titleTxt, adsBtn, adsBtnTxt,
                ContinueBtn, continueBtnTxt, closeBtn, wavesTxt, propTarget, bossVideoBtn),
         METHODS(ConfirmClick, ADSClick, BossVideoClick));

namespace {
// The battle's data manager must exist for as long as the page is in use, because the routines and
// button handlers call this as well as Show.
FightingDataManager& Battle() {
    return *FightingDataManager::Instance();
}

constexpr float kRevealDelay = 0.8f;   ///< Real seconds before the first target shows.
constexpr float kRevealStep = 0.2f;    ///< Real seconds after each met target.
constexpr float kPropWait = 2;         ///< Game seconds before the held props turn into coins.
constexpr float kCoinRedrawDelay = 1;  ///< Game seconds from the coins' flight to the coin cell's redraw.

void Play(UIEffect effect) {
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(effect);
}

void SetShown(const Ref<Button>& button, bool shown) {
    if (Button* widget = button.TryGet()) widget->Owner().SetActive(shown);
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* target = object.TryGet()) target->SetActive(shown);
}

bool IsEndless(const StageData* stage) {
    return stage && (stage->stagePlayType == StagePlayType::InfinitiSniper ||
                     stage->stagePlayType == StagePlayType::UNLIMITED_HUNTING);
}

bool IsBossChallenge(const StageData* stage) {
    return stage && stage->stagePlayType == StagePlayType::BossChallenge;
}

// A key that was never written reads as 0, and so does a missing store; the praise and gift checks
// take 0 as not done yet.
int PrefInt(std::string_view key) {
    Preferences* store = Preferences::Current();
    return store ? store->GetInt(key, 0) : 0;
}

void SetPrefInt(std::string_view key, int value) {
    if (Preferences* store = Preferences::Current()) store->SetInt(key, value);
}

// Each of the two stages has its own key, so having asked at one does not stop the question at the
// other.
const char* PraiseKey(const StageData* stage) {
    if (!stage) return nullptr;
    if (stage->id == 3) return "PraiseIn3";
    if (stage->id == 5) return "PraiseIn5";
    return nullptr;
}
}  // namespace

void SettlePage::Init() {
    GamePage::Init();
    if (UIText* text = titleTxt.TryGet()) text->SetText("SettlePage_Reslut");
    if (UIText* text = adsBtnTxt.TryGet()) text->SetText("SettlePage_Watch_ADS_Tip");
    if (UIText* text = continueBtnTxt.TryGet()) text->SetText("Confirm");
}

void SettlePage::Show() {
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->StopMusic();
    if (Owner().ActiveInHierarchy()) return;  // an open settlement is not built twice
    const StageData* stage = Battle().curStageData;
    const bool won = Battle().gameSuccess();
    GamePage::Show();
    // The rating pop-up opens over this page, so Back reaches it first and the queue closes it before this page.
    ShowPraiseOrAdvert(stage, won);

    // These are the copies AddCell made for the previous settlement; without this they would stay
    // in the list beside the new ones.
    for (const Ref<CommonItem>& cell : dropItems) {
        if (CommonItem* item = cell.TryGet()) mortwake::Destroy(item->Owner());
    }
    dropItems.clear();
    // The flags must be reset before RewardListInit runs below, since it reads propsConverted_ and
    // addCoinNum and would otherwise count the last battle's props.
    isDouble_ = false;
    waiting_ = false;
    propsConverted_ = false;
    addCoinNum = 0;
    Play(UIEffect::SettlePageSound);
    // All three start hidden. ShowTargets brings them up after the reveal, while endless stages
    // and boss challenges get their confirm button straight away.
    ShowButtons(false, false, false);

    InitTargets(stage);
    // Drops come before props: InitPropsAndGift remembers its first cell by position in dropItems
    // and may show again the list that this step hid.
    InitDropsAndBoss(stage, won);
    RewardListInit(false);
    InitPropsAndGift(stage, won);
    if (IsBossChallenge(stage)) {
        SetShown(adsBtn, false);
        SetShown(ContinueBtn, true);
    }
    KRVSDK::SendGameOverLog(won, 0, 0, 0, 0, Battle().dropCoinNum);
}

void SettlePage::ShowPraiseOrAdvert(const StageData* stage, bool won) {
    isShowPraise = false;
    const char* key = won ? PraiseKey(stage) : nullptr;
    // The key is written as the pop-up opens, so a stage asks once even if the player dismisses
    // the question. A settlement that asks skips the interstitial advert.
    if (key && PrefInt(key) == 0) {
        SetPrefInt(key, 1);
        if (UIManager* pages = UIManager::Instance()) pages->ShowPage("PraisePop", false);
        isShowPraise = true;
        return;
    }
    if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowADS(kInterstitial, {});
}

void SettlePage::InitTargets(const StageData* stage) {
    if (Label* waves = wavesTxt.TryGet()) waves->Owner().SetActive(false);
    if (IsEndless(stage)) {
        SetShown(targetListTran, false);
        if (Label* waves = wavesTxt.TryGet()) {
            waves->Owner().SetActive(true);
            waves->text = LanguageManager::Translate("Wave_Display") + std::to_string(Battle().EnemyWaves());
        }
        // An endless stage returns before ShowTargets is started, so the confirm button has to be
        // shown here.
        SetShown(ContinueBtn, true);
        return;
    }
    SetShown(targetListTran, true);
    for (size_t i = 0; i < targetList.size(); ++i) {
        SettleTargetChild* row = targetList.at(i).TryGet();
        if (!row) continue;
        // A stage with fewer targets than rows leaves the rest out rather than reading past its list.
        const bool listed = stage && i < stage->targetID.size();
        row->Owner().SetActive(listed);
        row->Init(listed ? StageTargetSystem::GetTargetData(stage->targetID.at(i)) : nullptr);
    }
    // Only the list is hidden for a boss challenge. The routine below still has to run, because it
    // brings up the remaining buttons.
    if (IsBossChallenge(stage)) SetShown(targetListTran, false);
    StartRoutine(ShowTargets());
}

// Waits in real time, so the reveal goes on whatever the game's time scale is.
Routine SettlePage::ShowTargets() {
    co_await RealSeconds(kRevealDelay);
    // Each met target plays the next effect in the enumeration, so the values after SettleStar1
    // must stay consecutive for as many rows as can be met.
    int sound = static_cast<int>(UIEffect::SettleStar1);
    for (size_t i = 0; i < targetList.size(); ++i) {
        SettleTargetChild* row = targetList.at(i).TryGet();
        if (!row || !row->Owner().ActiveSelf()) continue;
        // A row that is not met costs no time and no sound: with rows met, unmet, met, the sounds
        // come at about 0.8 s and 1.0 s.
        if (!row->Show()) continue;
        Play(static_cast<UIEffect>(sound));
        co_await RealSeconds(kRevealStep);
        ++sound;
    }
    SDKManager* sdk = SDKManager::Instance();
    const bool advertLeft = sdk && sdk->GetADSNum(kDoubleAdvert) > 0;
    // Doubling is offered only for a won battle with an advert left; otherwise the page goes
    // straight to the confirm button.
    if (advertLeft && Battle().gameSuccess()) {
        SetShown(adsBtn, true);
        SetShown(closeBtn, true);
        if (IsBossChallenge(Battle().curStageData)) {
            SetShown(adsBtn, false);
            SetShown(ContinueBtn, true);
        }
    } else {
        ShowButtons(false, false, true);
    }
}

// Copies the pattern cell into the drop list and records it in dropItems, which is how the next
// Show finds it to destroy. Returns null when the pattern, the list or the copy is missing, so
// callers check before filling the cell.
CommonItem* SettlePage::AddCell() {
    CommonItem* pattern = dropItemPre.TryGet();
    SceneObject* row = dropListTran.TryGet();
    if (!pattern || !row) return nullptr;
    SceneObject* copy = Template::Copy(pattern->Owner(), row);
    if (!copy) return nullptr;
    // Position and scale are set afresh so that the copy does not depend on how the pattern was
    // placed.
    copy->SetLocalPosition(Vec3(0));
    copy->SetLocalScale(Vec3(1));
    copy->SetActive(true);
    CommonItem* cell = copy->GetComponent<CommonItem>();
    dropItems.emplace_back(cell);
    return cell;
}

void SettlePage::InitDropsAndBoss(const StageData* stage, bool won) {
    const std::vector<std::string> drops = Battle().SettleDrops(false);
    // Hidden for a loss or an empty drop list; the later steps that add cells show the list again
    // themselves.
    SetShown(dropListTran, won && !drops.empty());
    if (won) {
        for (const std::string& text : drops) {
            if (CommonItem* cell = AddCell()) cell->Init(text, 0);
        }
    }
    if (IsBossChallenge(stage)) SettleBossChallenge(won);
    SetShown(bossVideoBtn, IsBossChallenge(stage) && won);
}

// Hands out the challenge's rewards as the page opens, not on confirm, and moves the challenge to
// its next state after a win or a loss. The check for an open page at the top of Show keeps this
// from running twice for one settlement.
void SettlePage::SettleBossChallenge(bool won) {
    DataManager* hub = DataManager::Instance();
    if (!hub) return;
    BossChallenge& challenge = hub->bossChallenge();
    if (won) {
        SetShown(dropListTran, true);
        const std::vector<int>& ids = challenge.rewardIDs();
        const std::vector<int>& counts = challenge.rewardCounts();
        // The shorter list sets the limit: three ids with two counts give two rewards.
        for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
            if (CommonItem* cell = AddCell()) cell->Init(ids[i], counts[i], 0, true);
            ItemBaseDataManage::CollectData(ids[i], counts[i]);
        }
    }
    challenge.ChangeState(BossChallenge::NextState(challenge.currentState(), won));
}

// Redraws the reward cells from the battle's data and the page's flags without paying anything. It
// runs when the page opens, after a watched doubling advert, and once the props have turned into
// coins.
void SettlePage::RewardListInit(bool isDouble) {
    const StageData* stage = Battle().curStageData;
    // A lost battle pays nothing but an endless mode's waves, once it reached one, so it shows nothing else either.
    const bool paid = Battle().gameSuccess() || (IsEndless(stage) && Battle().EnemyWaves() != 0);
    reward_ = paid ? Battle().GetRewardSettleReslut() : std::array<int, 3>{};
    // A lost hunt pays its reward without the picked-up coins and DNA.
    const bool dropsPaid =
        paid && !(stage && stage->stagePlayType == StagePlayType::UNLIMITED_HUNTING && !Battle().gameSuccess());
    const int dropCoins = dropsPaid ? Battle().dropCoinNum : 0;
    const int dropDNA = dropsPaid ? Battle().dropDNANum : 0;
    // Prop coins join the figure only after their flight: with a reward of 300 and addCoinNum 60,
    // the cell is given 300 first and 360 after the conversion.
    const int coins = reward_.at(0) + (propsConverted_ ? addCoinNum : 0);
    auto cell = [this](size_t index) {
        return index < rewardItemList.size() ? rewardItemList.at(index).TryGet() : nullptr;
    };
    // The cells and the reward array are ordered differently: cells 0, 1 and 2 are coins, diamonds
    // and DNA, while reward_ holds coins, DNA and diamonds. Changing one order means changing the
    // indices here.
    if (StageInfoRewardChild* coin = cell(0)) coin->Init(coins, dropCoins, isDouble);
    if (StageInfoRewardChild* dna = cell(2)) dna->Init(reward_.at(1), dropDNA, isDouble);
    // Diamonds have no picked-up part and are never marked as doubled, even after the advert.
    if (StageInfoRewardChild* diamond = cell(1)) diamond->Init(reward_.at(2), 0, false);
    if (StageInfoRewardChild* hidden = cell(3)) hidden->Owner().SetActive(false);
}

void SettlePage::InitPropsAndGift(const StageData* stage, bool won) {
    firstPropCell_ = -1;
    propCellCount_ = 0;
    GameScene* battle = GameScene::Self();
    if (Player* player = battle ? battle->player.TryGet() : nullptr) {
        for (const auto& [id, count] : player->propIds) {
            if (count <= 0) continue;
            // With two drop cells already in the list, the first prop gets position 2, and three
            // props take positions 2 to 4.
            if (firstPropCell_ < 0) firstPropCell_ = static_cast<int>(dropItems.size());
            // The cell takes id and count as one text, so id 7 held twice becomes 7_2.
            if (CommonItem* cell = AddCell()) cell->Init(std::to_string(id) + "_" + std::to_string(count), 0);
            ++propCellCount_;
        }
    }
    // Worked out now, so a quick confirm or an early advert pays the props in full.
    const int chapter = stage ? stage->chapterID : 0;
    // Counts prop entries, not pieces: three kinds in chapter 2 give 6 times
    // kCoinsPerPropPerChapter, however many of each are held. Without a stage the chapter is 0 and
    // so is the sum.
    addCoinNum = propCellCount_ * chapter * kCoinsPerPropPerChapter;
    if (propCellCount_ > 0) {
        SetShown(dropListTran, true);
        StartRoutine(ShowPropEffect(kPropWait));
    }
    // The gift is only displayed here; ConfirmClick repeats the same test, hands it over and
    // writes the key.
    if (won && stage && stage->id == kGiftStage && PrefInt(kGiftKey) == 0) {
        SetShown(dropListTran, true);
        if (CommonItem* cell = AddCell()) cell->Init(std::to_string(kGiftGun) + "_1", 0);
    }
}

Routine SettlePage::ShowPropEffect(float wait) {
    co_await Seconds(wait);
    UIManager* pages = UIManager::Instance();
    UIPool* pool = pages ? pages->uiPool.TryGet() : nullptr;
    if (pool) pool->GameOverDestory();
    for (int i = 0; i < propCellCount_; ++i) {
        const size_t index = static_cast<size_t>(firstPropCell_ + i);
        // The position is checked because propCellCount_ also grows for a prop whose cell could
        // not be made.
        CommonItem* cell = index < dropItems.size() ? dropItems.at(index).TryGet() : nullptr;
        if (!cell) continue;
        // The flying coin is optional: without a pool the prop cell still disappears and the coins
        // are still counted.
        if (EarnMoneyEffect* coin = pool ? pool->SetSinglePool<EarnMoneyEffect>(UIPoolRoot::NormalRoot) : nullptr) {
            UiImage* icon = cell->icon.TryGet();
            coin->Init(propTarget.TryGet(), icon ? icon->sprite : nullptr);
        }
        cell->Owner().SetActive(false);
    }
    co_await Seconds(kCoinRedrawDelay);
    // The flag must be set before the redraw, which adds addCoinNum only when it is true.
    propsConverted_ = true;
    // Uses the stored flag, so if the advert was watched during the waits the figures stay
    // doubled.
    RewardListInit(isDouble_);
}

void SettlePage::ShowButtons(bool advert, bool close, bool confirm) {
    SetShown(adsBtn, advert);
    SetShown(closeBtn, close);
    SetShown(ContinueBtn, confirm);
}

void SettlePage::ADSClick() {
    if (waiting_) return;
    Play(UIEffect::Click);
    // Set before the request, so an answer given during the call can clear it. Both adverts and
    // the confirm button share this flag, so one pending advert blocks them all.
    waiting_ = true;
    if (SDKManager* sdk = SDKManager::Instance()) {
        sdk->ShowADS(kDoubleAdvert, {this, &SettlePage::OnDoubleAdvert});
    } else {
        OnDoubleAdvert(false);
    }
}

void SettlePage::OnDoubleAdvert(bool watched) {
    waiting_ = false;
    if (!watched || !Battle().gameSuccess()) {
        if (UIManager* pages = UIManager::Instance()) pages->ShowMessagePop("WATCH_FAILED");
        return;
    }
    Battle().SettleStageReward(false);
    // Kept for the redraw at the end of ShowPropEffect, which may come after this answer.
    isDouble_ = true;
    RewardListInit(true);
    // ConfirmClick adds the same sum again, so a watched advert pays the props twice: an
    // addCoinNum of 60 brings 120 in all.
    ConsumeDataSystem::AddData(ConsumeType::Coin, addCoinNum);
    // Taking the button away keeps the reward from being doubled a second time.
    SetShown(adsBtn, false);
    SetShown(ContinueBtn, true);
}

void SettlePage::BossVideoClick() {
    if (waiting_) return;
    waiting_ = true;
    if (SDKManager* sdk = SDKManager::Instance()) {
        sdk->ShowADS(kBossAdvert, {this, &SettlePage::OnBossAdvert});
    } else {
        OnBossAdvert(false);
    }
}

void SettlePage::OnBossAdvert(bool watched) {
    waiting_ = false;
    if (!watched) {
        // The button stays after a failed advert, so the player can try again.
        if (UIManager* pages = UIManager::Instance()) pages->ShowTip("Watch_Failed");
        return;
    }
    const auto& debris = DebrisSystem::DebrisDatas();
    // With no debris defined there is nothing to pick from, and the lookup below needs at least
    // one entry.
    if (debris.empty()) return;
    const int id = debris.at(Random::Shared().Range(0, static_cast<int>(debris.size())))->itemID;
    if (CommonItem* cell = AddCell()) cell->Init(id, 1, 0, true);
    SetShown(dropListTran, true);
    // Collected at once, so this item does not depend on the confirm button.
    ItemBaseDataManage::CollectData(id, 1);
    // Hidden after a success, which limits the page to one such item.
    SetShown(bossVideoBtn, false);
}

void SettlePage::ConfirmClick() {
    // An advert still playing decides the page's rewards; leaving now would pay after the page is gone.
    if (waiting_) return;
    Play(UIEffect::Click);
    // The sum was fixed when the page opened, so confirming before the props have visibly turned
    // into coins pays the same.
    ConsumeDataSystem::AddData(ConsumeType::Coin, addCoinNum);
    const StageData* stage = Battle().curStageData;
    if (Battle().gameSuccess() && stage && stage->id == kGiftStage && PrefInt(kGiftKey) == 0) {
        ItemBaseDataManage::CollectData(kGiftGun, 1);
        // Marks the gift as given, so later wins of this stage neither show nor grant it.
        SetPrefInt(kGiftKey, 1);
    }
    Close();
    // Puts the time scale back to normal before the menu loads, whatever the battle left it at.
    Time::SetScale(1);
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    // Runs later, from the loading page, so it looks the manager up again. If the main page
    // already exists it goes back to the last page; otherwise it opens the main page.
    Action<> next{pages, [] {
                      UIManager* manager = UIManager::Instance();
                      if (!manager) return;
                      if (manager->GetPage("MainPage", false)) {
                          manager->OpenLastPage();
                      } else {
                          manager->ShowPage("MainPage", false);
                      }
                  }};
    if (LoadingPage* loading = pages->ShowLoadingPage(std::move(next))) loading->BackToUI();
}

// Back is the same as confirming: it pays the prop coins and the gift, and does nothing while an
// advert is pending.
void SettlePage::OnBack() {
    ConfirmClick();
}

}  // namespace mortwake
