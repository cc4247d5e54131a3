#pragma once
// One promoted game of the publisher's promotion service.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace mortwake {

/// One promoted game, as the promotion class describes it.
struct GameShowData {
    int id = 0;
    std::string title;
    std::string icon;
    std::string description;
    std::string downloadUrl;
    std::string img;
    std::string banner;
    bool isHorizontal = false;
    std::string logoFilePath;
    std::string packageName;

    /// Nothing when "id" is missing or no number; text fields default to "".
    static std::optional<GameShowData> Parse(const Json& object);
    /// Every object element of a JSON array text that parses; nothing for "" or a text that is no array.
    static std::optional<std::vector<GameShowData>> ParseList(const std::string& data);
    /// Reports a click on it at `position`.
    void Click(int position) const;
};

}  // namespace mortwake
