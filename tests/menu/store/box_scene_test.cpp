/*
 * Times the card deal of the box stages without the pages in front of them. Stage() makes a stage
 * from its prefab, SetBox() picks the model, and Run() starts the deal and polls the scene after
 * each small step to note when things change. The tests compare these times with the expected
 * timeline, and also check when a flip is accepted, that its end action runs once, and how the
 * stage is reset when another backdrop is shown.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "armoury/ui_scenes_control.h"
#include "data/items/consume_data.h"
#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "menu/menu_world.h"
#include "menu/store/box_card_listenter.h"
#include "menu/store/box_scene.h"
#include "menu/store/gold_box_scene.h"

namespace mortwake::testing {
namespace {

/// Steps of this many seconds time the stage's deal.
constexpr float kStep = 0.01f;

/// A box stage on its own, stepped finely, noting when each card starts to fly and when the deal ends.
class BoxStageTest : public ::testing::Test {
protected:
    // The stage is activated by hand, since no page is there to show it.
    template <typename Scene>
    Scene& Stage(const char* prefab) {
        SceneObject* stage = Template::Instantiate(prefab);
        stage->SetActive(true);
        return *stage->GetComponent<Scene>();
    }
    // -1 means not seen yet, so an event that never happens fails its time check instead of
    // reading as time 0.
    struct Timeline {
        std::vector<float> cardStarts;
        float shrinkStart = -1, shrinkEnd = -1, end = -1;
    };
    // Needs a box chosen by SetBox() and made active. The state is polled after each step, so a
    // noted time can lag the real one by about a step. The loop stops when isAnim clears, or after
    // two seconds with end still -1.
    Timeline Run(BoxSceneBase& scene) {
        Timeline seen;
        seen.cardStarts.assign(scene.cards.size(), -1);
        SceneObject& box = *scene.curBox.TryGet();
        scene.DoCardAnim();
        for (float t = 0; t < 2 && seen.end < 0; t += kStep) {
            menu.world.Step(kStep);
            const float now = t + kStep;
            for (size_t i = 0; i < scene.cards.size(); ++i)
                if (seen.cardStarts[i] < 0 && scene.cards[i]->ActiveSelf()) seen.cardStarts[i] = now;
            const float scale = box.LocalScale().x;
            // The small margin keeps rounding in the scale from being taken for the start of the
            // shrinking.
            if (seen.shrinkStart < 0 && scale < BoxSceneBase::BOX_SIZE - 1e-3f) seen.shrinkStart = now;
            // The box being switched off marks the end of its shrinking.
            if (seen.shrinkEnd < 0 && !box.ActiveSelf()) seen.shrinkEnd = now;
            if (!scene.isAnim) seen.end = now;
        }
        return seen;
    }
    MenuWorld menu;
};

TEST_F(BoxStageTest, TheThreeCardsLeaveTheBoxOnTheirTimelineWhileItShrinksAndFlipsWaitForTheEnd) {
    auto& scene = Stage<BoxScene>("Prefabs/Menu/BoxStage");
    scene.SetBox(ConsumeType::WoodenBox);
    scene.curBox->SetActive(true);
    ASSERT_EQ(3u, scene.cards.size());
    Timeline seen = Run(scene);
    // Card k flies from 0.3 + 0.2 (3 - k), the box shrinks from 0.6 to 0.9, card 0 flies last, to 1.3.
    constexpr float kSlack = 0.021f;
    // By the formula, card 1 starts at 0.3 + 0.2 x 2 = 0.7 and card 2 at 0.3 + 0.2 x 1 = 0.5. Card
    // 0 gives 0.9, the moment the box is gone. The slack allows two steps of 0.01 and a little
    // rounding.
    EXPECT_NEAR(0.7f, seen.cardStarts[1], kSlack);
    EXPECT_NEAR(0.5f, seen.cardStarts[2], kSlack);
    EXPECT_NEAR(0.6f, seen.shrinkStart, kSlack);
    EXPECT_NEAR(0.9f, seen.shrinkEnd, kSlack);
    EXPECT_NEAR(0.9f, seen.cardStarts[0], kSlack);
    EXPECT_NEAR(1.3f, seen.end, kSlack);
    // Each card must land on its own stored place, not just stop moving.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(0, glm::length(scene.cards[i]->LocalPosition() - scene.initposs[i]), 1e-4f) << i;
    EXPECT_FLOAT_EQ(BoxSceneBase::BOX_SIZE, scene.curBox->LocalScale().x) << "back to full size for the next box";
}

TEST_F(BoxStageTest, TheGoldCardsLeaveOneTenthApartAndTheDealEndsWhenTheLastHasLanded) {
    auto& scene = Stage<GoldBoxScene>("Prefabs/Menu/GoldBoxStage");
    scene.SetBox();
    scene.curBox->SetActive(true);
    ASSERT_EQ(6u, scene.cards.size());
    Timeline seen = Run(scene);
    constexpr float kSlack = 0.021f;
    // Card 0 starts at 0.1 and card 5 at 0.6; the deal ends at 0.9, which is 0.3 after the last
    // start.
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(0.1f * static_cast<float>(i + 1), seen.cardStarts[i], kSlack) << i;
    EXPECT_NEAR(0.4f, seen.shrinkEnd, kSlack);
    EXPECT_NEAR(0.9f, seen.end, kSlack);
}

TEST_F(BoxStageTest, AFlipIsRefusedWhileTheStageMovesAndItsEndActionRunsOnceEvenWhenSetLate) {
    auto& scene = Stage<BoxScene>("Prefabs/Menu/BoxStage");
    scene.SetBox(ConsumeType::SliverBox);
    int shown = 0;
    SceneObject& owner = menu.world.CreateObject("Page");
    // SetBox() has left the stage moving, so the flip is refused; shown reads 1 further down, so
    // this action was dropped and not kept for later.
    EXPECT_FALSE(scene.ClickCard(0, {&owner, [&shown] { ++shown; }}));
    // Clears the flag and shows the card by hand, in place of running the whole deal.
    scene.isAnim = false;
    scene.cards[0]->SetActive(true);
    ASSERT_TRUE(scene.ClickCard(0, {&owner, [&shown] { ++shown; }}));
    menu.Seconds(1);
    EXPECT_EQ(1, shown);
    EXPECT_EQ("kapai", scene.cardAnims[0]->CurrentStateName());

    // The state already at its end, the action given afterwards: the next update runs it, once.
    auto* listener = scene.cardAnims[0]->GetBehaviour<BoxCardListenter>();
    ASSERT_TRUE(listener);
    AnimatorStateInfo ended;
    ended.normalizedTime = 1;
    // An empty action removes the one from the flip above, so the next update finds the state
    // ended and nothing to run.
    listener->SetAnimCB({});
    listener->OnUpdate(*scene.cardAnims[0], ended);
    EXPECT_FALSE(listener->isFinish) << "without an action the flag stays clear";
    listener->SetAnimCB({&owner, [&shown] { ++shown; }});
    // Two updates on the ended state raise the count from 1 to 2, not 3, because the first one
    // uses the action up.
    listener->OnUpdate(*scene.cardAnims[0], ended);
    listener->OnUpdate(*scene.cardAnims[0], ended);
    EXPECT_EQ(2, shown);
}

TEST_F(BoxStageTest, LeavingTheBackdropTurnsEveryCardBackAndHidesTheStage) {
    auto& scene = Stage<BoxScene>("Prefabs/Menu/BoxStage");
    // Half a turn, as a flipped card is left. Showing another backdrop must undo it, or the next
    // deal would start with this card face up.
    scene.cards[1]->SetLocalEulerAngles(Vec3(0, 180, 0));
    scene.Show(UIScenesType::Box);
    EXPECT_TRUE(scene.Owner().ActiveSelf());
    scene.Show(UIScenesType::Main);
    EXPECT_FALSE(scene.Owner().ActiveSelf());
    EXPECT_NEAR(0, glm::length(scene.cards[1]->LocalEulerAngles()), 1e-3f);
}

}  // namespace
}  // namespace mortwake::testing
