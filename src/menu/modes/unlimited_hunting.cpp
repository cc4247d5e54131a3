/*
 * Keeps the state of the daily wave mode from price step to payout. SetChallengeData rebuilds the
 * stage row and clears the run, DoChallage arms one by drawing a reward, SetWaveSuccess adds alloy
 * as waves begin, SetSuccess pays once, and GetPassReward disarms. The non-empty reward text is
 * what marks a run as armed, so clearing it also blocks payment. The price step is kept in the
 * preferences, while the run itself lives in this object.
 */
#include "menu/modes/unlimited_hunting.h"

#include <algorithm>

#include "data/data_change.h"
#include "data/data_manager.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/items/debris_data.h"
#include "data/items/debris_system.h"
#include "data/items/item_base_data_manage.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/preferences.h"

namespace mortwake {

namespace {

/// The share of the stage's coins and DNA that a run through every wave earns: what the pop-up shows.
float FullRunShare() {
    // The 20 shares from 0.35 to 0.54 add up to about 8.9, so a stage showing 1000 coins is listed
    // with about 8900.
    return UnlimitedHunting::GetWaveRewardAddPre(UnlimitedHunting::kWaves - 1);
}

bool ScalesWithWaves(int itemID) {
    return itemID == static_cast<int>(ConsumeType::Coin) || itemID == static_cast<int>(ConsumeType::DNA);
}

}  // namespace

UnlimitedHunting::UnlimitedHunting() {
    SetChallengeData();
    const Preferences* store = Preferences::Current();
    // The clamp below keeps the stored number inside the enum: 7 becomes End and -1 becomes
    // Energy. Without a store the day starts at Energy.
    const int step = store ? store->GetInt(kConsumeKey, 0) : 0;
    challageConsumeType_ =
        static_cast<HuntingChallgeType>(std::clamp(step, 0, static_cast<int>(HuntingChallgeType::End)));
}

void UnlimitedHunting::SetChallengeData() {
    weaponAlloyRewardNum_ = 0;
    isSuccess_ = false;
    allPassReward_.clear();
    settled_ = false;
    const std::vector<StageData*> rows =
        StageDataSystem::ReturnSiftStageList(StageType::Special, StagePlayType::UNLIMITED_HUNTING);
    challengeData_ = rows.empty() ? nullptr : rows.front();
    StageData* challenge = challengeData_;
    const StageData* source = StageDataSystem::GetPassMaxStageData();
    if (challenge && source) {
        challenge->normalDropList = source->normalDropList;
        challenge->rewardType = source->rewardType;
        challenge->rewardNum = source->rewardNum;
        challenge->showRewardID = source->showRewardID;
        challenge->showRewardCount = source->showRewardCount;
        const float share = FullRunShare();
        // The counts were copied afresh above and the product reads the source's own, so repeated
        // rebuilds do not compound the share.
        for (size_t i = 0; i < challenge->showRewardID.size() && i < challenge->showRewardCount.size(); ++i) {
            if (!ScalesWithWaves(challenge->showRewardID[i])) continue;
            challenge->showRewardCount[i] = static_cast<int>(share * static_cast<float>(source->showRewardCount[i]));
        }
    }
    if (challenge) {
        challenge->saveData.clearState = StageState::Unclear;
        challenge->Save();
    } else {
        log::Error("the stage table has no unlimited hunting stage");
    }
    RunRefresh();
}

void UnlimitedHunting::DoChallage() {
    isSuccess_ = false;
    curWave_ = 0;
    settled_ = false;
    DataManager* hub = DataManager::Instance();
    // End is the last step and stays put, so the increment cannot leave the enum. A missing hub
    // counts as normal play, not as test mode.
    if (!(hub && hub->isTest) && challageConsumeType_ != HuntingChallgeType::End) {
        challageConsumeType_ = static_cast<HuntingChallgeType>(static_cast<int>(challageConsumeType_) + 1);
    }
    const std::vector<DebrisData*> stars = DebrisSystem::GetTypeList(DebrisType::WeaponStar);
    // An empty reward text leaves the run unarmed, so SetSuccess then pays nothing, the wave alloy
    // included.
    if (stars.empty()) {
        log::Error("no star-up debris to reward a won hunt with");
        allPassReward_.clear();
    } else {
        const DebrisData* drawn = stars.at(Random::Shared().Range(0, static_cast<int>(stars.size())));
        allPassReward_ = DataChange::DataIntToString(drawn->itemID, kAllPassCount);
    }
    SaveConsumeType();
    weaponAlloyRewardNum_ = 0;
    RunRefresh();
}

void UnlimitedHunting::SetWaveSuccess(int index) {
    curWave_ = index;
    // The table pays at waves 4, 9, 15 and 20, so reaching wave 9 gives 1 + 1 = 2 and the full run
    // 6. Each call adds, so a wave must be reported once.
    if (index >= 0 && index < kWaves) weaponAlloyRewardNum_ += weaponAlloy.at(index);
}

// Index 2 gives 0 + 0.35 + 0.36 = 0.71. An index past the last wave counts as the last, and a
// negative one gives 0.
float UnlimitedHunting::GetWaveRewardAddPre(int index) {
    float share = 0;
    for (int i = 0; i <= std::min(index, kWaves - 1); ++i) share += RewardAddPre.at(i);
    return share;
}

void UnlimitedHunting::SetSuccess(bool reslut) {
    // Paid once: a run whose announcement is still to come must not pay again at the next battle's end.
    if (allPassReward_.empty() || settled_) return;
    settled_ = true;
    isSuccess_ = reslut;
    if (curWave_ != 0) ConsumeDataSystem::AddData(ConsumeType::WeaponAlloy, weaponAlloyRewardNum_);
    if (reslut) ItemBaseDataManage::CollectData(allPassReward_);
}

void UnlimitedHunting::GetPassReward() {
    allPassReward_.clear();
}

void UnlimitedHunting::ResetChallageNum() {
    challageConsumeType_ = HuntingChallgeType::Energy;
    SaveConsumeType();
}

void UnlimitedHunting::ResiterRefresh(Action<> callback) {
    if (std::find(refresh_.begin(), refresh_.end(), callback) == refresh_.end())
        refresh_.push_back(std::move(callback));
}

void UnlimitedHunting::RemoveRefresh(const Action<>& callback) {
    if (auto found = std::find(refresh_.begin(), refresh_.end(), callback); found != refresh_.end())
        refresh_.erase(found);
}

void UnlimitedHunting::RunRefresh() {
    // By index over the live list: a callback may remove itself or another one.
    for (size_t i = 0; i < refresh_.size(); ++i) {
        // The copy stays alive while it runs, even if the callback erases its own entry or a new
        // one makes the vector reallocate.
        Action<> callback = refresh_[i];
        callback();
    }
}

void UnlimitedHunting::SaveConsumeType() const {
    if (Preferences* store = Preferences::Current()) store->SetInt(kConsumeKey, static_cast<int>(challageConsumeType_));
}

}  // namespace mortwake
