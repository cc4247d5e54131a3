/*
 * Checks the shared widgets, mostly by building an object, filling in a component's fields and
 * stepping frames. Unwoken() hands out an inactive object, and SetActive(true) then starts the
 * component from the fields as they stand, so fields have to be set before it. The time scale and
 * the screen size are set through static calls and do not belong to the fixture's World, which is
 * why a test that changes the scale puts it back.
 */
#include <gtest/gtest.h>

#include "app/adaptive_panel_tool.h"
#include "app/auto_action.h"
#include "app/auto_hide.h"
#include "app/choice_tag.h"
#include "app/common_item.h"
#include "app/debug_darove.h"
#include "app/disable_timer_script.h"
#include "app/image_manager.h"
#include "app/local_move_tool.h"
#include "app/three_point_bezier.h"
#include "app/tween_auto_kill.h"
#include "app/ui_text.h"
#include "data/items/item_base_data_manage.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/tween_animation.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {
namespace {

class WidgetsTest : public ::testing::Test {
protected:
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) {
            Input::BeginFrame();
            world.Step(seconds);
        }
    }
    /// An inactive object, so that fields are set before it wakes, as a template sets them.
    SceneObject& Unwoken(const char* name) {
        SceneObject& object = world.CreateObject(name);
        object.SetActive(false);
        return object;
    }
    World world;
};

TEST_F(WidgetsTest, ATargetAxisThatComesOutZeroTakesTheStartUnlessZeroIsKept) {
    for (bool isZero : {false, true}) {
        SceneObject& object = Unwoken("Mover");
        object.SetLocalPosition({10, -50, 0});
        auto& move = object.AddComponent<LocalMoveTool>();
        move.targetPos = {0, 50, 0};
        move.isZero = isZero;
        move.moveTime = 1;
        object.SetActive(true);
        Frames(5, 0.1f);  // half a pass
        // The start is added to the target: x is 0 + 10 = 10 and y is 50 - 50 = 0. With isZero
        // that 0 stays the goal, and half a pass leads from -50 to -25. Without it the start's -50
        // replaces the 0, so the object stays where it is.
        EXPECT_EQ(isZero ? Vec3(10, 0, 0) : Vec3(10, -50, 0), move.targetPos);
        EXPECT_NEAR(isZero ? -25.0f : -50.0f, object.LocalPosition().y, 1e-3) << isZero;
        world.Destroy(object);
    }
}

TEST_F(WidgetsTest, AutoActionWaitsThenTurnsForItsDurationAndStops) {
    SceneObject& object = Unwoken("Spinner");
    auto& action = object.AddComponent<AutoAction>();
    action.Type = AutoAction::ActionType::Rotete;
    action.Dircetion = AutoAction::ActionDirection::Y;
    action.Delay = 1;
    action.Duration = 2;
    action.Speed = 90;
    object.SetActive(true);
    // Ten frames use up the one second of Delay, so nothing has turned yet.
    Frames(10, 0.1f);
    EXPECT_NEAR(0, math::ToEuler(object.Rotation()).y, 1e-3);
    // Three seconds, one more than Duration: a turn that failed to stop would reach 270 degrees
    // instead of 2 × 90 = 180. One frame turns 9 degrees, which the margin of 10 allows for.
    Frames(30, 0.1f);
    EXPECT_EQ(AutoAction::ActionState::COMPLETE, action.State());
    EXPECT_NEAR(180, math::ToEuler(object.Rotation()).y, 10);
}

TEST_F(WidgetsTest, TweenAutoKillReplaysTheAnimationFromItsStartOnEveryShow) {
    SceneObject& object = Unwoken("Sliding");
    auto& animation = object.AddComponent<TweenAnimation>();
    animation.to = Vec3(100, 0, 0);
    animation.ease = Ease::Linear;
    object.AddComponent<TweenAutoKill>();
    object.SetActive(true);
    Frames(6, 0.1f);
    const float halfway = object.LocalPosition().x;
    // The margin covers a frame more or less, about 10 of the 100 units.
    EXPECT_NEAR(50, halfway, 11);

    object.SetActive(false);
    // Long enough to finish the slide if it ran on while hidden, as the last ten frames of this
    // test show.
    Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(halfway, object.LocalPosition().x) << "held while hidden";
    object.SetActive(true);
    EXPECT_FLOAT_EQ(0, object.LocalPosition().x) << "back at the start at once";
    Frames(6, 0.1f);
    EXPECT_NEAR(50, object.LocalPosition().x, 11) << "replayed from the start, not resumed";
    Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(100, object.LocalPosition().x);
}

TEST_F(WidgetsTest, AutoHideCountsThroughPausesOnlyWhenUnscaled) {
    SceneObject& unscaled = Unwoken("Unscaled");
    // No length is set, so the check below relies on the default being no longer than the 1.5
    // seconds stepped.
    unscaled.AddComponent<AutoHide>().isUnScale = true;
    SceneObject& timed = Unwoken("Timed");
    timed.AddComponent<DisableTimerScript>().life = 1;
    unscaled.SetActive(true);
    timed.SetActive(true);
    // Scaled time now stands still, so a life of 1 second does not run out in 1.5 seconds of
    // frames.
    Time::SetScale(0);
    Frames(15, 0.1f);
    EXPECT_FALSE(unscaled.ActiveSelf());
    EXPECT_TRUE(timed.ActiveSelf());
    // Left at 0, the scale would hold up later tests that run on scaled time.
    Time::SetScale(1);
}

TEST_F(WidgetsTest, ATagCallsBackOnlyWhenItBecomesSelected) {
    SceneObject& object = Unwoken("Tag");
    auto& image = object.AddComponent<UiImage>();
    auto& tag = object.AddComponent<ChoiceTag>();
    auto off = std::make_shared<Sprite>(), on = std::make_shared<Sprite>();
    tag.bg = Ref<UiImage>(&image);
    // Index 0 is the sprite for unselected, index 1 the one for selected.
    tag.choiceSp = {off, on};
    object.SetActive(true);
    int calls = 0;
    tag.SetChoiceEvent({&object, [&] { ++calls; }});
    tag.OnClick();
    // The tag is already selected, so this click makes no second call.
    tag.OnClick();
    EXPECT_EQ(1, calls);
    EXPECT_EQ(on, image.sprite);
    // Deselecting changes the sprite but does not call back.
    tag.SetIsOn(false);
    EXPECT_EQ(off, image.sprite);
    EXPECT_EQ(1, calls);
}

TEST_F(WidgetsTest, WideScreensShrinkTheAdaptivePanels) {
    // The ratios are about 2.17 and 1.78, and the shrinking sets in somewhere between them.
    for (auto [size, scale] : {std::pair{Vec2i(2340, 1080), 0.9f}, std::pair{Vec2i(1920, 1080), 1.0f}}) {
        Application::SetScreenSize(size);
        SceneObject& panel = world.CreateObject("Panel");
        SceneObject& object = Unwoken("Tool");
        object.AddComponent<AdaptivePanelTool>().adaptivePanel = {Ref<SceneObject>(&panel)};
        // The panel is scaled within this call, as no frame is stepped before the check; the
        // screen size must be set by then.
        object.SetActive(true);
        EXPECT_FLOAT_EQ(scale, panel.LocalScale().x) << size.x;
    }
}

TEST_F(WidgetsTest, AnItemCellShowsTheItemsIconNameAndOwnQualityFromItsRewardText) {
    SceneObject& cell = world.CreateObject("Cell");
    CommonItem& item = cell.AddComponent<CommonItem>();
    item.icon = Ref<UiImage>(&world.CreateObject("Icon", &cell).AddComponent<UiImage>());
    item.quailyImg = Ref<UiImage>(&world.CreateObject("Frame", &cell).AddComponent<UiImage>());
    item.count = Ref<Label>(&world.CreateObject("Count", &cell).AddComponent<Label>());
    SceneObject& name = world.CreateObject("Name", &cell);
    name.AddComponent<Label>();
    item.commName = Ref<UIText>(&name.AddComponent<UIText>());

    // The reward text joins id and count with an underscore: "11003_5" gives item 11003 and the
    // label "X5".
    item.Init("11003_5", 0);
    EXPECT_EQ(11003, item.Id());
    ASSERT_NE(nullptr, ItemBaseDataManage::GetIcon(11003));
    EXPECT_EQ(ItemBaseDataManage::GetIcon(11003)->name, item.icon->sprite->name);
    EXPECT_EQ(item.icon->sprite->name, ImageManager::Instance()->GetSprite(ConsumeType::Coin)->name);
    EXPECT_EQ(ImageManager::Instance()->GetQuailtyBGColor(ItemBaseDataManage::GetQuailty(11003)),
              item.quailyImg->color);
    // Compares the key and not the shown text, so the check does not depend on the language.
    EXPECT_EQ(ItemBaseDataManage::GetName(11003), item.commName->key);
    EXPECT_EQ("X5", item.count->text);

    // The same count of 5, but the false at the end makes the label read "X?".
    item.Init(11003, 5, 0, false);
    EXPECT_EQ("X?", item.count->text);
}

TEST(ThreePointBezier, RunsFromTheFirstPointToTheLast) {
    ThreePointBezier curve{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
    EXPECT_EQ(curve.p1, curve.GetPointAtTime(0));
    EXPECT_EQ(curve.p3, curve.GetPointAtTime(1));
    // Halfway the weights are 1/4, 1/2 and 1/4, which gives (1, 1, 0) here. These fractions are
    // exact in binary, so an equality check will do.
    EXPECT_EQ((curve.p1 + 2.0f * curve.p2 + curve.p3) / 4.0f, curve.GetPointAtTime(0.5f));
}

TEST(DebugDarove, JoinsValuesByLineBreaks) {
    const char* none = nullptr;
    EXPECT_EQ("a\n2\nNull", DebugDarove::parseContent("a", 2, none));
}

}  // namespace
}  // namespace mortwake
