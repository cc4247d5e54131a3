/*
 * Drives a text field through injected touches and keys as well as direct calls, and records what
 * it reports. The fixture puts the field in the page's centre with a second image to its right;
 * Tap and Keys each feed input and step the world, after which tests compare the text, the focus
 * and the two recorded lists.
 */
#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

#include "engine/platform/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/page_fixture.h"
#include "engine/ui/ui_image.h"

namespace mortwake::testing {
namespace {

class InputFieldTest : public PageTest {
protected:
    InputFieldTest() {
        // Input is static and outlives a fixture, so it is reset on both sides of each test to
        // keep touches and keys from leaking.
        Input::Reset();
        world.Get<EventSystem>();
        SceneObject& object = Add(page, "Name", {300, 50});
        object.AddComponent<UiImage>();
        field = &object.AddComponent<InputField>();
        field->textLabel = Ref<Label>(&Add(object, "Text", {280, 40}).AddComponent<Label>());
        Label& hint = Add(object, "Hint", {280, 40}).AddComponent<Label>();
        hint.text = "Your name";
        field->placeholder = Ref<Label>(&hint);
        field->onValueChanged.Add(Action<std::string>::Static([this](std::string text) { changes.push_back(text); }));
        field->onEndEdit.Add(Action<std::string>::Static([this](std::string text) { ended.push_back(text); }));
        Add(page, "Elsewhere", {100, 100}, {0.5f, 0.5f}, {400, 0}).AddComponent<UiImage>();
        Step();
    }
    ~InputFieldTest() override { Input::Reset(); }

    // Takes a point from the page's centre; adding half of 1280 x 720 makes it a screen position.
    // Press and release get a frame each.
    void Tap(Vec2 point) {
        for (auto action : {Input::TouchAction::Down, Input::TouchAction::Up}) {
            Input::BeginFrame();
            Input::InjectTouch(1, action, point + Vec2(640, 360));
            Step();
        }
    }
    // All keys are pressed and released within one frame, followed by a single step.
    void Keys(std::initializer_list<Key> keys) {
        Input::BeginFrame();
        for (Key key : keys) {
            Input::InjectKey(key, true);
            Input::InjectKey(key, false);
        }
        Step();
    }

    InputField* field = nullptr;
    std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, TypesWhenFocusedAndEndsOnReturnOrATapElsewhere) {
    Keys({Key::A});
    EXPECT_EQ(field->Text(), "") << "not focused yet";
    EXPECT_TRUE(field->placeholder->Owner().ActiveSelf());
    Tap({0, 0});
    ASSERT_TRUE(field->IsFocused());
    EXPECT_FALSE(field->placeholder->Owner().ActiveSelf());
    Keys({Key::M, Key::O, Key::Alpha7});
    Keys({Key::Backspace});
    EXPECT_EQ(field->Text(), "mo");
    EXPECT_EQ(field->textLabel->text, "mo");
    Keys({Key::Return});
    EXPECT_FALSE(field->IsFocused());
    // Changes are told once per step, not per character: the three keys typed in one frame give
    // just "mo7".
    EXPECT_EQ(changes, (std::vector<std::string>{"mo7", "mo"}));
    EXPECT_EQ(ended, std::vector<std::string>{"mo"});

    Tap({0, 0});
    // Lands on the other image, which spans x 350..450, and ends the edit. The end is told even
    // though nothing was typed.
    Tap({400, 0});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(InputFieldTest, TellsRealChangesOnlyAndKeepsToTheLimitInCharacters) {
    field->SetText("mo");
    field->SetText("mo");
    EXPECT_EQ(changes.size(), 1u);
    field->characterLimit = 4;
    // "mo" leaves room for two of the six characters. The limit counts characters, not bytes: each
    // of these takes three bytes in UTF-8.
    field->InsertText("城市已经安静");
    EXPECT_EQ(field->Text(), "mo城市");
    field->DeleteBackward();
    EXPECT_EQ(field->Text(), "mo城") << "a whole character goes";
    // SetText obeys the limit of four as well.
    field->SetText("<color=red>x\xff");
    EXPECT_EQ(field->Text(), "<col");
    EXPECT_FALSE(field->textLabel->style.richText) << "typed tags stay text";
}

}  // namespace
}  // namespace mortwake::testing
