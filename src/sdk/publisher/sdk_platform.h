#pragma once
// Where the publisher's services come from in this run.

#include <cstdint>
#include <string>

namespace mortwake {

/// The run-time platform switches of the publisher SDK, separate from any editor switch of the game: in the
/// editor every service answers fixed values; otherwise the native classes below are called, and a missing class
/// leaves each service on its fallback answers. Set before the first use; the services cache their choice.
class SdkPlatform {
public:
    static constexpr const char* kAccountClass = "mortwake.publisher.Account";
    static constexpr const char* kLogClass = "mortwake.publisher.Log";
    static constexpr const char* kPromotionClass = "mortwake.publisher.Promotion";
    static constexpr const char* kAnalyticsClass = "mortwake.publisher.Analytics";
    static constexpr const char* kAdvertClass = "mortwake.publisher.Adverts";

    static bool InEditor();
    static void SetInEditor(bool inEditor);

    /// The local date-time in ticks of 100 ns since year 1, moved on by one when the clock has not moved since the
    /// last call, so that receiver names made from it never repeat.
    static int64_t UniqueTicks();
    /// `prefix` followed by UniqueTicks in decimal.
    static std::string ReceiverName(const std::string& prefix);
};

}  // namespace mortwake
