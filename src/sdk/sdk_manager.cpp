/*
 * Keeps the plays left at each rewarded advert position in the preferences and reports success for
 * every advert at once. ShowADS takes a play off, GetADSNum reads the count and DailyRefresh
 * refills it, all through the key AdvertKey builds. Without a preferences store nothing is saved
 * and the count reads as the daily number.
 */
#include "sdk/sdk_manager.h"

#include "engine/core/log.h"

#include <algorithm>

#include "engine/platform/preferences.h"

namespace mortwake {

DESCRIBE(SDKManager, Component, FIELDS(isTest));

namespace {
/// The rewarded positions, most negative first; a day's reset walks them.
constexpr int kFirstRewardedPos = -30;
}  // namespace

std::string SDKManager::AdvertKey(int pos) {
    return fmt::format("ADSNUM{}", pos);
}

void SDKManager::InitSDK() {
    if (inited_) return;
    inited_ = true;
    log::Info("publisher services: offline build, adverts succeed at once");
}

void SDKManager::ShowADS(int pos, Action<bool> callback) {
    if (pos < 0) {
        // A position with no stored count reads as 5, so its first play stores 4; the max holds
        // the count at 0.
        Preferences* store = Preferences::Current();
        if (store) store->SetInt(AdvertKey(pos), std::max(0, GetADSNum(pos) - 1));
    }
    if (callback) callback(true);
}

int SDKManager::GetADSNum(int pos) const {
    Preferences* store = Preferences::Current();
    return store ? store->GetInt(AdvertKey(pos), kDailyAdverts) : kDailyAdverts;
}

void SDKManager::DailyRefresh() {
    Preferences* store = Preferences::Current();
    if (!store) return;
    // Covers -30 to -1; a rewarded position below -30 would keep its old count.
    for (int pos = kFirstRewardedPos; pos < 0; ++pos) store->SetInt(AdvertKey(pos), kDailyAdverts);
}

void SDKManager::ConsumLog(int isBuy, int num, int type, int itemFor, int path) {
    log::Info("spending: bought {} amount {} currency {} for {} path {}", isBuy, num, type, itemFor, path);
}

std::string SDKManager::GetSeverString(std::string_view key, std::string_view def) const {
    (void)key;
    return std::string(def);
}

}  // namespace mortwake
