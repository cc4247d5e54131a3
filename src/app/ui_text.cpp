/*
 * Builds a label's text from translated keys. The key setters store their parts and then run Show,
 * which rebuilds the whole string from the stored fields, so the label's old text is never read
 * back. While the component is enabled it is registered on the message bus, where a Translate
 * message leads to the same redraw.
 */
#include "app/ui_text.h"

#include "app/global_message.h"
#include "app/language_manager.h"
#include "engine/core/text.h"
#include "engine/ui/label.h"

namespace mortwake {

DESCRIBE(UIText, Component, FIELDS(textTemp, key, headStr, lastStr, formatStr), METHODS(SetFormat, Show));

// Looks the label up on first need and keeps it; null when the object has none, which the callers
// check for.
Label* UIText::TextLabel() {
    if (!textTemp) textTemp = Ref<Label>(GetComponent<Label>());
    return textTemp.TryGet();
}

std::string UIText::Text() {
    Label* label = TextLabel();
    return label ? label->text : std::string();
}

void UIText::SetText(std::string_view _key, std::string_view _last, std::string_view _head) {
    headStr = _head;
    lastStr = _last;
    key = _key;
    Show();
}

void UIText::SetFormat(std::string_view _key, std::string_view format) {
    key = _key;
    formatStr = format;
    headStr.clear();
    lastStr.clear();
    Show();
}

void UIText::SetColor(const Color& colour) {
    if (Label* label = TextLabel()) label->color = colour;
}

void UIText::SetSize(float fontSize) {
    if (Label* label = TextLabel()) label->style.size = fontSize;
}

void UIText::Show() {
    Label* label = TextLabel();
    if (!label) {
        log::Error("UIText on {} has no label", Owner().Path());
        return;
    }
    // Empty head and tail keys skip the translation, so they add nothing.
    std::string head = headStr.empty() ? std::string() : LanguageManager::Translate(headStr);
    std::string tail = lastStr.empty() ? std::string() : LanguageManager::Translate(lastStr);
    std::string shown = head + LanguageManager::Translate(key) + tail;
    // Formatting comes after joining, so a "{0}" in the head or tail is filled too: "Lv {0}" with
    // "5" shows "Lv 5".
    if (!formatStr.empty()) shown = text::FormatTexts(shown, &formatStr, 1);
    label->text = std::move(shown);
}

void UIText::HandleMessage(GameMessageType type) {
    if (type == GameMessageType::Translate) Show();
}

void UIText::OnEnable() {
    // Redraws first because a language change sent while this was disabled did not reach it.
    Show();
    if (GlobalMessage* bus = Bus()) bus->RegisterMessageHandler(*this);
}

void UIText::OnDisable() {
    if (GlobalMessage* bus = Bus()) bus->RemoveMessageHandler(*this);
}

}  // namespace mortwake
