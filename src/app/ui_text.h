#pragma once

#include <string>
#include <string_view>

#include "app/game_message_type.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Label;

/// A localised label: keeps its key, an optional head and tail key and one format argument, and redraws whenever
/// the language changes while it is enabled.
class UIText : public Component, public IMessageHandler {
public:
    /// The label that shows the text; the one on this object unless set.
    Ref<Label> textTemp;
    std::string key;
    std::string headStr;  ///< Key of a text put before the main text.
    std::string lastStr;  ///< Key of a text put after it.
    /// Replaces "{0}" in the shown text; kept when the key changes through SetText.
    std::string formatStr;

    /// What the label shows now.
    std::string Text();
    /// Sets key, tail and head (in that order) and redraws; the format argument stays.
    void SetText(std::string_view _key, std::string_view _last = {}, std::string_view _head = {});
    /// Sets the key and the format argument, empties head and tail, and redraws.
    void SetFormat(std::string_view _key, std::string_view format);
    void SetColor(const Color& colour);
    void SetSize(float fontSize);
    /// Redraws.
    void Show();
    void HandleMessage(GameMessageType type) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Label* TextLabel();
};

}  // namespace mortwake
