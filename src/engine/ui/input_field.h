#pragma once
// A line of text the player types.

#include <string>
#include <string_view>

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/platform/input.h"
#include "engine/ui/selectable.h"

namespace mortwake {

class Label;

/// Text typed into `textLabel`, with `placeholder` shown while it is empty. A tap focuses it; while focused,
/// letters, digits, space and a few marks come from the keys (Backspace deletes, Return ends the edit), and
/// InsertText takes whatever a system keyboard composes. A tap elsewhere ends the edit too. onValueChanged hears
/// only real changes; onEndEdit hears the text when an edit ends.
class InputField : public Selectable {
public:
    Ref<Label> textLabel;
    Ref<Label> placeholder;
    int characterLimit = 0;  ///< Characters, not bytes; 0 is no limit.
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    /// Data for templates and copies; code calls SetText, which tells.
    std::string text;

    const std::string& Text() const { return text; }
    void SetText(std::string wanted);
    bool IsFocused() const { return focused_; }
    void Focus();
    void EndEdit();
    /// Appends text at the end, within the limit.
    void InsertText(std::string_view utf8);
    /// Removes the last character.
    void DeleteBackward();

    /// What a key types, with or without shift; 0 for keys that type nothing. The immediate panels share it.
    static char TypedCharacter(Key key, bool shift);

    unsigned Wants() const override { return Selectable::Wants() | pointer::kClick; }
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    void Set(std::string wanted, bool notify);
    void ReadKeys();
    void Show();

    bool focused_ = false;
    bool focusedThisFrame_ = false;
};

}  // namespace mortwake
