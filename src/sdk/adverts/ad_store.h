#pragma once
// The advert module's own small store and its day counters.

#include <filesystem>
#include <map>
#include <string>

#include "sdk/adverts/ad_types.h"

namespace mortwake {

/// The advert module's key-value store: texts in memory, written whole as one JSON object to "__sdk_ads.conf"
/// in the native private folder "configs" (the save folder without one). Writes are throttled to one a second,
/// with a 30 s autosave and an unthrottled flush when the program exits.
class DataHelper {
public:
    static constexpr const char* kFileName = "__sdk_ads.conf";
    static constexpr double kMinSecondsBetweenWrites = 1.0;
    static constexpr int64_t kAutosaveMilliseconds = 30'000;

    /// Reads the file, drops the keys of the last day when the day changed, and arms the autosave.
    static void Load();
    /// Writes the map unless the last write was less than a second ago.
    static void Save();
    /// Writes the map now.
    static void Flush();

    static int GetInt(const std::string& key, int defaultValue);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static void SetString(const std::string& key, const std::string& value);
    static std::map<std::string, std::string>& GetMap();
    static std::filesystem::path SaverPath();
};

/// The module's daily play counters; their keys carry the local date, so a new day starts them at 0.
class AdCounters {
public:
    static std::string GetDayKey();  ///< "yyyy-MM-dd", taken at each call
    static std::string GetUniqueKey(const AdDetail& unit);
    static int GetPushItemAlreadyPlayTimesToday(const AdDetail& unit);
    static bool IsPushItemHasPlayTimeToday(const AdDetail& unit);
    static void AddPushItemAlreadyPlayTimesToday(const AdDetail& unit);
    static int GetAdPlayedTimesToDayAtPosition(int position);
    static void AddAdPlayedTimesToDayAtPosition(int position);
};

}  // namespace mortwake
