/*
 * Drives the battle page's widgets one frame at a time and checks what they hold: slider values,
 * label texts, canvas offsets, fill amounts and active flags. A shared fixture opens the page over
 * a battle with a living player, and further fixtures build on it with a zooming gun, points
 * around the camera, a small walled level or escorted characters. A test acts on a widget, lets
 * whole frames or rounded-up seconds pass, then reads the widget's fields directly. The waits
 * matter: several are chosen to fall between two events, such as two route queries or the start
 * and end of a blink, so changing a duration in the widgets can move a check to the wrong side.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../battle/battle_fixture.h"
#include "app/black_panel.h"
#include "app/ui_manager.h"
#include "app/ui_pool.h"
#include "app/ui_tip.h"
#include "battle_ui/boss_weakness_point.h"
#include "battle_ui/fighting_npc_hp_child.h"
#include "battle_ui/fighting_npc_hp_panel.h"
#include "battle_ui/fighting_page.h"
#include "battle_ui/head_shot_effect.h"
#include "battle_ui/mission_path.h"
#include "battle_ui/mission_path_elf.h"
#include "battle_ui/sniper_mode_control.h"
#include "battle_ui/ui_damage_num.h"
#include "battle_ui/ui_target_point.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "data/weapon/weapon_single_attribute.h"
#include "engine/core/text.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "stage/process_asset.h"
#include "stage/scene_npc.h"

namespace mortwake::testing {
namespace {

/// The shipped fighting page over a battle without a stage, as the battle root opens it.
class HudWidgetsTest : public BattleFixture {
protected:
    // The battle comes first because the player and the scene are created there. Health is filled
    // before the page opens, so GameStartShow() meets a living player at 100 of 100, and the
    // closing Step() gives the page one frame before a test touches it.
    void SetUp() override {
        BattleFixture::SetUp();
        player->hp = player->maxHP = 100;
        pages = UIManager::Instance();
        ASSERT_TRUE(pages);
        page = pages->ShowPage<FightingPage>(false, [](FightingPage& shown) { shown.GameStartShow(); });
        ASSERT_TRUE(page);
        Step();
    }

    // Rounds up to whole frames, so a duration that is no multiple of kFrame runs up to one frame
    // long instead of stopping short of it.
    void Seconds(float seconds) { Step(static_cast<int>(std::ceil(seconds / kFrame))); }

    UIPool& Pool() { return *pages->uiPool; }

    UIManager* pages = nullptr;
    FightingPage* page = nullptr;
};

// ---- The scope ---------------------------------------------------------------------------------------------------

/// The page in sniper mode with a gun that zooms, the camera's and the body's callbacks recorded.
class HudScopeTest : public HudWidgetsTest {
protected:
    // The game mode changes before the page model, and the gun is set before the callbacks are
    // attached. What SetSniper() does is therefore not recorded in `fov` or `bodyShown`.
    void SetUp() override {
        HudWidgetsTest::SetUp();
        scene->ChangeGameMode(GameMode::SnipeMode);
        page->ChangeModel(FightingPageType::Sniper);
        scope = page->sniperControl.TryGet();
        ASSERT_TRUE(scope);
        // Stops at the first gun with at least three steps, since the tests set the slider as high
        // as 3. The break also keeps `zoom` paired with `gun`; going on would leave the value of a
        // later row in it.
        for (const auto& row : WeaponDataSystem::WeaponDatas()) {
            zoom = row->GetAttribute(WeaponPropertyType::Zoom, -1, -1);
            if (zoom >= 3) {
                gun = row.get();
                break;
            }
        }
        ASSERT_TRUE(gun) << "no gun zooms three steps";
        scope->SetSniper(gun);
        // Both callbacks write into the fixture. Tests read `fov.back()`, which needs at least one
        // earlier call, so they move the slider first.
        scope->SetAction([this](bool shown) { bodyShown = shown; }, [this](float f) { fov.push_back(f); });
        slider = scope->sniperSlider.TryGet();
        ASSERT_TRUE(slider);
    }

    bool Up(const Ref<FadeGroup>& group) { return group->Owner().ActiveInHierarchy(); }
    // Reads the bar's parent, because the cool-down display is shown and hidden as a whole and not
    // through the bar image.
    bool CoolDownShown() { return scope->fireBar->Owner().Parent()->ActiveInHierarchy(); }

    SniperModeControl* scope = nullptr;
    // Borrowed from the weapon table, whose smart pointer keeps ownership.
    WeaponBaseData* gun = nullptr;
    float zoom = 0;
    Slider* slider = nullptr;
    // Starts as shown, so a false value proves that the callback has run.
    bool bodyShown = true;
    std::vector<float> fov;
};

// The camera receives step / zoom. With a gun of 4 steps, step 1 gives 0.25, step 4 gives 1 and
// step 0 gives 0, while the label shows the step itself.
TEST_F(HudScopeTest, TheZoomGoesToTheCameraAsAFractionOfTheGunsSteps) {
    EXPECT_EQ("X" + text::FloatText(zoom), scope->maxZoomTxt->text);
    slider->SetValue(1);
    EXPECT_FLOAT_EQ(1 / zoom, fov.back());
    EXPECT_EQ("X1", scope->zoomTxt->text);
    slider->SetValue(zoom);
    EXPECT_FLOAT_EQ(1, fov.back());
    slider->SetValue(0);
    EXPECT_FLOAT_EQ(0, fov.back());
    EXPECT_EQ("X0", scope->zoomTxt->text);
}

TEST_F(HudScopeTest, TheFirstPressOpensTheScopeThenShotsWaitForTheCoolDown) {
    scope->OnFire();
    EXPECT_FLOAT_EQ(1, slider->Value()) << "a closed scope opens at its first step";
    EXPECT_FALSE(scope->isShoting) << "and does not shoot";
    EXPECT_TRUE(scope->isOpenSniper);
    Step();  // the black frame: the body goes behind it, and the trigger is live while the glass fades in
    EXPECT_FALSE(bodyShown);
    EXPECT_TRUE(Up(scope->sniperBG));
    scope->OnFire();
    EXPECT_TRUE(scope->isShoting);
    Step();
    EXPECT_TRUE(CoolDownShown());
    // Read one frame after the shot: the bar must have started to fill but still be near empty,
    // which tells a running cool-down from the full bar it rests at.
    float half = scope->fireBar->FillAmount();
    EXPECT_GT(half, 0);
    EXPECT_LT(half, 0.2f);
    // The waits add up to 1.6 s after the shot, just past the 1.5 s cool-down. If the press at 1.0
    // s restarted the timer, the wait would last until 2.5 s and the scope would still be shooting
    // at the check below.
    Seconds(1.0f);
    scope->OnFire();  // within 1.5 s of game time: ignored
    EXPECT_GT(scope->tempTime, 0);
    Seconds(0.6f);
    EXPECT_FALSE(scope->isShoting);
    EXPECT_FALSE(CoolDownShown());
    EXPECT_FLOAT_EQ(1, scope->fireBar->FillAmount());

    // The slider is at 0 again but the closing blink still runs. Taken for a first press on a
    // closed scope, the next OnFire() would move the slider to 1, so its value is checked along
    // with the shooting flag.
    slider->SetValue(0);
    Step();
    scope->OnFire();  // a press while the scope closes does nothing
    EXPECT_FLOAT_EQ(0, slider->Value());
    EXPECT_FALSE(scope->isShoting);
    Seconds(0.4f);
    EXPECT_TRUE(bodyShown) << "the body is back at the end of the fade to black";
    EXPECT_FALSE(scope->isOpenSniper);
    EXPECT_FALSE(Up(scope->BG));
}

// A slider change during a blink must neither cut the blink short nor get lost. The state follows
// the last value once the running blink is over, and both directions are tried.
TEST_F(HudScopeTest, ARequestDuringABlinkIsHonouredWhenTheBlinkEnds) {
    slider->SetValue(2);
    // No frame passes between the two changes, so the close request arrives while the scope has
    // only begun to open, and it still counts as open right after.
    slider->SetValue(0);  // during the opening
    EXPECT_TRUE(scope->isOpenSniper);
    // Long enough for the whole opening and the closing that follows it.
    Seconds(0.9f);
    EXPECT_FALSE(scope->isOpenSniper) << "closed as soon as the opening finished";
    EXPECT_TRUE(bodyShown);

    slider->SetValue(2);
    Seconds(0.6f);
    slider->SetValue(0);
    // Two frames put the next request inside the closing blink; the 0.8 s after it cover the rest
    // of the closing and the new opening.
    Step(2);
    slider->SetValue(3);  // during the closing
    Seconds(0.8f);
    EXPECT_TRUE(scope->isOpenSniper) << "opened again when the closing ended";
    EXPECT_FALSE(bodyShown);
    EXPECT_TRUE(Up(scope->sight));
}

TEST_F(HudScopeTest, AReloadClosesAndLocksTheScopeThenReopensAtTheSameZoom) {
    slider->SetValue(3);
    Seconds(0.6f);
    scope->ReloadCloseMirror();
    EXPECT_FLOAT_EQ(0, slider->Value());
    EXPECT_FALSE(slider->Interactable());
    // With the slider at 0 a press would normally open the scope. Here it comes during the reload
    // and must not start a shot.
    scope->OnFire();
    EXPECT_FALSE(scope->isShoting);
    Seconds(0.6f);
    EXPECT_FALSE(scope->isOpenSniper);
    // No frame passes before the checks, so the zoom, the unlocked slider and the open flag must
    // all be set within this call and not at the end of the blink.
    scope->ReloadOpenMirror();
    EXPECT_FLOAT_EQ(3, slider->Value());
    EXPECT_TRUE(slider->Interactable());
    EXPECT_TRUE(scope->isOpenSniper);
}

TEST_F(HudScopeTest, LeavingForACameraShotClosesTheScopeBeforeThePageHides) {
    slider->SetValue(2);
    Seconds(0.6f);
    // Leaving with an open scope takes time: the page stays active for the blink and goes inactive
    // only afterwards, with the body shown again by then.
    page->ChangeModel(FightingPageType::Animation);
    EXPECT_TRUE(page->Owner().ActiveSelf()) << "the page waits for the closing blink";
    Seconds(0.6f);
    EXPECT_FALSE(page->Owner().ActiveSelf());
    EXPECT_TRUE(bodyShown);
}

// The guide moves on through use: the first zoom swaps the zoom hint for the shoot hint, and the
// first shot hides that one and stores the finished step in the preferences.
TEST_F(HudScopeTest, TheGuideShowsTheZoomHintThenTheShootHintThenNothing) {
    Preferences& saved = *Preferences::Current();
    EXPECT_EQ(SniperModeControl::kGuideZoom, scope->teachList);
    EXPECT_TRUE(scope->guideObj->ActiveInHierarchy());
    EXPECT_FALSE(scope->shootGuideObj->ActiveInHierarchy());
    slider->SetValue(1);
    EXPECT_FALSE(scope->guideObj->ActiveInHierarchy());
    EXPECT_TRUE(scope->shootGuideObj->ActiveInHierarchy());
    // One frame must pass so that the press finds a live trigger; the guide ends on a shot, not on
    // the press that opens a scope.
    Step();
    scope->OnFire();
    EXPECT_EQ(SniperModeControl::kGuideDone, saved.GetInt(SniperModeControl::SNIPER_GUID_KEY));
    EXPECT_FALSE(scope->shootGuideObj->ActiveInHierarchy());

    // A step of three or more freezes the guide.
    scope->teachList = 4;
    // Asks for the first step again. The field, the stored value and the hidden hint must all stay
    // as they are.
    scope->SetGuide(SniperModeControl::kGuideZoom);
    EXPECT_EQ(4, scope->teachList);
    EXPECT_EQ(SniperModeControl::kGuideDone, saved.GetInt(SniperModeControl::SNIPER_GUID_KEY));
    EXPECT_FALSE(scope->guideObj->ActiveInHierarchy());
}

// ---- Target markers ----------------------------------------------------------------------------------------------

class HudMarkersTest : public HudWidgetsTest {
protected:
    // Points the task markers at one object and returns the marker that is active a frame later.
    // Pooled markers at rest are inactive and skipped. The last match wins, so the result is clear
    // only while a single marker is shown.
    UITargetPoint& Mark(TaskType kind, SceneObject& point) {
        page->RefreshTargetPoints(kind, {Ref<SceneObject>(&point)});
        Step();
        UITargetPoint* found = nullptr;
        for (UITargetPoint* marker : world.FindComponents<UITargetPoint>())
            if (marker->Owner().ActiveInHierarchy()) found = marker;
        EXPECT_TRUE(found);
        return *found;
    }

    /// A point `metres` away from the camera along its view turned by `yaw` degrees.
    SceneObject& Point(float yaw, float metres, float up = 0) {
        SceneObject& eye = View().Owner();
        // Turns the view about the world's up axis: a positive yaw goes to the right, 180 is
        // straight behind. `up` is added afterwards as plain world height, so it lengthens the
        // distance beyond `metres`.
        Vec3 way = math::AngleAxis(yaw, math::kUp) * eye.Forward();
        SceneObject& point = world.CreateObject("Point");
        point.SetPosition(eye.Position() + way * metres + Vec3(0, up, 0));
        return point;
    }

    // Offsets count from the middle of the screen, so the edges are at 640 to either side and 360
    // up and down.
    Vec2 At(UITargetPoint& marker) { return marker.Owner().GetComponent<Placement>()->offset; }
};

TEST_F(HudMarkersTest, AMarkerStandsOnAPointInViewWithItsDistance) {
    UITargetPoint& marker = Mark(TaskType::ARRIVE_AREA, Point(0, 12.7f));
    // Without its offset the marker projects the point itself, which is straight ahead and so has
    // x near 0.
    marker.SetOffset(Vec3(0));
    Step();
    EXPECT_NEAR(0, At(marker).x, 2);
    EXPECT_LT(std::abs(At(marker).y), 360);
    // The distance is cut, not rounded: 12.7 m reads "12m", where rounding would give "13m".
    EXPECT_EQ("12m", marker.distanceTxt->text);
}

TEST_F(HudMarkersTest, OffTheScreenAMarkerKeepsToTheEdgeAndBehindItIsPinnedToTopOrBottom) {
    // At 80 degrees the point is still in front of the camera but outside the view, so x is held
    // at 640 while y stays within the screen.
    UITargetPoint& right = Mark(TaskType::KILL_NUMBER, Point(80, 20));
    EXPECT_FLOAT_EQ(640, At(right).x) << "on the right edge";
    EXPECT_LE(std::abs(At(right).y), 360);

    for (float yaw : {150.0f, 180.0f, -170.0f}) {
        SCOPED_TRACE(yaw);
        UITargetPoint& behind = Mark(TaskType::KILL_NUMBER, Point(yaw, 10));
        // Either edge will do, hence the absolute value. Only y is pinned; x may lie anywhere
        // across the width.
        EXPECT_FLOAT_EQ(360, std::abs(At(behind).y));
        EXPECT_LE(std::abs(At(behind).x), 640);
    }
}

TEST_F(HudMarkersTest, AMarkerWhoseObjectIsGoneKeepsItsPlaceAndText) {
    SceneObject& point = Point(10, 15);
    UITargetPoint& marker = Mark(TaskType::ARRIVE_AREA, point);
    Vec2 before = At(marker);
    std::string text = marker.distanceTxt->text;
    world.Destroy(point);
    Step();
    // Moves the camera sideways after the object is gone. A marker still projecting an old
    // position would shift, and its distance would change.
    View().Owner().SetPosition(View().Owner().Position() + Vec3(5, 0, 0));
    Step(2);
    EXPECT_EQ(before, At(marker));
    EXPECT_EQ(text, marker.distanceTxt->text);
}

TEST_F(HudMarkersTest, MarkersNumbersAndHeadShotMarksStandOnTheirPointWhileTheCameraMoves) {
    SceneObject& point = Point(5, 12);
    UITargetPoint& marker = Mark(TaskType::ARRIVE_AREA, point);
    // Expected places are projected through the root canvas, the space the widgets' offsets are
    // compared in.
    const Canvas& canvas = marker.Owner().GetComponentInParent<Canvas>()->RootCanvas();
    auto placed = [](Component& widget) { return widget.Owner().GetComponent<Placement>()->offset; };
    // Shown mid-frame, a marker stands on its point before the frame is drawn.
    SceneObject& other = Point(-5, 12);
    // No Step() follows before the check, so the marker has to be placed while it is being set up
    // and cannot wait for its next update.
    page->RefreshTargetPoints(TaskType::ARRIVE_AREA, {Ref<SceneObject>(&other)});
    ASSERT_EQ(&other, marker.target.TryGet()) << "the pool hands out the same marker";
    Vec3 shown = canvas.WorldToCanvas(View().View(), other.Position() + marker.controlOffset);
    EXPECT_NEAR(shown.x, placed(marker).x, 0.5f);
    // Back to the first point, so that the marker, the number and the head shot mark all belong to
    // the same object in the loop.
    marker.Init(TaskType::ARRIVE_AREA, &point);
    UIDamageNum* number = Pool().SetUIPool<UIDamageNum>(UIPoolRoot::FightingRoot, false);
    ASSERT_TRUE(number);
    number->Init(10, point.Position(), false);
    HeadShotEffect* mark = Pool().SetUIPool<HeadShotEffect>(UIPoolRoot::FightingRoot, false);
    ASSERT_TRUE(mark);
    mark->Init(point.Position());
    Step();
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        // The rig follows the player in its own pass; the widgets must use where it stands at the frame's end.
        player->Owner().SetPosition(player->Owner().Position() + Vec3(0.6f, 0, 0));
        Step();
        // Projected after the Step(), with the camera where the frame left it. A widget placed
        // with the view from before the camera moved would miss this position. The marker adds its
        // offset in world space before projecting; the number and the head shot mark use the bare
        // point.
        Vec3 seen = canvas.WorldToCanvas(View().View(), point.Position() + marker.controlOffset);
        EXPECT_NEAR(seen.x, placed(marker).x, 0.5f);
        EXPECT_NEAR(seen.y, placed(marker).y, 0.5f);
        Vec3 hit = canvas.WorldToCanvas(View().View(), point.Position());
        for (Component* widget : std::vector<Component*>{number, mark}) {
            EXPECT_NEAR(hit.x, placed(*widget).x, 0.5f);
            EXPECT_NEAR(hit.y, placed(*widget).y, 0.5f);
        }
    }
}

// Compares places in the canvas's draw order, where a later graphic covers an earlier one: battle
// widgets must come before the black panel and the tip after it.
TEST_F(HudMarkersTest, TheBlackFadeCoversTheBattlesWidgetsButNotTheTips) {
    SceneObject& point = Point(0, 10);
    UITargetPoint& marker = Mark(TaskType::ARRIVE_AREA, point);
    UIDamageNum* number = Pool().SetUIPool<UIDamageNum>(UIPoolRoot::FightingRoot, false);
    ASSERT_TRUE(number);
    number->Init(10, point.Position(), false);
    UITip* tip = Pool().SetUIPool<UITip>(UIPoolRoot::NormalRoot, false);
    ASSERT_TRUE(tip);
    tip->SetTip("TIP");
    pages->ShowBlackPanel(true, "", {}, 0);
    Seconds(1);
    BlackPanel* panel = pages->GetPage<BlackPanel>(false);
    ASSERT_TRUE(panel && panel->IsShown());
    Canvas* canvas = panel->Owner().GetComponentInParent<Canvas>();
    ASSERT_TRUE(canvas);
    canvas->DrawList();
    const auto& order = canvas->DrawOrder();
    // The last drawn of an object's graphics, or -1 when none of them draws.
    auto drawnAt = [&](const SceneObject& object) {
        std::ptrdiff_t last = -1;
        // Taking the last of an object's graphics makes the battle widgets' check strict: if their
        // topmost graphic is below the panel's topmost, so are all the others.
        for (const Graphic* graphic : object.GetComponentsInChildren<Graphic>()) {
            auto found = std::find_if(order.begin(), order.end(),
                                      [&](const Ref<Graphic>& drawn) { return drawn.TryGet() == graphic; });
            if (found != order.end()) last = std::max(last, found - order.begin());
        }
        return last;
    };
    const std::ptrdiff_t black = drawnAt(panel->Owner());
    ASSERT_GE(black, 0);
    for (const SceneObject* widget : {&marker.Owner(), &number->Owner()}) {
        SCOPED_TRACE(widget->Name());
        // Checked on its own because a widget that draws nothing yields -1, which would pass the
        // comparison below without proving anything.
        EXPECT_GE(drawnAt(*widget), 0);
        EXPECT_LT(drawnAt(*widget), black) << "a battle widget draws over the black fade";
    }
    EXPECT_GT(drawnAt(tip->Owner()), black) << "a tip stays over every page";
}

TEST_F(HudMarkersTest, TheIconFollowsTheTaskKind) {
    UITargetPoint& marker = Mark(TaskType::NONE, Point(0, 10));
    struct Case {
        int kind;
        const std::shared_ptr<Sprite>* icon;
    };
    // Covers kinds 0 to 15 and, with -1, a value below them, which falls back to the area icon.
    for (Case c : std::vector<Case>{{0, &marker.areaSpr},
                                    {1, &marker.areaSpr},
                                    {2, &marker.defendSpr},
                                    {3, &marker.destroySpr},
                                    {4, &marker.destroySpr},
                                    {5, &marker.transportSpr},
                                    {6, &marker.transportSpr},
                                    {7, &marker.areaSpr},
                                    {8, &marker.transportSpr},
                                    {9, &marker.transportSpr},
                                    {10, &marker.destroySpr},
                                    {11, &marker.defendSpr},
                                    {12, &marker.searchGunSpr},
                                    {13, &marker.areaSpr},
                                    {14, &marker.areaSpr},
                                    {15, &marker.areaSpr},
                                    {-1, &marker.areaSpr}}) {
        SCOPED_TRACE(c.kind);
        // Init() is called directly with the marker's present target and no frame follows, so the
        // icon must change within the call.
        marker.Init(static_cast<TaskType>(c.kind), marker.target);
        // A missing sprite on both sides would compare equal, so the expected one has to exist
        // first.
        ASSERT_TRUE(*c.icon);
        EXPECT_EQ(*c.icon, marker.targetImg->sprite);
    }
}

// Uses the same direction and distance as the clamped task marker, 80 degrees and 20 m, but here x
// must run past 640. Once the point is destroyed the marker keeps its last offset.
TEST_F(HudMarkersTest, AWeakPointMarkerFollowsItsPointUnclampedAndStopsWhenItGoes) {
    SceneObject& point = Point(80, 20);
    page->SetBossWeaknessPoint({Ref<SceneObject>(&point)});
    Step();
    BossWeaknessPoint* marker = nullptr;
    for (BossWeaknessPoint* found : world.FindComponents<BossWeaknessPoint>())
        if (found->Owner().ActiveInHierarchy()) marker = found;
    ASSERT_TRUE(marker);
    Vec2 at = marker->Owner().GetComponent<Placement>()->offset;
    EXPECT_GT(at.x, 640) << "no clamping to the screen";
    EXPECT_EQ("20m", marker->distanceTxt->text);
    world.Destroy(point);
    Step(2);
    EXPECT_EQ(at, marker->Owner().GetComponent<Placement>()->offset);
}

// ---- The guiding route -------------------------------------------------------------------------------------------

class HudRouteTest : public HudWidgetsTest {
protected:
    // Builds a floor with its top at y = 0 and a wall at z = 4 spanning x from -6 to 6. The player
    // stands at z = 0 and the goal at z = 9, so the straight way is blocked and the route has to
    // bend round an end of the wall. The boxes are children of the object that carries the
    // surface. The route is made from its template, then initialised, aimed and shown in that
    // order.
    void SetUp() override {
        HudWidgetsTest::SetUp();
        SceneObject& level = world.CreateObject("Level");
        level.AddComponent<NavSurface>();
        SceneObject& floor = level.AddChild("Floor");
        floor.SetPosition({0, -0.1f, 0});
        floor.AddComponent<BoxCollider>().size = {30, 0.2f, 30};
        SceneObject& wall = level.AddChild("Wall");
        wall.SetPosition({0, 1, 4});
        wall.AddComponent<BoxCollider>().size = {12, 2, 0.4f};
        player->Owner().SetPosition({0, 0, 0});
        goal = &world.CreateObject("Goal");
        goal->SetPosition({0, 0, 9});
        SceneObject* made = Template::Instantiate("UI/UIPoolChild/MissionPath", &page->Owner());
        ASSERT_TRUE(made);
        route = made->GetComponent<MissionPath>();
        route->Init();
        route->Reset(goal);
        route->Show();
        Step();
    }

    // Counts runners whose own object is active. A resting runner stays in the list but is
    // inactive, and an empty reference adds 0.
    int Busy() {
        int busy = 0;
        for (const Ref<MissionPathElf>& elf : route->Elfs) busy += elf && elf->Owner().ActiveSelf();
        return busy;
    }

    SceneObject* goal = nullptr;
    MissionPath* route = nullptr;
};

TEST_F(HudRouteTest, TheRouteGoesRoundWallsOnTheGroundAndSendsARunnerEachQuery) {
    LineRenderer& line = *route->PathRender;
    EXPECT_FALSE(line.Owner().Parent()) << "the line lives in the world, for the battle camera";
    EXPECT_EQ(0, line.PositionCount()) << "the first query waits its interval";
    // Passes one query but not a second: the count is one runner here and two after another 1.1 s,
    // which also shows the first still running.
    Seconds(1.1f);
    // A straight way has two points, so a third proves a corner. Point 1 is such a corner, and its
    // height is measured from the floor's top at y = 0.
    ASSERT_GE(line.PositionCount(), 3) << "round the wall";
    EXPECT_NEAR(MissionPath::kLift, line.GetPosition(1).y, 0.05f);
    EXPECT_NEAR(9, line.GetPosition(line.PositionCount() - 1).z, 0.3f);
    EXPECT_EQ(1, Busy());
    Seconds(1.1f);
    EXPECT_EQ(2, Busy());
    // Between queries the line starts at the player's feet.
    player->Owner().SetPosition({1, 0, 0});
    Step();
    EXPECT_NEAR(1, line.GetPosition(0).x, 1e-4f);
}

// A runner has two levels: its own object is active while it is busy, and `Child` is what can be
// seen. It can therefore be busy and invisible, as in the first check.
TEST_F(HudRouteTest, ARunnerShowsForItsFirstSecondsAndRestsAtTheEndUntilHandedOutAgain) {
    goal->SetPosition({-2, 0, 0});  // a short run with no wall between
    Seconds(1.1f);
    ASSERT_EQ(1, static_cast<int>(route->Elfs.size()));
    MissionPathElf& runner = *route->Elfs.front();
    EXPECT_FALSE(runner.Child->ActiveSelf()) << "unseen at first";
    route->Hide();
    route->Show();  // a second show keeps the timer and the busy runner
    // About 1.7 s have passed in all: enough for the runner to finish 2 m, yet before the second
    // query, which could hand it out again and spoil the check for rest.
    Seconds(0.6f);
    Step();
    EXPECT_FALSE(runner.Owner().ActiveSelf()) << "at the end of a 2 m run it rests";
    EXPECT_EQ(&runner, route->GetIdleElf()) << "and is handed out before a new one is made";
}

TEST_F(HudRouteTest, TheRouteHidesWhenItsTargetGoesOrNoWayIsFound) {
    Seconds(1.1f);
    world.Destroy(*goal);
    // The loss of the target is looked for after a full query interval, not in the next frame.
    Seconds(1.1f);
    EXPECT_FALSE(route->Owner().ActiveSelf());
    // The line has no parent, so hiding the route's object does not reach it. It must be switched
    // off separately.
    EXPECT_FALSE(route->PathRender->Owner().ActiveSelf()) << "the runners under the line go with it";

    // The floor reaches only 15 m from the centre, so both this target and the player's new place
    // are off it and no way exists between them.
    SceneObject& island = world.CreateObject("Island");
    island.SetPosition({500, 0, 500});
    route->Reset(&island);
    player->Owner().SetPosition({400, 0, 400});  // off every surface
    route->Show();
    Seconds(1.1f);
    EXPECT_FALSE(route->Owner().ActiveSelf());
}

// A way that stops short of the target differs from no way at all: the route stays visible, keeps
// asking and sends its runners.
TEST_F(HudRouteTest, AWayEndingShortOfAnEnclosedTargetIsStillRefreshed) {
    // A pen round the goal: the way can only end at its fence.
    SceneObject* level = world.Find("Level");
    ASSERT_TRUE(level);
    SceneObject& pen = level->AddChild("Pen");
    struct Side {
        Vec3 at, size;
    };
    // The fences enclose the goal at x = -7, z = 9. The two across are 4.4 m wide, from -9.2 to
    // -4.8, so they overlap the side fences at x = -9 and -5 and leave no gap at the corners.
    for (Side side : {Side{{-9, 1, 9}, {0.4f, 2, 5}}, Side{{-5, 1, 9}, {0.4f, 2, 5}},
                      Side{{-7, 1, 6.5f}, {4.4f, 2, 0.4f}}, Side{{-7, 1, 11.5f}, {4.4f, 2, 0.4f}}}) {
        SceneObject& wall = pen.AddChild("Fence");
        wall.SetPosition(side.at);
        wall.AddComponent<BoxCollider>().size = side.size;
    }
    // The fences were added after the level was set up, so the surface is baked again to take them
    // in before the goal moves inside.
    ASSERT_TRUE(level->GetComponent<NavSurface>()->Bake());
    goal->SetPosition({-7, 0, 9});
    Seconds(1.1f);
    ASSERT_TRUE(route->Owner().ActiveSelf());
    EXPECT_TRUE(route->canDraw) << "a way that ends short is kept up to date";
    Seconds(1.1f);
    EXPECT_EQ(2, Busy()) << "and sends a runner every query";
}

// ---- Escort bars -------------------------------------------------------------------------------------------------

class HudEscortTest : public HudWidgetsTest {
protected:
    SceneNPC& Npc(const char* name, Vec3 at) {
        SceneObject& body = world.CreateObject(name);
        body.SetPosition(at);
        return body.AddComponent<SceneNPC>();
    }

    FightingNPCHpPanel& Panel() { return *page->npcHPPanel; }
};

// Showing the same character twice must reuse its row. The second argument of ShowNpcHp() governs
// the bar and the third the marker, as the second character shows.
TEST_F(HudEscortTest, EachCharacterHasOneRowAndOneMarkerKeptFromThePool) {
    SceneNPC& first = Npc("First", {0, 0, 8});
    page->ShowNpcHp(&first, true, true);
    page->ShowNpcHp(&first, true, true);
    ASSERT_EQ(1u, Panel().npcList.size());
    FightingNPCHpChild& row = *Panel().npcList.front();
    EXPECT_TRUE(row.Owner().ActiveInHierarchy());
    UITargetPoint& marker = *row.curTargePoint;
    EXPECT_EQ("UITargetPoint(NPC)", marker.Owner().Name());
    EXPECT_TRUE(marker.Owner().ActiveInHierarchy());
    EXPECT_EQ(marker.defendSpr, marker.targetImg->sprite);
    // Task markers neither take nor hide it.
    SceneObject& point = world.CreateObject("Point");
    page->RefreshTargetPoints(TaskType::ARRIVE_AREA, {Ref<SceneObject>(&point)});
    EXPECT_TRUE(marker.Owner().ActiveInHierarchy());
    // Apart from the escort's own, an active marker must aim at the task's point; one left on the
    // character would mean a second marker for it.
    for (UITargetPoint* other : world.FindComponents<UITargetPoint>()) {
        if (other != &marker && other->Owner().ActiveInHierarchy()) {
            EXPECT_EQ(&point, other->target.TryGet());
        }
    }

    SceneNPC& second = Npc("Second", {2, 0, 8});
    page->ShowNpcHp(&second, true, false);
    ASSERT_EQ(2u, Panel().npcList.size());
    FightingNPCHpChild& other = *Panel().npcList.back();
    EXPECT_TRUE(other.Owner().ActiveInHierarchy()) << "the bar shows without the tag";
    EXPECT_FALSE(other.curTargePoint->Owner().ActiveInHierarchy()) << "but not the marker";
}

TEST_F(HudEscortTest, BarsDropWithHitsAndTheBattlesReviveRevivesTheShownOnes) {
    SceneNPC& shown = Npc("Shown", {0, 0, 8});
    SceneNPC& hidden = Npc("Hidden", {2, 0, 8});
    page->ShowNpcHp(&shown, true, true);
    page->ShowNpcHp(&hidden, false, false);
    // The full health is 100, so 25 gives a fill of 0.25 after Refresh(). The hidden character's
    // 10 must still be there after the revive.
    shown.hp = 25;
    hidden.hp = 10;
    Panel().Refresh();
    EXPECT_FLOAT_EQ(0.25f, Panel().npcList.front()->hpBar->FillAmount());
    page->Relive();
    EXPECT_FLOAT_EQ(shown.maxHp, shown.hp);
    EXPECT_FLOAT_EQ(10, hidden.hp) << "a character whose bar is not shown stays down";
    // The test makes no further Refresh() call, so Relive() itself has to bring the bar up to
    // date.
    EXPECT_FLOAT_EQ(1, Panel().npcList.front()->hpBar->FillAmount());
}

TEST_F(HudEscortTest, RowsOfCharactersThatAreGoneAreSkippedAndTheEndOfTheBattleDiscardsAll) {
    SceneNPC& gone = Npc("Gone", {0, 0, 8});
    SceneNPC& kept = Npc("Kept", {2, 0, 8});
    page->ShowNpcHp(&gone, true, true);
    page->ShowNpcHp(&kept, true, true);
    FightingNPCHpChild& row = *Panel().npcList.front();
    // The row outlives its character, so Refresh() and Relive() both meet a row with nobody behind
    // it. They must pass over it and still revive the second character.
    world.Destroy(gone.Owner());
    Step();
    Panel().Refresh();
    page->Relive();
    EXPECT_FALSE(row.Owner().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(kept.maxHp, kept.hp);
    page->Close();
    Step();
    EXPECT_TRUE(Panel().npcList.empty());
    // Opens the same page object again after Close(). The character is still in the world, so it
    // gets a new row in the emptied list.
    page->GameStartShow();
    page->ShowNpcHp(&kept, true, true);
    ASSERT_EQ(1u, Panel().npcList.size());
    EXPECT_TRUE(Panel().npcList.front()->curTargePoint) << "a fresh marker from the pool";
}

}  // namespace
}  // namespace mortwake::testing
