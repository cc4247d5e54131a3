#pragma once
// The advert module's kinds, answers and records.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/json.h"

namespace mortwake {

/// The kind of an advert unit and of an advert pool; crosses to the native side as its number.
enum class AdType {
    Null = -1,
    AD = 0,  ///< interstitial
    Video = 1,
    Banner = 2,
    ScreenVideo = 3,
    NativeModel = 4,
    NatveRendering = 5,
    OpenScreen = 6,
    InformationFlow = 7,
    FloatIcon = 8,
};
constexpr int kAdTypeFirst = 0;
constexpr int kAdTypeLast = 8;

/// The immediate answer of a show request.
enum class AdStatus {
    VIP = 0,
    NO_ADVANCE = 1,
    RATE_SKIP = 2,
    NO_CONFIG = 3,
    NO_READY = 4,
    ERROR = 5,
    PLAYING = 6,
    PALY_TIMES_LIMIT = 7,
    READY = 8,
};

/// The member name, as logs and store keys write it ("Video"); "Null" for unknown numbers.
std::string AdTypeName(AdType type);
/// A number read from data: a known member, else Null.
AdType AdTypeFromNumber(int64_t number);

/// The settings of one advert position: chance and daily limit of its interstitials.
struct AdCoverParam {
    int position = 0;
    int mPushRate = 0;          ///< percent
    int maxPlayTimeOneDay = 0;  ///< refused once plays today are greater than this

    /// Nothing when "site" is not a whole number.
    static std::optional<AdCoverParam> Parse(const Json& object);
    std::string ToString() const;
};

/// One advert unit of one network. There is one object per unit for the process; lists compare by identity.
struct AdDetail {
    std::string mAdPlat;  ///< network name
    float mAdUnitECPM = 0;
    int mAdUnitLimit = 0;  ///< plays per day
    AdType mAdUnitType = AdType::Null;
    std::string mAdAppID;
    std::string mAdAppKey;
    std::string mAdUnitID;
    bool bottom = false;
    std::optional<std::string> bgColor;
    std::optional<std::string> offsetX;
    std::optional<std::string> offsetY;

    /// The "revert" object that travels with the unit to the native side and back in its events.
    Json ToJson(AdType poolType) const;
    std::string ToString() const;
};

using AdUnit = std::shared_ptr<AdDetail>;

}  // namespace mortwake
