/*
 * Turns key presses, taps and inserted strings into one stored line of UTF-8 text and mirrors it
 * into a label. SetText, InsertText and DeleteBackward all end in Set, which re-encodes, limits
 * and compares before it stores and notifies. Focus and EndEdit flip the focus without redrawing.
 * OnFrame picks that up: it looks for presses elsewhere, then reads the keys, then calls Show.
 */
#include "engine/ui/input_field.h"

#include "engine/core/describe.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text.h"

namespace mortwake {

DESCRIBE(InputField, Selectable, FIELDS(textLabel, placeholder, characterLimit, onValueChanged, onEndEdit, text),
         METHODS(SetText, Focus, EndEdit));

namespace {

/// The text cut to `limit` characters (0: no limit), never inside a character.
std::string Limit(std::string text, int limit) {
    if (limit <= 0) return text;
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xc0) == 0x80) continue;  // a continuation byte
        // Counts lead bytes, so the cut falls just before the first character too many: "héllo"
        // with limit 2 stops at byte 3 and keeps "hé".
        if (count++ == limit) return text.substr(0, i);
    }
    return text;
}

}  // namespace

char InputField::TypedCharacter(Key key, bool shift) {
    if (key >= Key::A && key <= Key::Z) {
        // Relies on the letters, and below on the digits, being consecutive in Key: C with shift
        // is 'A' + 2.
        return static_cast<char>((shift ? 'A' : 'a') + (static_cast<int>(key) - static_cast<int>(Key::A)));
    }
    if (key >= Key::Alpha0 && key <= Key::Alpha9) {
        return static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(Key::Alpha0)));
    }
    switch (key) {
        case Key::Space: return ' ';
        case Key::Minus: return shift ? '_' : '-';
        case Key::Period: return '.';
        case Key::Comma: return ',';
        default: return 0;
    }
}

void InputField::Set(std::string wanted, bool notify) {
    // Invalid bytes would draw as replacement marks; store what will be drawn.
    std::string clean;
    for (char32_t code : RichText::DecodeUtf8(wanted)) {
        char bytes[4];
        int length = 0;
        if (code < 0x80) {
            bytes[length++] = static_cast<char>(code);
        } else if (code < 0x800) {
            bytes[length++] = static_cast<char>(0xc0 | (code >> 6));
            bytes[length++] = static_cast<char>(0x80 | (code & 0x3f));
        } else if (code < 0x10000) {
            // U+FFFD, which the decoder puts in place of an invalid byte, becomes ef bf bd here.
            bytes[length++] = static_cast<char>(0xe0 | (code >> 12));
            bytes[length++] = static_cast<char>(0x80 | ((code >> 6) & 0x3f));
            bytes[length++] = static_cast<char>(0x80 | (code & 0x3f));
        } else {
            bytes[length++] = static_cast<char>(0xf0 | (code >> 18));
            bytes[length++] = static_cast<char>(0x80 | ((code >> 12) & 0x3f));
            bytes[length++] = static_cast<char>(0x80 | ((code >> 6) & 0x3f));
            bytes[length++] = static_cast<char>(0x80 | (code & 0x3f));
        }
        clean.append(bytes, length);
    }
    clean = Limit(std::move(clean), characterLimit);
    // Compared after cleaning and limiting, so typing into a full field changes nothing and tells
    // no one.
    if (clean == text) return;
    text = std::move(clean);
    Show();
    if (notify) onValueChanged.Invoke(text);
}

void InputField::SetText(std::string wanted) {
    Set(std::move(wanted), true);
}

void InputField::InsertText(std::string_view utf8) {
    SetText(text + std::string(utf8));
}

void InputField::DeleteBackward() {
    if (text.empty()) return;
    // Steps back over continuation bytes to the lead byte, so a two-byte character goes whole.
    size_t cut = text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80) --cut;
    SetText(text.substr(0, cut));
}

void InputField::Focus() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    focusedThisFrame_ = true;
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the listeners run, so an EndEdit called from one of them returns at once
    // instead of telling them again.
    focused_ = false;
    onEndEdit.Invoke(text);
}

void InputField::OnPointerClick(const PointerEvent&) {
    Focus();
}

void InputField::OnDisable() {
    // An edit cut short by disabling still reports its text.
    EndEdit();
    Selectable::OnDisable();
}

void InputField::OnFrame() {
    Selectable::OnFrame();
    // The first OnFrame after Focus skips this check, so a press elsewhere that led to a Focus
    // call does not end the edit it has just begun.
    if (focused_ && !focusedThisFrame_) {
        // A press that lands anywhere but here ends the edit.
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase != TouchPhase::Began) continue;
            const Graphic* hit = GetWorld().Get<EventSystem>().RaycastPress(touch.position);
            if (!hit || !(&hit->Owner() == &Owner() || hit->Owner().IsChildOf(Owner()))) EndEdit();
        }
    }
    focusedThisFrame_ = false;
    if (focused_) ReadKeys();
    Show();
}

void InputField::ReadKeys() {
    const bool shift = Input::KeyHeld(Key::LeftShift) || Input::KeyHeld(Key::RightShift);
    std::string typed;
    for (int k = static_cast<int>(Key::None) + 1; k < static_cast<int>(Key::Count); ++k) {
        const Key key = static_cast<Key>(k);
        if (!Input::KeyDown(key)) continue;
        if (key == Key::Backspace) {
            if (!typed.empty()) {
                // Collected characters are single ASCII bytes, so one pop removes a whole one; the
                // stored text is cut only when nothing was collected.
                typed.pop_back();
            } else {
                DeleteBackward();
            }
        } else if (key == Key::Return) {
            // Inserted first, so onEndEdit also hears what was typed in the same frame.
            if (!typed.empty()) InsertText(typed);
            EndEdit();
            return;
        } else if (char c = TypedCharacter(key, shift)) {
            typed.push_back(c);
        }
    }
    if (!typed.empty()) InsertText(typed);
}

void InputField::Show() {
    if (Label* label = textLabel.TryGet()) {
        label->text = text;
        label->style.richText = false;  // what the player types is shown as typed, never read as tags
    }
    if (Label* hint = placeholder.TryGet()) {
        // The hint gives way as soon as the field is focused, even while it is still empty.
        const bool show = text.empty() && !focused_;
        if (hint->Owner().ActiveSelf() != show) hint->Owner().SetActive(show);
    }
}

}  // namespace mortwake
