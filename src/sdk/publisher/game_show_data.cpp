/*
 * Turns the promotion service's JSON into records and reports clicks on them through the facade's
 * push service. ParseList walks an array text and hands its objects to Parse, which rejects a
 * record only for its id.
 */
#include "sdk/publisher/game_show_data.h"

#include "engine/core/text.h"
#include "sdk/adverts/ad_json.h"
#include "sdk/publisher/krv_sdk.h"

namespace mortwake {

std::optional<GameShowData> GameShowData::Parse(const Json& object) {
    std::optional<int> id =
        object.IsObject() && object.Contains("id") ? text::ParseInt(AdJson::OptString(object, "id", "")) : std::nullopt;
    if (!id) return std::nullopt;
    GameShowData data;
    data.id = *id;
    data.title = AdJson::OptString(object, "title", "");
    data.icon = AdJson::OptString(object, "icon", "");
    data.description = AdJson::OptString(object, "description", "");
    data.downloadUrl = AdJson::OptString(object, "download_link", "");
    data.img = AdJson::OptString(object, "img", "");
    data.banner = AdJson::OptString(object, "banner", "");
    // Only a screen of 1 means horizontal; a missing value counts as 0 and gives false.
    data.isHorizontal = AdJson::OptInt(object, "screen", 0) == 1;
    data.packageName = AdJson::OptString(object, "url_scheme", "");
    return data;
}

std::optional<std::vector<GameShowData>> GameShowData::ParseList(const std::string& data) {
    if (data.empty()) return std::nullopt;
    std::optional<Json> json = Json::Parse(data);
    if (!json || !json->IsArray()) return std::nullopt;
    // An array without a usable element gives an empty list, not nullopt, so a caller can tell it
    // from an unreadable text.
    std::vector<GameShowData> list;
    for (const Json& element : json->Elements()) {
        if (!element.IsObject()) continue;
        if (auto item = Parse(element)) list.push_back(*item);
    }
    return list;
}

void GameShowData::Click(int position) const {
    KRVSDK::push().CallPushEvent(*this, position);
}

}  // namespace mortwake
