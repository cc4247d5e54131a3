/*
 * Picks a stage's reward for one chapter and books it in the preference store. SetRewardInit has
 * to run first, since Save books the current ids and counts that it fills; the activity system
 * later reads the same keys and pays them out.
 */
#include "data/activity/periodic_activity_data.h"

#include <algorithm>

#include "data/data_change.h"
#include "data/recorder_keys.h"
#include "engine/core/describe.h"
#include "engine/platform/preferences.h"

namespace mortwake {

DESCRIBE_ENUM(PeriodicActivityType, KillEnemy, HeadShot, KillEliteAndBoss);
DESCRIBE(PeriodicActivityData, void, FIELDS(periodicActivityType, stage, killNeed, rewardType, rewardCount));
DESCRIBE(PeriodicActivityRewardConfig, void, FIELDS(id, rewardType, rewardCount));

void PeriodicActivityData::SetRewardInit(int chapter) {
    // A chapter past the table takes the last entry: 9 with 7 entries gives 7, which is index 6.
    // Zero or less leaves both current lists empty.
    int c = std::min(chapter, static_cast<int>(rewardType.size()));
    curRewardType.clear();
    curRewardCount.clear();
    if (c < 1) return;
    curRewardType = DataChange::StringToIntArray(rewardType[c - 1], '_');
    if (c <= static_cast<int>(rewardCount.size()))
        curRewardCount = DataChange::StringToIntArray(rewardCount[c - 1], '_');
}

void PeriodicActivityData::Save() const {
    Preferences* store = Preferences::Current();
    if (!store) return;
    // Ids and counts are paired by position up to the shorter list. Counts add to what is booked:
    // 50 stored and 20 here make 70.
    for (size_t i = 0; i < curRewardType.size() && i < curRewardCount.size(); ++i) {
        std::string key = fmt::format("{}{}", PlayerRecorderKey::ACTIVITY_REWARDCOUNT, curRewardType[i]);
        store->SetInt(key, store->GetInt(key, 0) + curRewardCount[i]);
    }
    // "NAME" lists every booked id once, so that stages with different rewards are all paid, not the last only.
    std::string booked = store->GetText(PlayerRecorderKey::ACTIVITY_REWARDTYPE_NAME, "Once");
    std::vector<int> ids;
    if (booked != "Once" && !booked.empty()) ids = DataChange::StringToIntArray(booked, '_');
    // A booked 101_205 with the ids 205 and 301 becomes 101_205_301.
    for (int id : curRewardType) {
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    std::string text;
    for (int id : ids) text += (text.empty() ? "" : "_") + std::to_string(id);
    store->SetText(PlayerRecorderKey::ACTIVITY_REWARDTYPE_NAME, text);
}

}  // namespace mortwake
