/*
 * Keeps the advert module's text values in one in-memory map, backed by a JSON file, and counts
 * plays per day on top of it. The first GetMap loads the file, drops the counters of the last
 * recorded day if the day has changed, and starts the autosave timer. Setters change the map at
 * once and then call Save, which may skip the disk write; the timer, a later setter or Flush at
 * exit catches up. AdCounters puts the day into its keys, so a new day starts from zero without a
 * reset.
 */
#include "sdk/adverts/ad_store.h"

#include <optional>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "engine/platform/bridge.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/scene/time.h"
#include "sdk/adverts/ad_handler.h"
#include "sdk/adverts/ad_json.h"

namespace mortwake {
namespace {

constexpr const char* kLastDayKey = "ads__last_day";

struct Store {
    // Empty until the first load, which is how GetMap and Flush tell an unloaded store from one
    // with no values.
    std::optional<std::map<std::string, std::string>> map;
    std::optional<std::filesystem::path> path;
    double lastSaveTime = 0;
    bool exitHooked = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

// A missing activity or an exception from the bridge both end in the save folder, so a path is
// still returned.
std::filesystem::path PrivateFolder() {
    try {
        if (auto activity = Bridge::Activity()) {
            std::vector<BridgeValue> arguments{std::string("configs"), int32_t{0}};
            return Bridge::AsString(activity->Call("getDir", arguments));
        }
        log::Debug("advert store: no native activity; using the save folder");
    } catch (const std::exception& error) {
        log::Debug("advert store: {}; using the save folder", error.what());
    }
    return Files::SaveFolder();
}

// Each wait fires once, so the handler arms the next one itself; without that call autosaving
// would stop after the first round.
void ArmAutosave() {
    GHandler::WaitForMillSeconds(DataHelper::kAutosaveMilliseconds, [] {
        DataHelper::Save();
        ArmAutosave();
    });
}

void Write() {
    Json object = Json::MakeObject();
    for (const auto& [key, value] : DataHelper::GetMap()) object.Set(key, value);
    std::string error;
    // The whole map is written each time, so after a failed write, which is only logged, the next
    // successful one still carries every value.
    if (!Files::Replace(DataHelper::SaverPath(), object.Dump(), &error)) log::Debug("advert store: {}", error);
}

}  // namespace

std::filesystem::path DataHelper::SaverPath() {
    Store& store = TheStore();
    // Chosen once and remembered, so reads and writes use the same file even if the activity
    // becomes unavailable later.
    if (!store.path) {
        std::filesystem::path folder = PrivateFolder();
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        store.path = folder / kFileName;
    }
    return *store.path;
}

void DataHelper::Load() {
    Store& store = TheStore();
    store.map.emplace();
    if (!store.exitHooked) {
        store.exitHooked = true;
        // Several writes land in one frame of a play; quitting within the throttle must not lose them.
        Application::Exiting().Add(Action<>::Static([] { Flush(); }));
    }
    Preferences* preferences = Preferences::Current();
    std::string lastDay = preferences ? preferences->GetText(kLastDayKey) : "";
    std::string today = AdCounters::GetDayKey();
    // With no recorded day, as on a first run, nothing counts as old and every key is kept.
    bool newDay = !lastDay.empty() && lastDay != today;

    std::string error;
    std::optional<std::string> text = Files::Read(SaverPath(), &error);
    if (!text && std::filesystem::exists(SaverPath())) {
        log::Debug("e: {}", error);
        return;
    }
    if (text && !text->empty()) {
        if (std::optional<Json> json = Json::Parse(*text); json && json->IsObject()) {
            for (const auto& [key, value] : json->Members()) {
                // Searches the whole key because unit counters carry the day at the front and
                // position counters at the end. Keys without the last recorded day are kept.
                if (newDay && key.find(lastDay) != std::string::npos) {
                    log::Debug("skip: {}", key);
                    continue;
                }
                (*store.map)[key] = AdJson::TextOf(value);
            }
        }
    }
    // Comes after the filtering, which needed the previous day.
    if (preferences) preferences->SetText(kLastDayKey, today);
    ArmAutosave();
}

void DataHelper::Save() {
    Store& store = TheStore();
    double now = Time::RealNow();
    // A skipped write loses nothing in memory: the change stays in the map for the next write.
    if (now - store.lastSaveTime < kMinSecondsBetweenWrites) return;
    // Set before writing, so a failed attempt also waits out the interval.
    store.lastSaveTime = now;
    Write();
}

void DataHelper::Flush() {
    // Write would load the store through GetMap, so an exit without any use of the store stops
    // here.
    if (!TheStore().map) return;
    TheStore().lastSaveTime = Time::RealNow();
    Write();
}

// Hands out the live map: a change made directly through it reaches the disk only with a later
// write.
std::map<std::string, std::string>& DataHelper::GetMap() {
    Store& store = TheStore();
    if (!store.map) Load();
    if (!store.map) store.map.emplace();
    return *store.map;
}

int DataHelper::GetInt(const std::string& key, int defaultValue) {
    auto& map = GetMap();
    auto found = map.find(key);
    if (found == map.end()) return defaultValue;
    // The default covers a missing key only; a stored text that isn't a number gives 0.
    return text::ParseInt(found->second).value_or(0);
}

void DataHelper::SetInt(const std::string& key, int value) {
    GetMap()[key] = std::to_string(value);
    Save();
}

std::string DataHelper::GetString(const std::string& key, const std::string& defaultValue) {
    auto& map = GetMap();
    auto found = map.find(key);
    return found == map.end() ? defaultValue : found->second;
}

void DataHelper::SetString(const std::string& key, const std::string& value) {
    GetMap()[key] = value;
    Save();
}

std::string AdCounters::GetDayKey() {
    return Clock::Now().Format("yyyy-MM-dd");
}

// The advert platform isn't part of the key, so units that agree in type, app id and unit id share
// one count.
std::string AdCounters::GetUniqueKey(const AdDetail& unit) {
    return GetDayKey() + "_pushitem_" + AdTypeName(unit.mAdUnitType) + "_" + unit.mAdAppID + "_" + unit.mAdUnitID;
}

int AdCounters::GetPushItemAlreadyPlayTimesToday(const AdDetail& unit) {
    return DataHelper::GetInt(GetUniqueKey(unit), 0);
}

bool AdCounters::IsPushItemHasPlayTimeToday(const AdDetail& unit) {
    // With a limit of 3, counts 0 to 2 allow a play and 3 doesn't; a limit of 0 allows none.
    return GetPushItemAlreadyPlayTimesToday(unit) < unit.mAdUnitLimit;
}

void AdCounters::AddPushItemAlreadyPlayTimesToday(const AdDetail& unit) {
    int played = GetPushItemAlreadyPlayTimesToday(unit);
    DataHelper::SetInt(GetUniqueKey(unit), played + 1);
}

int AdCounters::GetAdPlayedTimesToDayAtPosition(int position) {
    return DataHelper::GetInt("position_" + std::to_string(position) + "_" + GetDayKey(), 0);
}

void AdCounters::AddAdPlayedTimesToDayAtPosition(int position) {
    int played = GetAdPlayedTimesToDayAtPosition(position);
    // This key must be built exactly as in the getter above, or the count would never rise past 1.
    DataHelper::SetInt("position_" + std::to_string(position) + "_" + GetDayKey(), played + 1);
}

}  // namespace mortwake
