/*
 * Turns a server base score and a stored local score into a tier and uses it to pick the store
 * offer for an occasion. Most lookups find a table row by key and occasion with GetPushConfig,
 * then GetNomalStore takes the store row for the tier or the default. GetRandomPush instead picks
 * its row by stage and draws among that row's offers, without using the tier. The table loads on
 * first need, and a null result means there is no offer to push.
 */
#include "menu/store/user_score.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/data_change.h"
#include "data/items/item_base_data_manage.h"
#include "data/player/player_data_system.h"
#include "data/stages/stage_data_system.h"
#include "data/store/store_data_system.h"
#include "data/weapon/weapon_data_system.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/platform/preferences.h"
#include "sdk/publisher/krv_sdk.h"

namespace mortwake {
DESCRIBE_ENUM(UserScoreType, MoneyLack, DebrisLack, MissionFailed, Random, MissionSuccess);
DESCRIBE(UserScoreConfig, void, FIELDS(type, inputItemID, defaultStoreID, storeID), METHODS());

namespace {

// Upper bounds of tiers 0 to 5, each included; they must stay ascending for the binary search in
// GetUserRatingState.
constexpr std::array<int, 6> kTierBounds{50, 200, 400, 500, 600, 800};

}  // namespace

std::vector<int> UserScoreConfig::StoreIds() const {
    return DataChange::StringToIntArray(storeID, ',');
}

const std::vector<std::shared_ptr<UserScoreConfig>>& UserScore::Configs() {
    // Read on first use rather than at construction: the rating itself needs no table.
    if (!loaded_) {
        // Set before parsing, so the table is not read again even if it comes back empty.
        loaded_ = true;
        configs_ = DataChange::ParseXmlData<UserScoreConfig>("UserScoreConfig", "UserScoreConfigs", "UserScoreConfig");
    }
    return configs_;
}

const UserScoreConfig* UserScore::GetPushConfig(int itemId, UserScoreType type) {
    for (const auto& config : Configs()) {
        // configs_ keeps ownership, so the pointer must not outlive this UserScore.
        if (config->inputItemID == itemId && config->type == type) return config.get();
    }
    return nullptr;
}

StoreData* UserScore::GetNomalStore(const UserScoreConfig* config) {
    if (!config) return nullptr;
    std::vector<int> ids = config->StoreIds();
    size_t tier = static_cast<size_t>(GetUserRatingState());
    // The size check sends tiers beyond a short list to the default: with four ids, tier 3 takes
    // the last and tier 4 the default. An id without a store row does not fall back to the
    // default.
    if (userRatingSystemAvailable && tier < ids.size()) return StoreDataSystem::GetData(ids.at(tier));
    return StoreDataSystem::GetData(config->defaultStoreID);
}

StoreData* UserScore::GetLackPushStore(int consumeType) {
    return GetNomalStore(GetPushConfig(consumeType, UserScoreType::MoneyLack));
}

StoreData* UserScore::GetDebrisLackStore(int debrisID) {
    return GetNomalStore(GetPushConfig(debrisID, UserScoreType::DebrisLack));
}

StoreData* UserScore::GetMissionSuccess(int passID) {
    return GetNomalStore(GetPushConfig(passID, UserScoreType::MissionSuccess));
}

StoreData* UserScore::GetMissionFailedStore() {
    WeaponBaseData* strongest = WeaponDataSystem::GetMaxFightPowerGun();
    if (!strongest) return nullptr;
    return GetNomalStore(GetPushConfig(static_cast<int>(strongest->weaponType), UserScoreType::MissionFailed));
}

StoreData* UserScore::GetRandomPush() {
    int reached = PlayerDataSystem::Player().passStageID;
    const UserScoreConfig* row = nullptr;
    for (const auto& config : Configs()) {
        // The threshold must lie below the stage: with rows at 0, 10 and 20 and stage 20 reached,
        // the row at 10 wins.
        if (config->type != UserScoreType::Random || config->inputItemID < 0 || config->inputItemID >= reached)
            continue;
        if (!row || config->inputItemID >= row->inputItemID) row = config.get();
    }
    if (!row) return nullptr;
    int limit = std::max(StageDataSystem::GetPassChapter(), WeaponDataSystem::GetMaxTLevel());
    // One gun below the limit rejects the whole offer: at limit 4 a minimum of 3 is out and 4
    // stays. Offers without guns pass.
    auto belowLimit = [limit](const StoreData* offer) {
        for (int id : offer->rewardID) {
            ItemBaseData* item = ItemBaseDataManage::GetData(id);
            if (!item || item->itemBaseType != ItemBaseType::Weapon) continue;
            if (WeaponBaseData* gun = WeaponDataSystem::GetData(id); gun && gun->chapterLimitedMin < limit) return true;
        }
        return false;
    };
    std::vector<StoreData*> candidates;
    for (int id : row->StoreIds()) {
        StoreData* offer = StoreDataSystem::GetData(id);
        if (offer && !belowLimit(offer)) candidates.push_back(offer);
    }
    if (candidates.empty()) return nullptr;
    return candidates.at(static_cast<size_t>(Random::Shared().Range(0, static_cast<int>(candidates.size()))));
}

UserScore::UserScore() {
    std::string value = KRVSDK::GetServerParamS(kServerKey, kServerDefault);
    log::Info("用户评级系统 -- {}", value);
    std::vector<std::string> parts = text::Split(value, "_");
    // The value is a switch and a base joined by an underscore: "0_590" turns the tiers off and
    // sets the base to 590.
    userRatingSystemAvailable = !parts.empty() && parts.front() == "1";
    if (parts.size() > 1) userBaseScore = text::ParseInt(parts.at(1)).value_or(kDefaultBase);
    if (Preferences* preferences = Preferences::Current()) userRoteScore = preferences->GetInt(kScoreKey, 0);
}

void UserScore::SetUserRatingScore(int score) {
    userRoteScore += score;
    if (Preferences* preferences = Preferences::Current()) preferences->SetInt(kScoreKey, userRoteScore);
}

int UserScore::GetTotalUserRatingScore() const {
    // Only the total is clamped, not the local score: with base 590 and local -700, adding 50
    // still gives 0.
    return std::max(userBaseScore + userRoteScore, 0);
}

int UserScore::GetUserRatingState() const {
    int total = GetTotalUserRatingScore();
    // Finds the first bound not below the total: 50 gives 0, 51 gives 1, and 801 runs past the end
    // and gives 6.
    auto above = std::lower_bound(kTierBounds.begin(), kTierBounds.end(), total);
    return static_cast<int>(above - kTierBounds.begin());
}

}  // namespace mortwake
