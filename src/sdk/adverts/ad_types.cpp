/*
 * Converts advert kinds, position settings and unit records between typed values and the texts,
 * numbers and JSON used in logs, store keys and native calls. Numbers and texts from outside are
 * checked here, so an unknown kind becomes Null and a position without a number yields no record.
 */
#include "sdk/adverts/ad_types.h"

#include <array>

#include "engine/core/text.h"
#include "sdk/adverts/ad_json.h"

namespace mortwake {
namespace {

// Indexed by the AdType number, so the order must follow the enum. The spellings also go into the
// keys of waiting callbacks.
constexpr std::array<const char*, 9> kAdTypeNames{"AD",          "Video",           "Banner",
                                                  "ScreenVideo", "NativeModel",     "NatveRendering",
                                                  "OpenScreen",  "InformationFlow", "FloatIcon"};

}  // namespace

std::string AdTypeName(AdType type) {
    int index = static_cast<int>(type);
    if (index < kAdTypeFirst || index > kAdTypeLast) return "Null";
    return kAdTypeNames.at(static_cast<size_t>(index));
}

AdType AdTypeFromNumber(int64_t number) {
    // Compared before the cast while still 64 bits wide: 4294967297 would otherwise narrow to 1
    // and pass as Video.
    if (number < kAdTypeFirst || number > kAdTypeLast) return AdType::Null;
    return static_cast<AdType>(number);
}

std::optional<AdCoverParam> AdCoverParam::Parse(const Json& object) {
    std::optional<int> site = text::ParseInt(AdJson::OptString(object, "site", ""));
    if (!site) return std::nullopt;
    AdCoverParam param;
    param.position = *site;
    // A missing rate of 0 refuses every interstitial draw, which starts at 1.
    param.mPushRate = AdJson::OptInt(object, "rate", 0);
    param.maxPlayTimeOneDay = AdJson::OptInt(object, "limit", 0);
    return param;
}

std::string AdCoverParam::ToString() const {
    return text::Format("位置[{0}] 概率[{1}] 日限定次数[{2}] ", position, mPushRate, maxPlayTimeOneDay);
}

Json AdDetail::ToJson(AdType poolType) const {
    Json revert = Json::MakeObject();
    revert.Set("channel", mAdPlat);
    revert.Set("ecpm", mAdUnitECPM);
    revert.Set("limit", mAdUnitLimit);
    revert.Set("unitType", static_cast<int>(mAdUnitType));
    revert.Set("appId", mAdAppID);
    revert.Set("appKey", mAdAppKey);
    revert.Set("unit", mAdUnitID);
    // The pool travels beside the unit's own kind because the play result is looked up by pool.
    revert.Set("pool", static_cast<int>(poolType));
    return revert;
}

std::string AdDetail::ToString() const {
    return text::Format("广告平台[{0}] 广告类型[{1}] 广告ID[{2}] 广告单元[{3}] 日上限[{4}] ECPM[{5}] ", mAdPlat,
                        AdTypeName(mAdUnitType), mAdAppID, mAdUnitID, mAdUnitLimit, mAdUnitECPM);
}

}  // namespace mortwake
