/*
 * Runs a ladder of sniper stages whose progress is wiped at the end of a timed window. The
 * constructor loads each rung's saved flags, draws its reward and finds the first rung not yet
 * passed. StartGame remembers that rung in curSniperActData_, which GetWavesEnemyLevel and
 * SettleGame then use, so it must come before them. A win marks the rung passed and its reward
 * claimable, and ReciveReward clears the claim. OnTick counts the window down and starts a new one
 * when it runs out.
 */
#include "menu/modes/sniper_activity.h"

#include <algorithm>

#include "app/time_manager.h"
#include "battle/constant.h"
#include "data/data_change.h"
#include "data/gear/equipment_data.h"
#include "data/gear/equipment_data_system.h"
#include "data/items/debris_system.h"
#include "data/items/item_base_data.h"
#include "data/items/item_base_data_manage.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "data/weapon/weapon_refit_data.h"
#include "data/weapon/weapon_refit_data_system.h"
#include "engine/core/clock.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/preferences.h"

namespace mortwake {

DESCRIBE(SniperActivityData, void, FIELDS(index, stageID, rewards, enemyWaves, priceType, priceNum));
DESCRIBE(SniperActivityRewardData, void, FIELDS(tID, rewardID, rewardCount, weight));

// ---- One rung ------------------------------------------------------------------------------------------------------

void SniperActivityData::Load() {
    Preferences* store = Preferences::Current();
    // The text holds two flags, passed and then claimable: "1_1" is won with the reward waiting,
    // "1_0" is won and collected, and "0_0" is the default for a rung never saved.
    const std::string text = store ? store->GetText(fmt::format("{}{}", kSaveKey, index), "0_0") : "0_0";
    const size_t split = text.find('_');
    isPass_ = text.substr(0, split) == "1";
    // Text without an underscore counts as not claimable.
    isCanGet_ = split != std::string::npos && text.substr(split + 1) == "1";
}

void SniperActivityData::Save() const {
    if (Preferences* store = Preferences::Current())
        store->SetText(fmt::format("{}{}", kSaveKey, index), fmt::format("{}_{}", isPass_ ? 1 : 0, isCanGet_ ? 1 : 0));
}

void SniperActivityData::Pass() {
    isPass_ = isCanGet_ = true;
    Save();
}

// Only the claim is cleared; the rung stays passed, so the ladder does not fall back to it.
void SniperActivityData::GetReward() {
    isCanGet_ = false;
    Save();
}

void SniperActivityData::Reset() {
    isPass_ = isCanGet_ = false;
    Save();
}

// ---- The ladder ----------------------------------------------------------------------------------------------------

SniperActivity::SniperActivity()
    : SniperActivity(DataChange::ParseXmlData<SniperActivityData>("SniperActivityData", "SniperActivityDatas",
                                                                  "SniperActivityData"),
                     DataChange::ParseXmlData<SniperActivityRewardData>(
                         "SniperActivityRewardData", "SniperActivityRewardDatas", "SniperActivityRewardData")) {}

// The reward draw below asks for the state of weapons, debris, gear and refits, so their data must
// be ready before the ladder is made.
SniperActivity::SniperActivity(std::vector<std::shared_ptr<SniperActivityData>> ladder,
                               std::vector<std::shared_ptr<SniperActivityRewardData>> rewards,
                               std::function<int(int)> random)
    : randomInt(std::move(random)),
      sniperDatas_(std::move(ladder)),
      sniperRewardDatas_(std::move(rewards)),
      random_(static_cast<uint64_t>(Clock::Now().Ticks())) {
    Preferences* store = Preferences::Current();
    std::optional<DateTime> saved;
    if (store && store->Has(kTimeKey)) {
        saved = DateTime::Parse(store->GetText(kTimeKey));
        if (!saved) log::Error("the sniper ladder's saved window start cannot be read; today starts a new one");
    }
    // A saved start is kept even if its window ran out while the game was closed. The countdown
    // then comes out at zero or less, and the first tick does the reset.
    if (saved) {
        recorderDayTime_ = *saved;
    } else {
        recorderDayTime_ = Now().Date();
        if (store) store->SetText(kTimeKey, recorderDayTime_.ToText());
    }
    // Save writes the two flags and not the reward, so the reward is drawn here and held in
    // memory; ResetAll leaves it as drawn.
    for (const auto& row : sniperDatas_) {
        row->Load();
        row->SetCurReard(GetRandomReward(ChapterEntry(row->rewards)));
    }
    // Needs the flags loaded above, since it looks for the first rung not passed.
    RefreshCurIndex();
    // What the first tick will say, for a pop-up shown before it.
    refreshTimeTick_ = kCycleSeconds - static_cast<int>(Now().SecondsSince(recorderDayTime_));
    if (TimeManager* clock = TimeManager::Instance()) clock->RegisterAction({this, &SniperActivity::OnTick});
}

SniperActivity::~SniperActivity() {
    // The tick holds a pointer to this object, so it has to be removed before the object goes.
    if (TimeManager* clock = TimeManager::Instance()) clock->RemoveAction({this, &SniperActivity::OnTick});
}

DateTime SniperActivity::Now() {
    TimeManager* clock = TimeManager::Instance();
    return clock ? clock->nowTime : Clock::Now();
}

// A range of zero or less gives 0 without asking either source.
int SniperActivity::RandomInt(int n) const {
    if (n <= 0) return 0;
    return randomInt ? randomInt(n) : random_.Range(0, n);
}

// Picks the value for the chapter reached, counting chapters from 1. With five entries, chapter 3
// takes entry 2, chapter 9 is held to entry 4, and chapter 0 takes entry 0. An empty list gives 0.
int SniperActivity::ChapterEntry(const std::vector<int>& values) {
    if (values.empty()) return 0;
    // The tables hold an entry for every chapter; a chapter past them keeps the last one.
    const size_t entry = static_cast<size_t>(std::max(0, StageDataSystem::GetPassChapter() - 1));
    return values.at(std::min(entry, values.size() - 1));
}

// Searches by the row's own index field, not by its place in the list.
SniperActivityData* SniperActivity::GetData(int index) {
    for (const auto& row : sniperDatas_)
        if (row->index == index) return row.get();
    return nullptr;
}

// Falls back to rung 1 when no row has the current index, and to an empty name when there is no
// stage either.
std::string SniperActivity::CurSniperName() {
    SniperActivityData* row = GetData(curIndex_);
    if (!row) row = GetData(1);
    const StageData* stage = row ? StageDataSystem::GetData(row->stageID) : nullptr;
    return stage ? stage->name : std::string();
}

std::string SniperActivity::TryWeaponName() const {
    return tryWeaponData_ ? tryWeaponData_->name : std::string();
}

// Keeps out of the draw what the player can no longer use: a weapon must still be locked, debris
// not full, gear at level 0 and a refit not unlocked. Other kinds of item are always allowed, and
// an unknown id never is.
bool SniperActivity::CheckRewardCanGet(int id) {
    ItemBaseData* item = ItemBaseDataManage::GetData(id);
    if (!item) return false;
    switch (item->itemBaseType) {
        case ItemBaseType::Weapon: {
            const WeaponBaseData* weapon = WeaponDataSystem::GetData(id);
            return weapon && weapon->saveData.state == WeaponDataState::Lock;
        }
        case ItemBaseType::Debris: return !DebrisSystem::CheckDebrisFull(id);
        case ItemBaseType::Equipment: {
            const EquipmentData* gear = EquipmentDataSystem::GetData(id);
            return gear && gear->saveData.level == 0;
        }
        case ItemBaseType::WeaponRefit: {
            const WeaponRefitData* refit = WeaponRefitDataSystem::GetData(id);
            return refit && !refit->IsUnlock();
        }
        default: return true;
    }
}

// The flag matters only when several rows share a tID: false stops at the first match, true goes
// on to the last.
const SniperActivityRewardData* SniperActivity::FindRewardTable(int tID, bool last) const {
    const SniperActivityRewardData* found = nullptr;
    for (const auto& table : sniperRewardDatas_) {
        if (table->tID != tID) continue;
        found = table.get();
        if (!last) break;
    }
    return found;
}

// Draws one reward by weight among those the player can still get. With weights 30, 50 and 20 and
// the second ruled out, the total is 50: a draw of 0 to 29 gives the first, and 30 to 49 gives the
// third.
std::string SniperActivity::GetRandomReward(int tID) {
    const SniperActivityRewardData* table = FindRewardTable(tID, false);
    if (!table) {
        log::Error("狙击奖励没有配");
        return {};
    }
    struct Candidate {
        std::string text;
        int weight;
    };
    std::vector<Candidate> candidates;
    int total = 0;
    // The shorter list sets the count, so an id without an amount is ignored; a missing weight
    // counts as 0.
    const size_t count = std::min(table->rewardID.size(), table->rewardCount.size());
    for (size_t i = 0; i < count; ++i) {
        if (!CheckRewardCanGet(table->rewardID[i])) continue;
        const int weight = i < table->weight.size() ? table->weight[i] : 0;
        candidates.push_back({DataChange::DataIntToString(table->rewardID[i], table->rewardCount[i]), weight});
        total += weight;
    }
    // A lone candidate wins whatever its weight, even 0.
    if (candidates.size() == 1) return candidates.front().text;
    const int drawn = total > 0 ? RandomInt(total) : 0;
    int sum = 0;
    for (const Candidate& candidate : candidates) {
        sum += candidate.weight;
        // The comparison is strict, so a weight of 0 is never drawn. If there are no candidates,
        // or several that all weigh 0, the loop finds nothing and the result is empty.
        if (sum > drawn) return candidate.text;
    }
    return {};
}

// Takes the first unpassed row in list order, so the table must list the rungs from the bottom up.
// MAX_INDEX stands when all are passed.
void SniperActivity::RefreshCurIndex() {
    curIndex_ = MAX_INDEX;
    for (const auto& row : sniperDatas_) {
        if (row->IsPass()) continue;
        curIndex_ = row->index;
        return;
    }
}

// The started rung's own levels come first: with two entries, wave 1 reads the rung's second, and
// wave 2 reads the default table's third. Outside both tables the level is 0.
int SniperActivity::GetWavesEnemyLevel(int waves) const {
    const auto& defaults = Constant::INFINITI_SNIPER_LEVEL;
    if (curSniperActData_ && waves >= 0 && waves < static_cast<int>(curSniperActData_->enemyWaves.size()))
        return curSniperActData_->enemyWaves.at(waves);
    // A rung with fewer waves than the battle asks for goes on with the default table.
    if (waves >= 0 && waves < static_cast<int>(defaults.size())) return defaults.at(waves);
    return 0;
}

bool SniperActivity::CheckIsCanGet(int index) {
    SniperActivityData* row = GetData(index);
    return row && row->IsCanGet();
}

bool SniperActivity::HasRewardGet() {
    return CheckIsCanGet(curIndex_ - 1);
}

void SniperActivity::SettleGame(bool isSuccess) {
    if (isSuccess && curSniperActData_) {
        // Pass has to come before RefreshCurIndex, which would otherwise stop at this same rung
        // again.
        curSniperActData_->Pass();
        RefreshCurIndex();
    }
    // Cleared after a loss too, so a second settle without a new StartGame passes nothing.
    curSniperActData_ = nullptr;
}

int SniperActivity::GetStartPrice() {
    SniperActivityData* row = GetData(curIndex_);
    return row ? ChapterEntry(row->priceNum) : 0;
}

int SniperActivity::GetStartPriceType() {
    SniperActivityData* row = GetData(curIndex_);
    return row ? ChapterEntry(row->priceType) : 0;
}

// Charges nothing itself; GetStartPrice and GetStartPriceType tell the cost. A result of 0 means
// there is no rung to play.
int SniperActivity::StartGame() {
    curSniperActData_ = GetData(curIndex_);
    return curSniperActData_ ? curSniperActData_->stageID : 0;
}

// Gives the whole table, including rewards the player can no longer get. Both outputs stay
// untouched when the rung or its table is not found.
void SniperActivity::GetRandomRewards(int index, std::vector<int>& rewardID, std::vector<int>& rewardCount) {
    SniperActivityData* row = GetData(index);
    if (!row) return;
    if (const SniperActivityRewardData* table = FindRewardTable(ChapterEntry(row->rewards), true)) {
        rewardID = table->rewardID;
        rewardCount = table->rewardCount;
    }
}

std::string SniperActivity::GetRewardData(int index, int chapter) {
    (void)chapter;  // the reward was drawn for the chapter reached when the ladder was made
    SniperActivityData* row = GetData(index);
    return row ? row->curRewards() : std::string();
}

// Hands nothing out; it only saves that the claim is used.
void SniperActivity::ReciveReward(int index) {
    if (SniperActivityData* row = GetData(index)) row->GetReward();
}

void SniperActivity::SetCallBack(Action<int> timeRefresh, Action<> refresh) {
    timeRefreshAction_ = std::move(timeRefresh);
    allRefreshAction_ = std::move(refresh);
}

void SniperActivity::OnTick() {
    refreshTimeTick_ = kCycleSeconds - static_cast<int>(Now().SecondsSince(recorderDayTime_));
    if (refreshTimeTick_ <= 0) {
        // The reset runs before the callback, so a page redrawing itself there already sees the
        // cleared ladder.
        ResetAll();
        allRefreshAction_();
    }
    timeRefreshAction_(refreshTimeTick_);
}

void SniperActivity::ResetAll() {
    // The new window starts from the current day, not from the old start plus one cycle, so
    // windows missed in between are skipped. The added second makes a reset at 23:59:59 count for
    // the day about to begin instead of the one ending.
    recorderDayTime_ = Now().AddSeconds(1).Date();
    if (Preferences* store = Preferences::Current()) store->SetText(kTimeKey, recorderDayTime_.ToText());
    // Reset clears the claim flag as well, so a reward not collected by now is lost.
    for (const auto& row : sniperDatas_) row->Reset();
    RefreshCurIndex();
}

}  // namespace mortwake
