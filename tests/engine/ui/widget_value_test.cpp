// Sliders and toggles: values set from code and by touch, and when they are told.

#include <gtest/gtest.h>

#include "engine/platform/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/page_fixture.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"

namespace mortwake::testing {
namespace {

class WidgetValueTest : public PageTest {
protected:
    // Input's state is static and would carry over from test to test, so it is reset here and
    // again in the destructor. The event system is fetched before any touch is injected.
    WidgetValueTest() {
        Input::Reset();
        world.Get<EventSystem>();
    }
    ~WidgetValueTest() override { Input::Reset(); }

    // Plays one frame holding one touch; BeginFrame has to come before the injection and Step
    // after it. The point is counted from the page's centre, so (-100, 0) is injected at (540,
    // 360).
    void Touch(int id, Input::TouchAction action, Vec2 point) {
        Input::BeginFrame();
        Input::InjectTouch(id, action, point + Vec2(640, 360));
        Step();
    }
};

TEST_F(WidgetValueTest, SliderClampsAndTellsOnlyRealChangesAtOnceEvenWhenNotInteractable) {
    SceneObject& track = Add(page, "Track", {400, 20});
    track.AddComponent<UiImage>();
    Slider& slider = track.AddComponent<Slider>();
    SceneObject& fill = Add(track, "Fill", {0, 0});
    Placement& bar = *fill.GetComponent<Placement>();
    // The bar is anchored to the track's left edge with no width of its own, so the x of anchorMax
    // alone decides how far it reaches.
    bar.anchorMin = {0, 0};
    bar.anchorMax = {0, 1};
    bar.pivot = {0, 0.5f};
    slider.fill = Ref<Placement>(&bar);
    std::vector<float> told;
    slider.onValueChanged.Add(Action<float>::Static([&](float value) { told.push_back(value); }));

    slider.SetMaxValue(10);
    slider.SetValue(4);
    slider.SetValue(4);
    slider.SetValue(25);
    slider.SetInteractable(false);
    slider.SetMaxValue(8);  // clamps the value and tells, though not interactable
    slider.SetValue(NAN);
    // The second 4 tells nothing, 25 is clamped to 10, the new maximum pulls 10 down to 8, and NAN
    // ends as 0.
    EXPECT_EQ(told, (std::vector<float>{4, 10, 8, 0}));
    slider.SetValueWithoutNotify(6.6f);
    // The quiet 6.6 is not told, but rounding it to 7 is a real change and is.
    slider.SetWholeNumbers(true);
    EXPECT_EQ(slider.Value(), 7);
    EXPECT_EQ(told.back(), 7);
    EXPECT_FLOAT_EQ(bar.anchorMax.x, 7.0f / 8);

    // Pressing a quarter of the way along sets a quarter; dragging follows the finger.
    slider.SetInteractable(true);
    told.clear();
    Input::BeginFrame();
    Step();
    Touch(1, Input::TouchAction::Down, {-100, 0});
    Touch(1, Input::TouchAction::Move, {100, 0});
    Touch(1, Input::TouchAction::Up, {100, 0});
    // The track spans -200 to 200, so -100 is a quarter of the way and 100 three quarters: 2 and 6
    // of 8. Lifting the finger where it already was tells nothing more.
    EXPECT_EQ(told, (std::vector<float>{2, 6}));
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.75f);
}

TEST_F(WidgetValueTest, TogglesTellOnlyRealChangesAndAGroupKeepsOneOn) {
    std::vector<std::string> told;
    ToggleGroup& tabs = page.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (const char* name : {"Weapons", "Armour", "Items"}) {
        SceneObject& object = Add(page, name, {100, 40});
        object.AddComponent<UiImage>();
        Toggle& toggle = object.AddComponent<Toggle>();
        toggle.group = Ref<ToggleGroup>(&tabs);
        // Captured by value below, because this string ends with the loop's turn while the handler
        // lives on.
        const std::string label = name;
        toggle.onValueChanged.Add(
            Action<bool>::Static([&told, label](bool on) { told.push_back(label + (on ? "+" : "-")); }));
        toggles.push_back(&toggle);
    }
    toggles[0]->SetIsOn(true);
    toggles[0]->SetIsOn(true);
    toggles[1]->SetIsOn(true);
    toggles[1]->SetIsOn(false);  // the group keeps one on
    // Turning Armour on first turns Weapons off, so the loser is told before the winner. The
    // repeated switch on and the refused switch off leave no entry.
    EXPECT_EQ(told, (std::vector<std::string>{"Weapons+", "Weapons-", "Armour+"}));
    EXPECT_EQ(tabs.Active(), toggles[1]);
    // A quiet change is not told, but the one it turns off really changed and is.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(told, (std::vector<std::string>{"Weapons+", "Weapons-", "Armour+", "Armour-"}));
    EXPECT_EQ(tabs.Active(), toggles[2]);
    tabs.allowSwitchOff = true;
    toggles[2]->SetIsOn(false);
    EXPECT_EQ(told.back(), "Items-");
    EXPECT_EQ(tabs.Active(), nullptr);
}

}  // namespace
}  // namespace mortwake::testing
