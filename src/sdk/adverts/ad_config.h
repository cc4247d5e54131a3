#pragma once
// Fetching and parsing the advert configuration.

#include <string>

#include "engine/core/json.h"

namespace mortwake {

/// Asks the native side for the advert configuration, falls back to the last good answer and to the native
/// default, retries every 30 s while it has nothing (three requests at most), and parses it into the pools.
class AdConfig {
public:
    static constexpr const char* kCacheKey = "ad_config_cache_pre";
    static constexpr int64_t kRetryMilliseconds = 30'000;
    static constexpr int kMaxRequests = 3;
    static constexpr size_t kRecordFields = 7;

    static void LoadADConfig();
    /// The native side's answer; also what tests feed in.
    static void OnAnswer(const std::string& text);
    /// Parses a configuration object whose "status" is 1 and starts loading.
    static void ParseADConfig(const Json& config);
    static int RequestCount();
};

}  // namespace mortwake
