#pragma once
// Choosing one of a list of options from a list that opens over the page.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_layout.h"

namespace mortwake {

class Label;
class SceneObject;
struct Sprite;

/// One entry of an option list.
struct OptionEntry {
    std::string text;
    std::shared_ptr<Sprite> image;
};

/// Shows the chosen option in `caption`; a tap opens the list of all options below it, over the page, and a tap on
/// one chooses it (a tap beside the list closes it). onValueChanged hears only real changes. Clearing the options
/// keeps the chosen index, so a list refilled with the same entries shows the same choice.
class OptionList : public Selectable {
public:
    std::vector<OptionEntry> options;
    Ref<Label> caption;
    Event<int> onValueChanged;
    // How the open list looks.
    std::shared_ptr<Sprite> listSprite;
    Color listColor = Color::Hex(0x1c242c);
    Color chosenColor = Color::Hex(0xf2a516);
    float rowHeight = 48;
    TextStyle rowStyle;
    /// Data for templates and copies; code calls SetValue, which tells.
    int value = 0;

    int Value() const { return value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void Show();
    void Hide();
    bool IsShown() const { return static_cast<bool>(list_); }
    /// The open list's row for an option, for tests and tutorials; nullptr when closed.
    SceneObject* Row(int index) const;

    unsigned Wants() const override { return Selectable::Wants() | pointer::kClick; }
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    void Set(int index, bool notify);
    void ShowCaption();
    void Choose(int index);

    Ref<SceneObject> list_;
    std::vector<Ref<SceneObject>> rows_;
};

}  // namespace mortwake
