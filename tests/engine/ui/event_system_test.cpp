/*
 * Plays scripted touches against a laid-out page and checks which widgets hear them. Each touch is
 * injected into the static Input state, and a world step then lets the EventSystem turn it into
 * presses, clicks, drags and enter or exit calls. Tests read the outcome from click counters, a
 * shared text log or a button's look. Input outlives each test, so the fixture resets it at both
 * ends.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/page_fixture.h"
#include "engine/ui/pointer_relay.h"
#include "engine/ui/ui_image.h"

namespace mortwake::testing {
namespace {

/// Refuses presses on the left half of its own rectangle.
class LeftHalfBlocked : public Component, public HitFilter {
public:
    // The comparison is in screen pixels, where 640 is the middle of a 1280-wide screen, so it
    // matches the owner's left half only while the owner is centred. A press at page x -100
    // arrives as 540 and is refused; one at 100 arrives as 740 and is accepted.
    bool AcceptsPress(Vec2 pixels, const SceneObject&) const override {
        asked++;
        return pixels.x >= 640;
    }
    // Mutable because AcceptsPress is const yet has to count its calls.
    mutable int asked = 0;
};

class EventSystemTest : public PageTest {
protected:
    EventSystemTest() {
        Input::Reset();
        events = &world.Get<EventSystem>();
    }
    ~EventSystemTest() override { Input::Reset(); }

    /// A pixel of the screen from a point of the page (which is unscaled at 1280 x 720).
    static Vec2 Pixel(Vec2 point) { return point + Vec2(640, 360); }

    // Gives the event a frame of its own. BeginFrame comes before the injection so that the touch
    // belongs to the frame that Step handles. For two touches in one frame, inject them by hand
    // instead.
    void Touch(int id, Input::TouchAction action, Vec2 point) {
        Input::BeginFrame();
        Input::InjectTouch(id, action, Pixel(point));
        Step();
    }
    // Takes three frames: down, up, and one without new input, so that checks see the state after
    // the release has settled.
    void Tap(Vec2 point, int id = 1) {
        Touch(id, Input::TouchAction::Down, point);
        Touch(id, Input::TouchAction::Up, point);
        Idle();
    }
    // Also called after building a page, so that new widgets have been through a step before the
    // first touch looks for them.
    void Idle() {
        Input::BeginFrame();
        Step();
    }

    // The click listener keeps the raw pointer, so the counter must outlive the clicks. This
    // listener is bound first, ahead of those a test adds later.
    Button& AddButton(SceneObject& parent, std::string name, Vec2 size, Vec2 at, int* clicks) {
        SceneObject& object = Add(parent, std::move(name), size, {0.5f, 0.5f}, at);
        object.AddComponent<UiImage>();
        Button& button = object.AddComponent<Button>();
        button.onClick.Add(Action<>::Static([clicks] { ++*clicks; }));
        return button;
    }

    PointerRelay& AddRelay(SceneObject& object, std::vector<std::string>& log) {
        PointerRelay& relay = object.AddComponent<PointerRelay>();
        const std::string name = object.Name();
        // The log is held by reference and must outlive the relay's calls. The name and event word
        // are copied, because record has returned by the time the action runs. Entries read like
        // "Source.down".
        auto record = [&log, name](std::string what) {
            return Action<>::Static([&log, name, what] { log.push_back(name + "." + what); });
        };
        relay.onDown.Add(record("down"));
        relay.onUp.Add(record("up"));
        relay.onClick.Add(record("click"));
        relay.onEnter.Add(record("enter"));
        relay.onExit.Add(record("exit"));
        relay.onBeginDrag.Add(record("begin"));
        relay.onEndDrag.Add(record("end"));
        return relay;
    }

    EventSystem* events = nullptr;
};

TEST_F(EventSystemTest, ATapClicksButADragDoesNot) {
    int clicks = 0;
    Button& button = AddButton(page, "Ok", {200, 80}, {0, 0}, &clicks);
    int second = 0;
    // Copies the counter as it stands when this listener runs: 1 if the counting listener went
    // first, 0 if not.
    button.onClick.Add(Action<>::Static([&] { second = clicks; }));
    Idle();
    Tap({10, 10});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(second, 1) << "listeners run in the order they were bound";

    Touch(1, Input::TouchAction::Down, {0, 0});
    EXPECT_EQ(button.CurrentLook(), Selectable::Look::Pressed);
    Touch(1, Input::TouchAction::Move, {30, 0});  // past the threshold, still on the button
    Touch(1, Input::TouchAction::Up, {30, 0});
    Idle();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.CurrentLook(), Selectable::Look::Normal);

    Touch(1, Input::TouchAction::Down, {0, 0});
    Touch(1, Input::TouchAction::Up, {300, 0});  // released off the button
    Idle();
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.CurrentLook(), Selectable::Look::Disabled);
    EXPECT_EQ(button.GetComponent<UiImage>()->color, button.disabledColor) << "greyed";
    button.Press();
    EXPECT_EQ(clicks, 1) << "a press from code obeys the same rule";

    // A switched-off button is deaf to taps and to presses from code alike.
    button.SetInteractable(true);
    button.SetEnabled(false);
    Tap({0, 0});
    button.Press();
    EXPECT_EQ(clicks, 1);
    button.SetEnabled(true);
    button.Press();
    // Only the first tap and this last Press have counted; the attempts in between left the
    // counter alone.
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, ReleaseReachesThePressedWidgetAndDragsTellOtherWidgetsOfEnterAndExit) {
    std::vector<std::string> log;
    SceneObject& source = Add(page, "Source", {100, 100}, {0.5f, 0.5f}, {-200, 0});
    source.AddComponent<UiImage>();
    AddRelay(source, log);
    SceneObject& slot = Add(page, "Slot", {100, 100}, {0.5f, 0.5f}, {200, 0});
    slot.AddComponent<UiImage>();
    AddRelay(slot, log);
    Idle();

    Touch(1, Input::TouchAction::Down, {-200, 0});
    // Source spans x from -250 to -150, so this one move both leaves it and passes the drag
    // threshold: exit is logged, then begin.
    Touch(1, Input::TouchAction::Move, {0, 0});
    Touch(1, Input::TouchAction::Move, {200, 0});
    Touch(1, Input::TouchAction::Up, {200, 0});
    Idle();
    // Up and end go to Source, where the press began, although the finger lifts over Slot. There
    // is no click entry for either widget.
    EXPECT_EQ(log, (std::vector<std::string>{"Source.enter", "Source.down", "Source.exit", "Source.begin", "Slot.enter",
                                             "Source.up", "Source.end", "Slot.exit"}));
}

TEST_F(EventSystemTest, SeveralFingersPressSeveralButtonsAtOnce) {
    int left = 0, right = 0;
    Button& a = AddButton(page, "Left", {100, 100}, {-300, 0}, &left);
    Button& b = AddButton(page, "Right", {100, 100}, {300, 0}, &right);
    Idle();
    // Both touches go into one frame here, which two calls to Touch could not do.
    Input::BeginFrame();
    Input::InjectTouch(1, Input::TouchAction::Down, Pixel({-300, 0}));
    Input::InjectTouch(2, Input::TouchAction::Down, Pixel({300, 0}));
    Step();
    EXPECT_EQ(a.CurrentLook(), Selectable::Look::Pressed);
    EXPECT_EQ(b.CurrentLook(), Selectable::Look::Pressed);
    EXPECT_TRUE(events->IsPressing(1) && events->IsPressing(2));
    Touch(2, Input::TouchAction::Up, {300, 0});
    // Checked with no idle frame in between: the click arrives in the same step as the lift.
    EXPECT_EQ(right, 1);
    EXPECT_EQ(a.CurrentLook(), Selectable::Look::Pressed) << "the other finger still holds it";
    Touch(1, Input::TouchAction::Up, {-300, 0});
    EXPECT_EQ(left, 1);
}

TEST_F(EventSystemTest, HitFiltersAreAskedForChildrenOnPressesOnly) {
    SceneObject& panel = Add(page, "Panel", {400, 200});
    // The filter sits on the panel while the widget being hit is its child button, so a refusal
    // has to come from an ancestor.
    LeftHalfBlocked& filter = panel.AddComponent<LeftHalfBlocked>();
    int clicks = 0;
    AddButton(panel, "Wide", {400, 200}, {0, 0}, &clicks);
    int below = 0;
    Button& under = AddButton(page, "Under", {1200, 700}, {0, 0}, &below);
    // Added last, Under would lie over the panel; index 0 puts it beneath, where a refused press
    // can fall through to it.
    under.Owner().SetSiblingIndex(0);
    Idle();
    Touch(1, Input::TouchAction::Down, {-100, 0});
    // Kept as a baseline, since only growth after the press matters and not how many times one
    // press asks.
    const int askedOnPress = filter.asked;
    EXPECT_GT(askedOnPress, 0);
    // One pixel is too short to become a drag, so the release still counts as a click on Under.
    Touch(1, Input::TouchAction::Move, {-101, 0});
    Touch(1, Input::TouchAction::Up, {-101, 0});
    Idle();
    EXPECT_EQ(filter.asked, askedOnPress) << "hovering, moving and lifting do not ask";
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(below, 1) << "a refused hit falls through to what lies below";
    Tap({100, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, FadeGroupsMasksAndTheSwitchDecideWhatIsHit) {
    int clicks = 0;
    Button& button = AddButton(page, "Ok", {200, 200}, {0, 0}, &clicks);
    SceneObject& veil = Add(page, "Veil", {1280, 720});
    veil.AddComponent<UiImage>();
    Idle();
    Tap({0, 0});
    EXPECT_EQ(clicks, 0) << "the veil covers it";
    FadeGroup& group = veil.AddComponent<FadeGroup>();
    group.blocksRaycasts = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);

    // An inverted mask lets pointers through its hole only.
    group.blocksRaycasts = true;
    // A 100 x 100 square centred on {50, 50}, so the hole runs from 0 to 100 on both axes.
    SceneObject& hole = Add(page, "Hole", {100, 100}, {0.5f, 0.5f}, {50, 50});
    // Keeps the hole's own image from taking the taps meant to pass through it.
    hole.AddComponent<UiImage>().raycastTarget = false;
    hole.AddComponent<Mask>().inverted = true;
    veil.SetParent(&hole, false);
    // The veil is now placed relative to the hole, and -50 cancels the hole's +50, so it still
    // covers the whole page.
    veil.GetComponent<Placement>()->Pin({0.5f, 0.5f}, {1280, 720}, {-50, -50});
    Idle();
    // Inside the button, which reaches 100 each way from the centre, but outside the hole. The tap
    // at {60, 60} lies inside both.
    Tap({-90, -90});
    EXPECT_EQ(clicks, 1) << "outside the hole the veil takes it";
    Tap({60, 60});
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(events->IsOverPage(Pixel({-90, -90})));
    // Passing the hole limits the search to its subtree: the veil is masked away at {60, 60} and
    // found at {-90, -90}.
    EXPECT_EQ(events->RaycastAll(Pixel({60, 60}), &hole).size(), 0u);
    EXPECT_EQ(events->RaycastAll(Pixel({-90, -90}), &hole).size(), 1u);

    button.Owner().AddComponent<FadeGroup>().interactable = false;
    Tap({60, 60});
    EXPECT_EQ(clicks, 2);
    button.Owner().GetComponent<FadeGroup>()->interactable = true;

    events->SetEnabled(false);
    Tap({60, 60});
    EXPECT_EQ(clicks, 2);
    events->SetEnabled(true);
    Tap({60, 60});
    EXPECT_EQ(clicks, 3);
}

TEST_F(EventSystemTest, AClickThatSwitchesTheSystemOffEndsThePassSafely) {
    int clicks = 0;
    Button& button = AddButton(page, "Guard", {200, 200}, {0, 0}, &clicks);
    // Bound after the counting listener, so the click is counted before the system goes off.
    button.onClick.Add(Action<>::Static([this] { events->SetEnabled(false); }));
    Idle();
    // Two fingers lift in the frame the first one's click switches the system off.
    Touch(1, Input::TouchAction::Down, {0, 0});
    Touch(2, Input::TouchAction::Down, {10, 10});
    Input::BeginFrame();
    Input::InjectTouch(1, Input::TouchAction::Up, Pixel({0, 0}));
    Input::InjectTouch(2, Input::TouchAction::Up, Pixel({10, 10}));
    Step();
    EXPECT_EQ(clicks, 1) << "nothing more is sent once switched off";
    // The second finger's press is dropped even though its release was not delivered as a click.
    EXPECT_FALSE(events->IsPressing(2));
    events->SetEnabled(true);
    Idle();
    Tap({0, 0});
    // This tap's click switches the system off again, so a further tap would need it enabled once
    // more.
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace mortwake::testing
