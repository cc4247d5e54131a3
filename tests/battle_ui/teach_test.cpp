/*
 * Checks the tutorial at two levels: lessons played inside a running battle, and the chain of
 * steps by itself. In the battle, a message, a trigger or an object being switched on starts a
 * lesson, which raises a veil with a hole or opens the lesson page, limits input or pauses play,
 * and ends on the right touch. The chain tests wake a guide manager again and again over one
 * preference store, which is how they show what a restart remembers. Step, health, prop counts and
 * switches live in shared player data, managers and preferences, so each test sets them before the
 * lesson starts.
 */
#include <gtest/gtest.h>

#include "engine/scene/template.h"

#include "../battle/battle_fixture.h"
#include "app/game_message_type.h"
#include "app/global_message.h"
#include "app/ui_manager.h"
#include "battle_ui/fighting_page.h"
#include "battle_ui/gatiling_guide.h"
#include "battle_ui/guide_manager.h"
#include "battle_ui/hole.h"
#include "battle_ui/teach_object.h"
#include "battle_ui/teach_page.h"
#include "battle_ui/teach_trigger.h"
#include "data/data_manager.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "data/store/store_data_system.h"
#include "desktop/widgets.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/placement.h"
#include "menu/store/recommend_gift_pop.h"

namespace mortwake::testing {
namespace {

/// A battle of the first story stage with the shipped fighting page, the page manager and its tutorial veil.
class TeachLessonTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        player->hp = player->maxHP = 100;
        const StageData* first = StageDataSystem::GetStoryData(1, 1);
        ASSERT_TRUE(first);
        // Lessons are given only while the player's stage is the first story stage, so its id is
        // set before the fighting page opens.
        PlayerDataSystem::Player().passStageID = first->id;
        pages = UIManager::Instance();
        ASSERT_TRUE(pages);
        guide = GuideManager::Self();
        ASSERT_TRUE(guide);
        guide->SetTeachStep(TeachStep::FirstFight_1);
        page = pages->ShowPage<FightingPage>(false, [](FightingPage& shown) { shown.GameStartShow(); });
        ASSERT_TRUE(page);
        Step();
    }

    // Searches depth first, beginning with the root itself, and returns the first object with
    // exactly this name, or null if there is none.
    static SceneObject* Named(SceneObject& root, std::string_view name) {
        if (root.Name() == name) return &root;
        for (int i = 0; i < root.ChildCount(); ++i) {
            if (SceneObject* found = Named(*root.Child(i), name)) return found;
        }
        return nullptr;
    }

    // The middle of the control's screen rectangle: corners at (100, 40) and (180, 120) give (140,
    // 80). The control must already be laid out, or the point is out of date.
    Vec2 Centre(std::string_view name) {
        SceneObject* found = Named(page->Owner(), name);
        EXPECT_TRUE(found) << name;
        auto rect = Widgets::ScreenRect(*found);
        EXPECT_TRUE(rect) << name;
        return (rect->first + rect->second) * 0.5f;
    }

    /// A finger's press and release at one point, a frame each.
    void Tap(Vec2 at, int finger = 3) {
        // Press and release need a frame each, so that the button sees both. BeginFrame comes
        // before the touch is injected, since it opens the frame to which the touch belongs.
        Input::BeginFrame();
        Input::InjectTouch(finger, Input::TouchAction::Down, at);
        world.Step(kFrame);
        Input::BeginFrame();
        Input::InjectTouch(finger, Input::TouchAction::Up, at);
        world.Step(kFrame);
    }

    // Sends one phase of a touch in one frame. A caller has to send Down first and finish with Up,
    // or the finger stays on the screen for the steps after it.
    void Touch(int finger, Input::TouchAction action, Vec2 at) {
        Input::BeginFrame();
        Input::InjectTouch(finger, action, at);
        world.Step(kFrame);
    }

    // Can be null as long as no lesson has been opened, so a test checks the pointer before it
    // asks whether the page is shown.
    TeachPage* Lesson() { return pages->GetPage<TeachPage>(); }

    /// Starts the first fight's reload lesson as the first reload of the battle does.
    TeachObject& ReloadLesson() {
        // The lesson answers the reload message only while the chain stands at its step, so the
        // step is set again before the message goes out.
        guide->SetTeachStep(TeachStep::FirstFight_1);
        GlobalMessage::Instance()->SendGlobalMessage(GameMessageType::StartReload);
        SceneObject* tip = Named(page->Owner(), "ReloadTip");
        EXPECT_TRUE(tip);
        return *tip->GetComponent<TeachObject>();
    }

    UIManager* pages = nullptr;
    GuideManager* guide = nullptr;
    FightingPage* page = nullptr;
};

TEST_F(TeachLessonTest, FirstReloadHoldsTheBattleUnderTheVeilUntilTheReloadButtonIsTapped) {
    TeachObject& lesson = ReloadLesson();
    ASSERT_TRUE(guide->IsMaskShown());
    EXPECT_EQ(guide->CurTeachObject(), &lesson);
    EXPECT_EQ(scene->PlayingState(), GamePlayingState::Paused);
    EXPECT_FALSE(pages->isCanBack);
    // One frame lets the hole be laid out over its target before its rectangle is measured.
    Step();

    // The hole sits over the reload button; the pause button lies outside it, under the veil.
    auto hole = Widgets::ScreenRect(guide->maskRect->Owner());
    ASSERT_TRUE(hole);
    const Vec2 reload = Centre("ReloadButton");
    EXPECT_NEAR((hole->first.x + hole->second.x) / 2, reload.x, 1);
    EXPECT_NEAR((hole->first.y + hole->second.y) / 2, reload.y, 1);
    Tap(Centre("PauseButton"));
    EXPECT_TRUE(guide->IsMaskShown());
    // The pause page may not have been made at all, so both a null page and a hidden one count as
    // not opened.
    GamePage* pause = pages->GetPage("PausePop", false);
    EXPECT_FALSE(pause && pause->IsShown()) << "a press outside the hole reached the page under the veil";

    Tap(reload);
    EXPECT_FALSE(guide->IsMaskShown());
    EXPECT_EQ(guide->CurStep(), TeachStep::FirstFight_2);
    // The new step is written to the preferences as soon as the lesson ends, so a restart would go
    // on from here.
    EXPECT_EQ(store->GetInt(GuideManager::TEACH_STEP), static_cast<int>(TeachStep::FirstFight_2));
    EXPECT_EQ(scene->PlayingState(), GamePlayingState::Playing);
    EXPECT_TRUE(pages->isCanBack);

    // A second tap cannot move the chain on again, nor does the lesson come back at the next reload.
    Step(20);
    // The veil is gone, so the handler is called directly. A handler that did not check whether
    // its lesson was running would move the step past FirstFight_2.
    lesson.OnTeachBtnClicked();
    // The end message closes the first reload, so that the start message after it counts as a new
    // one.
    GlobalMessage::Instance()->SendGlobalMessage(GameMessageType::EndReload);
    GlobalMessage::Instance()->SendGlobalMessage(GameMessageType::StartReload);
    EXPECT_EQ(guide->CurStep(), TeachStep::FirstFight_2);
    EXPECT_FALSE(guide->IsMaskShown());
}

TEST_F(TeachLessonTest, AStoreOfferLeftOpenIsPutAwayWhenTheVeilComesUp) {
    pages->ShowRecommendPop(StoreDataSystem::GetData(RecommendGiftPop::kScaledCoinRow), false);
    auto* offer = pages->GetPage<RecommendGiftPop>();
    ASSERT_TRUE(offer && offer->IsShown());
    // No frame runs between the reload message and the checks, so the offer has to be put away in
    // the same call that raises the veil.
    ReloadLesson();
    ASSERT_TRUE(guide->IsMaskShown());
    EXPECT_FALSE(offer->IsShown());
}

TEST_F(TeachLessonTest, AnOptionalStepEndsOnTheFirstTouchOutsideTheHoleAndLetsItThrough) {
    Hole& filter = *guide->hole;
    ReloadLesson();
    Step();  // the veil is laid out over the button
    int called = 0;
    guide->SetUIClickCallback({page, [&called] { ++called; }});
    const Vec2 outside = Centre("PauseButton");
    // True means that the veil catches the touch, false that it lets it through. The first point
    // outside runs the callback and passes; with the callback used up, the same point is caught. A
    // point in the hole passes and calls nothing.
    EXPECT_FALSE(filter.IsRaycastLocationValid(outside));
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(filter.IsRaycastLocationValid(outside)) << "the callback runs once, then outside touches are caught";
    EXPECT_FALSE(filter.IsRaycastLocationValid(Centre("ReloadButton")));
    EXPECT_EQ(called, 1);
}

TEST_F(TeachLessonTest, AMoveLessonMovesButDoesNotTurnAndEndsASecondAfterTheFirstTouch) {
    page->SetTeach(GameTeachType::MOVE);
    TeachPage* lesson = Lesson();
    ASSERT_TRUE(lesson && lesson->IsShown());
    EXPECT_TRUE(input->EnableMoveInput());
    EXPECT_FALSE(input->EnableTurningAround());
    EXPECT_TRUE(player->inTeach);

    // The one-second clock starts at the first touch and not at the opening, so waiting this long
    // without a touch must leave the lesson up.
    Step(90);
    EXPECT_TRUE(lesson->IsShown()) << "the lesson waits for a touch";
    Tap({200, 200});
    // The waits of 0.8 s and 0.3 s lie on either side of the limit: the lesson is still up after
    // the first and gone after 1.1 s in all. The cast is needed because Step counts frames.
    Step(static_cast<int>(0.8f / kFrame));
    EXPECT_TRUE(lesson->IsShown());
    Step(static_cast<int>(0.3f / kFrame));
    EXPECT_FALSE(lesson->IsShown());
    EXPECT_EQ(lesson->teachType, GameTeachType::NONE);
    EXPECT_FALSE(input->EnableTurningAround()) << "turning stays off until the aiming lesson";

    // The aiming lesson that follows turns it on, holds the feet, and gives both back at its end.
    page->SetTeach(GameTeachType::SHOOT);
    EXPECT_TRUE(input->EnableTurningAround());
    EXPECT_FALSE(input->EnableMoveInput());
    Tap({900, 300});
    Step(50);
    EXPECT_FALSE(lesson->IsShown());
    EXPECT_TRUE(input->EnableMoveInput());
    EXPECT_FALSE(player->inTeach);
}

TEST_F(TeachLessonTest, OnlyASidewaysSwipeOfMoreThanAnEighthOfTheScreenEndsALesson) {
    // The width is chosen so that an eighth of it is a whole number of pixels, 1080 / 8 = 135.
    Application::SetScreenSize({1080, 720});
    struct Case {
        Vec2 to;
        bool ends;
    };
    // Each swipe starts at x = 100. Reaching 235 is exactly 135 pixels and not enough, 236 is 136
    // and ends the lesson, and -36 is 136 to the left. The third moves 300 pixels straight up or
    // down, which does not count.
    const Case cases[] = {{{235, 300}, false}, {{236, 300}, true}, {{100, 600}, false}, {{-36, 300}, true}};
    for (const Case& swipe : cases) {
        page->SetTeach(GameTeachType::MOVE);
        Touch(3, Input::TouchAction::Down, {100, 300});
        Touch(3, Input::TouchAction::Move, swipe.to);
        Touch(3, Input::TouchAction::Up, swipe.to);
        EXPECT_EQ(!Lesson()->IsShown(), swipe.ends) << swipe.to.x << "," << swipe.to.y;
        // A swipe that was too short leaves the lesson open, so it is closed here to give the next
        // case a new start.
        Lesson()->Close();
    }
}

TEST_F(TeachLessonTest, ALessonIsOnlyForTheFirstStageAndNotWithTheTutorialSwitchedOff) {
    PlayerDataSystem::Player().passStageID += 1;
    page->SetTeach(GameTeachType::MOVE);
    EXPECT_FALSE(Lesson() && Lesson()->IsShown());

    // The stage is set back to the first, so that the switch below is the only thing left to hold
    // the lesson off.
    PlayerDataSystem::Player().passStageID -= 1;
    DataManager::Instance()->isNotTeach = true;
    page->SetTeach(GameTeachType::MOVE);
    EXPECT_FALSE(Lesson() && Lesson()->IsShown());
    EXPECT_TRUE(input->EnableTurningAround());
}

TEST_F(TeachLessonTest, ATriggerAsksForItsLessonOnceAndTheLessonClosesWithThePage) {
    SceneObject& box = Box("MoveLessonBox", {0, 1, 5}, {4, 3, 2}, TeachTrigger::kLayer);
    // As a trigger the box reports a body that enters it and does not push it away, so the player
    // can stand inside.
    box.GetComponent<BoxCollider>()->isTrigger = true;
    box.AddComponent<TeachTrigger>().teachType = GameTeachType::MOVE;
    SceneObject& body = player->Owner();
    body.SetLayer(8);
    body.AddComponent<BoxCollider>().size = {0.6f, 1.8f, 0.6f};
    // The body is put at the box's own position, so the two overlap. Moving it to z = 20 and back
    // later makes a second entry, which the spent trigger must ignore.
    body.SetPosition({0, 1, 5});
    Step(3);
    ASSERT_TRUE(Lesson() && Lesson()->IsShown());
    Lesson()->Close();
    body.SetPosition({0, 1, 20});
    Step(3);
    body.SetPosition({0, 1, 5});
    Step(3);
    EXPECT_FALSE(Lesson()->IsShown()) << "a spent trigger asked again";

    // The second half needs no trigger: the lesson is asked for directly, and closing the fighting
    // page has to take it down and reset its type.
    page->SetTeach(GameTeachType::SHOOT);
    page->Close();
    EXPECT_FALSE(Lesson()->IsShown());
    EXPECT_EQ(Lesson()->teachType, GameTeachType::NONE);
}

TEST_F(TeachLessonTest, AOneOffLessonRunsOnItsConditionsAndTheHealingOneFirstTakesTwentyHealth) {
    // Builds a one-off lesson on a switched-off object. Its conditions are judged when the object
    // is switched on, so the key, the conditions, the target and the saved prop count must all be
    // in place by then.
    auto lessonOn = [&](const std::string& key, int usedProps) {
        store->SetInt(GuideManager::kUsePropNumKey, usedProps);
        SceneObject& object = page->Owner().AddChild("Lesson" + key);
        object.SetActive(false);
        auto& lesson = object.AddComponent<TeachObject>();
        lesson.isIndependent = true;
        lesson.independentRecorderKey = key;
        // The three lists are read side by side, so this single entry in each says that the number
        // of props used must be greater than 0.
        lesson.independentCondition._condition = {TeachCondition::UsePropNum};
        lesson.independentCondition._compare = {TeachCompare::Greater};
        lesson.independentCondition.targetValue = {0};
        lesson.targetRecttransform = Ref<Placement>(Named(page->Owner(), "ReloadButton")->GetComponent<Placement>());
        object.SetActive(true);
        return &lesson;
    };
    struct Case {
        const char* key;
        int usedProps;
        float hpBefore, hpAfter;
        bool shown;
    };
    // Health is taken only with the key UseProp0, exactly one prop used and health at its full
    // 100: 100 becomes 80. Two props used, health of 90 or another key leaves it alone, and with
    // no prop used the condition 0 > 0 fails and nothing is shown.
    const Case cases[] = {{"UseProp0", 1, 100, 80, true},
                          {"UseProp0", 2, 100, 100, true},
                          {"UseProp0", 1, 90, 90, true},
                          {"UseProp0", 0, 100, 100, false},
                          {"Lesson_Once", 1, 100, 100, true}};
    for (const Case& c : cases) {
        player->hp = c.hpBefore;
        TeachObject* lesson = lessonOn(c.key, c.usedProps);
        EXPECT_FLOAT_EQ(player->hp, c.hpAfter) << c.key << " " << c.usedProps;
        EXPECT_EQ(guide->IsMaskShown(), c.shown) << c.key << " " << c.usedProps;
        EXPECT_EQ(guide->CurStep(), TeachStep::FirstFight_1) << "a one-off lesson leaves the chain alone";
        // Called for the case that showed nothing as well, where it must have no effect. In the
        // others it ends the lesson, so that the next case starts without a veil.
        lesson->OnTeachBtnClicked();
        EXPECT_FALSE(guide->IsMaskShown());
        Step(20);
    }
    // Completion is saved under the lesson's own key. A new object with the same key therefore
    // stays quiet, while UseProp0 is let through each time its condition holds.
    EXPECT_EQ(store->GetInt("Lesson_Once"), TeachObject::RecorderComplete);
    lessonOn("Lesson_Once", 1);
    EXPECT_FALSE(guide->IsMaskShown()) << "a done one-off lesson does not come back";
    lessonOn("UseProp0", 2);
    EXPECT_TRUE(guide->IsMaskShown()) << "the prop lessons come back whenever their conditions hold";
}

TEST_F(TeachLessonTest, TheShippedOneOffLessonsMaskTheFirstPickUpAndTheFirstProp) {
    // A failed ASSERT in this function leaves only the function and not the test, so the steps
    // after the call would still run.
    auto expectHoleOver = [&](std::string_view control) {
        ASSERT_TRUE(guide->IsMaskShown()) << control;
        const TeachObject* lesson = guide->CurTeachObject();
        ASSERT_TRUE(lesson && lesson->targetRecttransform) << control;
        EXPECT_EQ(control, lesson->targetRecttransform->Owner().Name());
        EXPECT_EQ(scene->PlayingState(), GamePlayingState::Paused);
    };
    // The first pick-up by command.
    store->SetInt(GuideManager::kGetPropNumKey, 0);
    page->ShowCommandButton(true, "Open", {});
    expectHoleOver("CommandButton");
    Step(3);  // the button has just come up: its place settles with the page's layout
    Tap(Centre("CommandButton"));
    EXPECT_FALSE(guide->IsMaskShown());
    // The tap on the button counts as the first pick-up and moves the saved number from 0 to 1.
    // That number keeps the lesson away when the button is hidden and shown again.
    EXPECT_EQ(1, store->GetInt(GuideManager::kGetPropNumKey));
    page->ShowCommandButton(false, "Open", {});
    page->ShowCommandButton(true, "Open", {});
    EXPECT_FALSE(guide->IsMaskShown()) << "once something has been picked up";

    // The first prop carried, before any was used.
    store->SetInt(GuideManager::kUsePropNumKey, 0);
    // The item is created under the page's prop container, and switching it on starts its lesson.
    // The saved count of used props was set to 0 first, because this lesson is for a player who
    // has used none.
    SceneObject* prop = Template::Instantiate("UI/UIPoolChild/UIPropItem", page->propTrans.TryGet());
    ASSERT_TRUE(prop);
    prop->SetActive(true);
    expectHoleOver("UIPropItem");
    // The battle's end takes the veil down with the page.
    page->Close();
    EXPECT_FALSE(guide->IsMaskShown());
}

TEST_F(TeachLessonTest, TheCannonHintClosesAfterASecondOfHeldFireInAllAndStaysClosed) {
    GatilingGuide& hint = *page->gatilingGuide;
    hint.Init();
    hint.Show();
    ASSERT_TRUE(hint.Owner().ActiveInHierarchy());
    // Each press holds fire for 0.6 s. The first alone is under a second and the hint stays; the
    // second brings the sum to 1.2 s and closes it. The pause between them must not clear the sum.
    for (int press = 0; press < 2; ++press) {
        hint.EnterFire();
        Step(static_cast<int>(0.6f / kFrame));
        hint.EndFire();
        Step(20);
        EXPECT_EQ(hint.Owner().ActiveInHierarchy(), press == 0) << "after press " << press;
    }
    // Setting the hint up afresh must not forget that it has been learnt, so Show leaves it
    // hidden.
    hint.Init();
    hint.Show();
    EXPECT_FALSE(hint.Owner().ActiveInHierarchy());
}

/// The chain alone: a manager on its own object, woken over a preference store that a restart keeps.
class TeachChainTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = Preferences::Open(folder.Path());
        ASSERT_TRUE(store);
    }

    // Acts out a restart: the old manager is destroyed and a new one is woken over the same store.
    // The start step and the records are set while the object is off, because waking reads them. A
    // reference from an earlier call is dead after the next one.
    GuideManager& Wake(std::vector<TeachConditionInfo> records = {}) {
        if (object) world.Destroy(*object);
        object = &world.CreateObject("Guide");
        object->SetActive(false);
        auto& made = object->AddComponent<GuideManager>();
        // The step for a save that holds none. Once a step has been saved, waking takes that one
        // and ignores this.
        made.testStartTeachStep = TeachStep::WeaponTeach_1;
        made.allConditions = std::move(records);
        object->SetActive(true);
        return made;
    }

    // The lists must be equally long: entry i of the conditions is compared by entry i of the
    // compares with entry i of the targets, and the record holds only if each comparison does.
    static TeachConditionInfo Record(TeachStep step, std::string page, std::vector<TeachCondition> conditions,
                                     std::vector<TeachCompare> compares, std::vector<int> targets) {
        TeachConditionInfo record;
        record.relativeStep = step;
        record.relativePageName = std::move(page);
        record._condition = std::move(conditions);
        record._compare = std::move(compares);
        record.targetValue = std::move(targets);
        return record;
    }

    TempFolder folder;
    std::unique_ptr<Preferences> store;
    World world;
    SceneObject* object = nullptr;
};

TEST_F(TeachChainTest, AFreshSaveStartsAtTheFirstStepAndARestartResumesAtTheSavedOne) {
    EXPECT_EQ(Wake().CurStep(), TeachStep::WeaponTeach_1);
    Wake().SaveTeachStep(TeachStep::OpenBox_2);
    EXPECT_EQ(Wake().CurStep(), TeachStep::OpenBox_2);
    Wake().SkipAll();
    EXPECT_EQ(Wake().CurStep(), TeachStep::Teach_End);
}

TEST_F(TeachChainTest, AStepStartsOnlyOnItsPageAndWhenEveryConditionHolds) {
    GuideManager& guide =
        Wake({Record(TeachStep::WeaponTeach_1, "MainPage", {TeachCondition::MaxLevel, TeachCondition::UsePropNum},
                     {TeachCompare::Greater, TeachCompare::Equals}, {3, 2})});
    std::vector<TeachStep> started;
    // The listener is told of each step that starts, so the list shows both whether a step began
    // and which one it was.
    guide.Register({&guide, [&started](TeachStep step) { started.push_back(step); }});
    struct Case {
        const char* page;
        int passed, used;
        bool starts;
    };
    // The record asks for a level above 3 and exactly 2 props used. 4 and 2 pass, 3 fails because
    // 3 > 3 is false, and 1 used fails the equality. Page names are compared with regard to case,
    // so "mainpage" starts nothing.
    const Case cases[] = {{"MainPage", 4, 2, true},
                          {"MapPage", 4, 2, false},
                          {"mainpage", 4, 2, false},
                          {"MainPage", 3, 2, false},
                          {"MainPage", 4, 1, false}};
    for (const Case& c : cases) {
        started.clear();
        // The MaxLevel condition takes its value from the passed stage id, and the prop count
        // comes from the preferences. Neither a start nor a refusal moves the chain, so each case
        // tries the same step.
        PlayerDataSystem::Player().passStageID = c.passed;
        store->SetInt(GuideManager::kUsePropNumKey, c.used);
        guide.CheckTeach(c.page);
        EXPECT_EQ(started.size(), c.starts ? 1u : 0u) << c.page << " " << c.passed << " " << c.used;
    }
}

TEST_F(TeachChainTest, FailedConditionsJumpTheChainAndTheNewStepIsTriedAtOnce) {
    // The level would have to be below -1, so this condition fails and the jump is taken. The
    // record for OpenBox_1 then holds, and one call to CheckTeach both jumps and starts that step.
    TeachConditionInfo never =
        Record(TeachStep::WeaponTeach_1, "MainPage", {TeachCondition::MaxLevel}, {TeachCompare::Less}, {-1});
    never.needJump2TeachStep = true;
    never.jump2Step = TeachStep::OpenBox_1;
    TeachConditionInfo back = never;  // jumping back would go round for ever
    back.relativeStep = TeachStep::OpenBox_1;
    back.jump2Step = TeachStep::WeaponTeach_1;
    GuideManager& guide = Wake(
        {never, Record(TeachStep::OpenBox_1, "MainPage", {TeachCondition::HasSecondNum}, {TeachCompare::Equals}, {0})});
    std::vector<TeachStep> started;
    guide.Register({&guide, [&started](TeachStep step) { started.push_back(step); }});
    guide.CheckTeach("MainPage");
    EXPECT_EQ(started, std::vector<TeachStep>{TeachStep::OpenBox_1});
    EXPECT_EQ(store->GetInt(GuideManager::TEACH_STEP), static_cast<int>(TeachStep::OpenBox_1));

    // The two records fail and point at each other. What counts is that the call comes back; the
    // chain may come to rest on either step.
    GuideManager& looping = Wake({never, back});
    // The store still holds OpenBox_1 from the first half, and the new manager woke on it, so the
    // step is set back by hand.
    looping.SetTeachStep(TeachStep::WeaponTeach_1);
    looping.CheckTeach("MainPage");  // must return
    EXPECT_TRUE(looping.CurStep() == TeachStep::WeaponTeach_1 || looping.CurStep() == TeachStep::OpenBox_1);
}

TEST_F(TeachChainTest, TheNoTutorialSwitchEndsTheChainAtWake) {
    DataManager* data = DataManager::Instance();
    ASSERT_TRUE(data);
    // The switch is read when the manager wakes, so it has to be set before Wake. It is cleared at
    // the end because it belongs to the shared data manager and not to this guide.
    data->isNotTeach = true;
    GuideManager& guide = Wake();
    EXPECT_EQ(guide.CurStep(), TeachStep::Teach_End);
    EXPECT_EQ(store->GetInt(GuideManager::TEACH_STEP), static_cast<int>(TeachStep::Teach_End));
    bool fired = false;
    // The end step is already reached, so checking a page must not report a step to this listener.
    guide.Register({&guide, [&fired](TeachStep) { fired = true; }});
    guide.CheckTeach("MainPage");
    EXPECT_FALSE(fired);
    data->isNotTeach = false;
}

}  // namespace
}  // namespace mortwake::testing
