/*
 * Opens a drop-down list with injected taps, picks rows by position and records each index the
 * list reports. The fixture places the list 100 units above the page's centre, and the tests
 * compare its value, its caption and the recorded indices after taps and direct calls.
 */
#include "engine/ui/option_list.h"

#include <gtest/gtest.h>

#include "engine/platform/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/page_fixture.h"
#include "engine/ui/ui_image.h"

namespace mortwake::testing {
namespace {

class OptionListTest : public PageTest {
protected:
    OptionListTest() {
        Input::Reset();
        world.Get<EventSystem>();
        SceneObject& object = Add(page, "Quality", {200, 40}, {0.5f, 0.5f}, {0, 100});
        object.AddComponent<UiImage>();
        list = &object.AddComponent<OptionList>();
        list->caption = Ref<Label>(&Add(object, "Caption", {200, 40}).AddComponent<Label>());
        list->AddOptions({"Low", "Medium", "High"});
        // Added after the options, so the record holds nothing from the setup.
        list->onValueChanged.Add(Action<int>::Static([this](int index) { told.push_back(index); }));
        Step();
    }
    ~OptionListTest() override { Input::Reset(); }

    // The point counts from the page's centre. A frame without touches follows the release, so
    // checks see the list one step later.
    void Tap(Vec2 point) {
        for (auto action : {Input::TouchAction::Down, Input::TouchAction::Up}) {
            Input::BeginFrame();
            Input::InjectTouch(1, action, point + Vec2(640, 360));
            Step();
        }
        Input::BeginFrame();
        Step();
    }

    OptionList* list = nullptr;
    std::vector<int> told;
};

TEST_F(OptionListTest, ChoosingFromTheOpenListTellsRealChangesOnly) {
    EXPECT_EQ(list->caption->text, "Low");
    Tap({0, 100});
    ASSERT_TRUE(list->IsShown());
    // Rows hang below the list's own rectangle, 48 units each.
    Tap({0, 100 - 20 - 48 * 2 - 24});
    EXPECT_FALSE(list->IsShown());
    EXPECT_EQ(list->Value(), 2);
    EXPECT_EQ(list->caption->text, "High");
    EXPECT_EQ(told, std::vector<int>{2});

    Tap({0, 100});
    Tap({400, -300});  // beside the list
    EXPECT_FALSE(list->IsShown());
    EXPECT_EQ(told.size(), 1u);

    // Neither call is told, as the value stays 2 both times.
    list->SetValue(2);
    list->SetValue(7);  // clamped to the last, which it already is
    EXPECT_EQ(told.size(), 1u);
    list->SetValue(0);
    EXPECT_EQ(told, (std::vector<int>{2, 0}));
}

// The index outlives its options: while the list is empty the caption is blank, and refilling it
// shows entry 1 again without another report.
TEST_F(OptionListTest, ClearingKeepsTheIndex) {
    list->SetValue(1);
    list->ClearOptions();
    EXPECT_EQ(list->Value(), 1);
    EXPECT_EQ(list->caption->text, "");
    list->AddOptions({"Low", "Medium", "High"});
    EXPECT_EQ(list->caption->text, "Medium");
    EXPECT_EQ(told, std::vector<int>{1});
}

}  // namespace
}  // namespace mortwake::testing
