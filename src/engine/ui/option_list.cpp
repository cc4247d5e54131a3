/*
 * Keeps a chosen index into a list of options, shows its text in a caption, and builds the
 * drop-down as child objects when opened. A tap toggles Show and Hide; a tap on a row goes through
 * Choose to Hide, then to SetValue. Set clamps, stores and notifies for both public setters. The
 * open list is a throwaway: Show creates it afresh from the options, and Hide destroys it and
 * drops the references.
 */
#include "engine/ui/option_list.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"
#include "engine/ui/pointer_relay.h"
#include "engine/ui/stack_layout.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(OptionEntry, void, FIELDS(text, image));
DESCRIBE(OptionList, Selectable,
         FIELDS(options, caption, onValueChanged, listSprite, listColor, chosenColor, rowHeight, rowStyle, value),
         METHODS(SetValue, SetValueWithoutNotify, ClearOptions, Show, Hide));

namespace {

constexpr int kListAbove = 100;  // sort orders between a page and its open lists
constexpr float kBlockerReach = 1e4f;

}  // namespace

void OptionList::Set(int index, bool notify) {
    if (index < 0) index = 0;
    // With three options 7 becomes 2 and -4 becomes 0. With no options the upper bound is not
    // applied, so an index set before the list is filled is kept.
    if (!options.empty() && index >= static_cast<int>(options.size())) index = static_cast<int>(options.size()) - 1;
    if (index == value) {
        // The same index may stand for a different text by now, so the caption is refreshed
        // without an event.
        ShowCaption();
        return;
    }
    value = index;
    ShowCaption();
    if (notify) onValueChanged.Invoke(value);
}

void OptionList::SetValue(int index) {
    Set(index, true);
}

void OptionList::SetValueWithoutNotify(int index) {
    Set(index, false);
}

void OptionList::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options.push_back({text, nullptr});
    ShowCaption();
}

void OptionList::ClearOptions() {
    // value stays, and the caption is blank until the options reach that index again.
    options.clear();
    ShowCaption();
}

void OptionList::ShowCaption() {
    Label* label = caption.TryGet();
    if (!label) return;
    label->text = value >= 0 && value < static_cast<int>(options.size()) ? options[value].text : std::string();
}

void OptionList::OnFrame() {
    Selectable::OnFrame();
    // Repeated each frame, so direct writes to options or value reach the caption too.
    ShowCaption();
}

void OptionList::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void OptionList::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (IsShown()) {
        Hide();
    } else {
        Show();
    }
}

SceneObject* OptionList::Row(int index) const {
    if (index < 0 || index >= static_cast<int>(rows_.size())) return nullptr;
    return rows_[index].TryGet();
}

void OptionList::Show() {
    if (IsShown() || options.empty()) return;
    const Placement* own = GetComponent<Placement>();
    const Canvas* page = Owner().GetComponentInParent<Canvas>();
    if (!own || !page) return;

    // The list is a page of its own above this one, so nothing drawn later covers it.
    SceneObject& list = Owner().AddChild("List");
    list_ = Ref<SceneObject>(&list);
    Placement& frame = list.AddComponent<Placement>();
    const Rect rect = own->LocalRect();
    const float height = rowHeight * static_cast<float>(options.size());
    // Anchored to the bottom centre of the control by its own top centre, the list hangs directly
    // below it; five options at the default row height make it 5 * 48 = 240 units tall.
    frame.anchorMin = frame.anchorMax = {0.5f, 0};
    frame.pivot = {0.5f, 1};
    frame.size = {rect.width, height};
    Canvas& over = list.AddComponent<Canvas>();
    over.overrideSorting = true;
    over.sortOrder = page->RootCanvas().sortOrder + kListAbove;

    // A veil that takes a tap beside the list and closes it.
    SceneObject& blocker = list.AddChild("Blocker");
    // Centred on the list and 10000 units a side, so it catches taps well beyond the rows.
    blocker.AddComponent<Placement>().Pin({0.5f, 0.5f}, {kBlockerReach, kBlockerReach});
    blocker.AddComponent<UiImage>().color = Color::Clear();
    blocker.AddComponent<PointerRelay>().onClick.Add(Action<>(this, &OptionList::Hide));

    UiImage& back = list.AddChild("Back").AddComponent<UiImage>();
    back.Owner().AddComponent<Placement>().Stretch();
    back.sprite = listSprite;
    back.look.type = ImageType::Sliced;
    back.color = listColor;
    SceneObject& column = list.AddChild("Rows");
    column.AddComponent<Placement>().Stretch();
    column.AddComponent<ColumnLayout>().stretchAcross = true;
    rows_.clear();
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        SceneObject& row = column.AddChild("Row" + std::to_string(i));
        row.AddComponent<Placement>().size = {rect.width, rowHeight};
        UiImage& highlight = row.AddComponent<UiImage>();
        Button& button = row.AddComponent<Button>();
        const Color clear = Color::Clear();
        button.normalColor = i == value ? chosenColor : clear;
        button.highlightedColor = button.pressedColor = chosenColor;
        // Captures i by value, since the loop variable is gone by the time a row is tapped.
        button.onClick.Add(Action<>(this, [this, i] { Choose(i); }));
        (void)highlight;
        Label& text = row.AddChild("Text").AddComponent<Label>();
        text.Owner().AddComponent<Placement>().Stretch(8);
        text.text = options[i].text;
        text.style = rowStyle;
        text.style.vertical = VerticalAlign::Middle;
        text.raycastTarget = false;
        rows_.emplace_back(&row);
    }
}

void OptionList::Hide() {
    if (SceneObject* list = list_.TryGet()) Destroy(*list);
    list_.Reset();
    rows_.clear();
}

void OptionList::Choose(int index) {
    // Closed first, so an onValueChanged listener finds the list shut and may open it again.
    Hide();
    SetValue(index);
}

}  // namespace mortwake
