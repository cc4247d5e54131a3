// The stage bot's frame: its output, its stall and fault detection, its fingers, and its reading of a battle.
#include "driver/stage_bot.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/game_page.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle/tps_input_controller.h"
#include "battle/tps_simple_camera_script.h"
#include "battle/weapon_base.h"
#include "data/stages/stage_data_system.h"
#include "driver/bot_fingers.h"
#include "driver/driver.h"
#include "enemies/base_enemy.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_image.h"
#include "stage/fighting_data_manager.h"

namespace mortwake {
namespace {

TEST(StageBotOutput, PrintsALineForEachStageAndTheCountsLast) {
    StageResult won{.stage = 1, .won = true, .gameSeconds = 93.26, .kills = 12};
    EXPECT_EQ(R"({"stage":1,"won":true,"gameSeconds":93.3,"kills":12,"lowestHealth":1.0,"faults":0})",
              won.Line().Dump());
    StageResult lost{.stage = 2,
                     .gameSeconds = 40,
                     .kills = 3,
                     .faults = 1,
                     .problem = "lost: the revive page showed",
                     .lowestHealth = 0.004f};
    EXPECT_EQ(R"({"stage":2,"won":false,"gameSeconds":40.0,"kills":3,"lowestHealth":0.0,"faults":1,)"
              R"("problem":"lost: the revive page showed"})",
              lost.Line().Dump());
    EXPECT_EQ(R"({"ok":false,"won":1,"played":2})", StageBot::Summary({won, lost}).Dump());
    EXPECT_EQ(R"({"ok":true,"won":1,"played":1})", StageBot::Summary({won}).Dump());
    EXPECT_EQ(R"({"ok":false,"won":0,"played":0})", StageBot::Summary({}).Dump());
}

TEST(StageBotOutput, AStallIsThePictureUnchangedForTheWholeWatch) {
    StallWatch watch(10);
    EXPECT_FALSE(watch.Stalled("a", 0));
    EXPECT_FALSE(watch.Stalled("a", 9.9));
    EXPECT_FALSE(watch.Stalled("b", 10));  // a change starts the watch again
    EXPECT_FALSE(watch.Stalled("b", 19.9));
    EXPECT_TRUE(watch.Stalled("b", 20));
    watch.Reset();
    EXPECT_FALSE(watch.Stalled("b", 30));
}

/// Runs a made-up battle in the driver's world: a hook each frame says what the game does next.
class BotBattle : public Component {
public:
    std::function<void(int frame)> script;
    int frame = 0;
    void OnFrame() override {
        if (script) script(++frame);
    }
};

class StageBotTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(driver.Start(&error)) << error;
        World& world = driver.GetWorld();
        scene = &world.CreateObject("GameScene").AddComponent<GameScene>();
        player = &world.CreateObject("Player").AddComponent<Player>();
        scene->player = player;
        scene->gameMode = GameMode::PlayerMode;
        scene->SetPlayingState(GamePlayingState::Playing);
        battle = &world.CreateObject("Battle").AddComponent<BotBattle>();
        FightingDataManager::Instance()->curStageData = StageDataSystem::GetData(1);  // the battle's stage
        // The settlement and the revive page, hidden until the made-up battle shows one.
        for (const char* name : {"SettlePage", "RelivePage", "MainPage"}) {
            SceneObject& page = world.CreateObject(name);
            page.AddComponent<Placement>();
            page.AddComponent<Canvas>();
            page.AddComponent<GamePage>();
            page.SetActive(false);
            pages[name] = &page;
        }
        // The settlement's way back to the menu.
        SceneObject& proceed = pages.at("SettlePage")->AddChild("Continue");
        proceed.AddComponent<Placement>().Pin({0.5f, 0}, {200, 80}, {0, 90});
        proceed.AddComponent<UiImage>();
        proceed.AddComponent<Button>().onClick.Add(Action<>::Static([this] {
            pages.at("SettlePage")->SetActive(false);
            pages.at("MainPage")->SetActive(true);
        }));
    }
    void TearDown() override { Input::Reset(); }

    BaseEnemy& Enemy(Vec3 at) {
        SceneObject& body = driver.GetWorld().CreateObject("Enemy");
        body.SetPosition(at);
        auto& enemy = body.AddComponent<BaseEnemy>();
        enemy.hp = 100;
        scene->enemyList.push_back(&enemy);
        return enemy;
    }
    /// Ends the made-up battle as the game does: the settlement is paid (won or not), then its page shows.
    void Settle(bool won) {
        scene->SetPlayingState(GamePlayingState::GameOver);
        FightingDataManager::Instance()->SettleGame(won);
        pages.at("SettlePage")->SetActive(true);
    }
    void EndAt(int frame, const char* page) {
        battle->script = [this, frame, page](int now) {
            if (now != frame) return;
            scene->SetPlayingState(GamePlayingState::GameOver);
            pages.at(page)->SetActive(true);
        };
    }

    Driver driver{{}};
    GameScene* scene = nullptr;
    Player* player = nullptr;
    BotBattle* battle = nullptr;
    std::map<std::string, SceneObject*> pages;
};

TEST_F(StageBotTest, AWonBattleCountsItsKillsAndItsTime) {
    BaseEnemy& first = Enemy({0, 0, 10});
    Enemy({3, 0, 12});
    BaseEnemy& recycled = Enemy({-3, 0, 12});
    battle->script = [&](int now) {
        if (now == 20) first.hp = 0;
        if (now == 30) {
            // A stage may take an enemy away without a kill.
            scene->enemyList.pop_back();
            driver.GetWorld().DestroyImmediate(recycled.Owner());
        }
        if (now == 90) Settle(true);
    };
    StageBot bot(driver, {});
    StageResult result = bot.Play(1);
    EXPECT_TRUE(result.won) << result.problem;
    EXPECT_TRUE(pages.at("MainPage")->ActiveSelf());  // tapped its way back to the menu
    EXPECT_EQ(1, result.kills);
    EXPECT_EQ(0, result.faults);
    EXPECT_NEAR(90 * driver.StepSeconds(), result.gameSeconds, 3 * driver.StepSeconds());
}

TEST_F(StageBotTest, ALossAStallAndAFaultEachFailTheStage) {
    EndAt(40, "RelivePage");
    StageResult lost = StageBot(driver, {}).Play(1);
    EXPECT_FALSE(lost.won);
    EXPECT_EQ("lost: the revive page showed", lost.problem);

    pages.at("RelivePage")->SetActive(false);
    scene->SetPlayingState(GamePlayingState::Playing);
    battle->script = {};
    StageResult stalled = StageBot(driver, {.stallSeconds = 2}).Play(1);
    EXPECT_FALSE(stalled.won);
    EXPECT_EQ(0u, stalled.problem.find("stalled: nothing changed for 2 s")) << stalled.problem;

    battle->script = [&](int now) {
        if (now == 10) throw std::runtime_error("a made-up fault");
        if (now == 20) {
            scene->SetPlayingState(GamePlayingState::GameOver);
            pages.at("SettlePage")->SetActive(true);
        }
    };
    battle->frame = 0;
    StageResult faulty = StageBot(driver, {}).Play(1);
    EXPECT_FALSE(faulty.won);
    EXPECT_EQ(1, faulty.faults);

    // A task can fail without a death (time up, too many through a gate): its settlement is a loss.
    pages.at("SettlePage")->SetActive(false);
    scene->SetPlayingState(GamePlayingState::Playing);
    battle->script = [&](int now) {
        if (now == 20) Settle(false);
    };
    battle->frame = 0;
    StageResult failed = StageBot(driver, {}).Play(1);
    EXPECT_FALSE(failed.won);
    EXPECT_EQ("lost: the mission failed", failed.problem);
}

TEST_F(StageBotTest, FingersLandOnFreePointsAndTheTurningFingerLandsAgainBeforeTheFireFinger) {
    World& world = driver.GetWorld();
    SceneObject& page = world.CreateObject("BotTestPage");
    page.AddComponent<Placement>();
    page.AddComponent<Canvas>();
    // A widget where a thumb usually rests: the thumb must land beside it.
    SceneObject& blocker = page.AddChild("Blocker");
    blocker.AddComponent<Placement>().Pin({0, 0}, {300, 300}, {150, 150});
    blocker.AddComponent<UiImage>();
    SceneObject& fire = page.AddChild("Fire");
    fire.AddComponent<Placement>().Pin({1, 0}, {120, 120}, {-100, 100});
    fire.AddComponent<UiImage>();
    driver.Step();

    BotFingers fingers(driver);
    fingers.Land();
    driver.Step();
    ASSERT_EQ(2, Input::TouchCount());
    const Touch thumb = Input::GetTouch(0);
    EXPECT_EQ(BotFingers::kJoystick, thumb.id);
    EXPECT_TRUE(world.Get<EventSystem>().IsOverPage({230, 216}));  // its usual place is taken
    EXPECT_FALSE(world.Get<EventSystem>().IsOverPage(thumb.position));
    EXPECT_LT(thumb.position.x, 640);
    EXPECT_EQ(BotFingers::kTurn, Input::GetTouch(1).id);
    EXPECT_GE(Input::GetTouch(1).position.x, 640);

    EXPECT_TRUE(fingers.Fire(true, &fire));
    fingers.Keep(nullptr);  // a frame has passed since the thumb landed: it may push
    fingers.Push({0, 1});
    driver.Step();
    ASSERT_EQ(3, Input::TouchCount());
    EXPECT_EQ(thumb.position + Vec2(0, 100), Input::FindTouch(BotFingers::kJoystick)->position);

    // Dragged past its roam, the turning finger lands again at home; the fire finger lifts and waits behind it.
    fingers.Turn({BotFingers::kTurnRoam + 10, 0});
    driver.Step();
    EXPECT_EQ(TouchPhase::Ended, Input::FindTouch(BotFingers::kTurn)->phase);
    EXPECT_FALSE(fingers.Firing());
    EXPECT_FALSE(fingers.Fire(true, &fire));  // not before the turning finger is down again
    fingers.Turn({0, 0});
    driver.Step();
    EXPECT_TRUE(fingers.Fire(true, &fire));
    driver.Step();
    ASSERT_EQ(3, Input::TouchCount());
    EXPECT_EQ(BotFingers::kJoystick, Input::GetTouch(0).id);
    EXPECT_EQ(BotFingers::kTurn, Input::GetTouch(1).id);
    EXPECT_EQ(BotFingers::kFire, Input::GetTouch(2).id);
    fingers.Lift();
    driver.Step();
    driver.Step();
    EXPECT_EQ(0, Input::TouchCount());
}

/// Runs the player's read of the touches each frame, as its upper state does in a real battle.
class BotTestPass : public Component {
public:
    Ref<Player> player;
    InputInfo seen;
    float furthestPush = 0;
    void OnFrame() override {
        Player* who = player.TryGet();
        InputController* input = who ? who->inputController.TryGet() : nullptr;
        if (!input) return;
        input->ProcessInput(Time::Delta(), seen);
        furthestPush = std::max(furthestPush, seen.moveDirection.z);
        strongestPush = std::max(strongestPush, glm::length(seen.moveDirection));
    }
    float strongestPush = 0;  ///< Of the joystick in any direction.
};

/// Gives the player the touch controller and the game's camera rig, as a battle does, with `pass` reading the
/// controller each frame; the rig's script, or null when its template is missing.
TPSSimpleCameraScript* SteerWithTouch(Player& player, GameScene& scene, BotTestPass& pass) {
    auto& input = player.Owner().AddComponent<TPSInputController>();
    player.inputController = &input;
    input.ChangeControlMode(ControlMode::TWO_SIDE);
    pass.player = &player;
    SceneObject* rig = Template::Instantiate("MainCamera");
    auto* camera = rig ? rig->GetComponent<TPSSimpleCameraScript>() : nullptr;
    if (!camera) return nullptr;
    camera->Init(&player.Owner(), GameMode::PlayerMode);
    scene.mainCamera = camera;
    return camera;
}

TEST_F(StageBotTest, TurnsTheViewTowardTheNearestEnemyByDragAndWalksUpToIt) {
    World& world = driver.GetWorld();
    auto& pass = world.CreateObject("Pass").AddComponent<BotTestPass>();
    TPSSimpleCameraScript* camera = SteerWithTouch(*player, *scene, pass);
    ASSERT_TRUE(camera);
    // Far off to the right and a little up: the gun reaches 20 m, so it must also walk.
    BaseEnemy& enemy = Enemy({30, 3, 30});
    float error = 180;
    battle->script = [&](int now) {
        Vec3 to = math::Normalize(enemy.Owner().Position() + Vec3(0, 1.2f, 0) - camera->Anchor());
        error = math::Angle(camera->MainCamera()->Owner().Forward(), to);
        if (now == 150) Settle(true);
    };
    StageResult result = StageBot(driver, {}).Play(1);
    EXPECT_TRUE(result.won) << result.problem;
    EXPECT_LT(error, 5);
    EXPECT_GT(pass.furthestPush, 0.5f);
}

TEST_F(StageBotTest, WaitsForAnEnemyAWallHidesThenWalksRoundTheWall) {
    World& world = driver.GetWorld();
    auto& pass = world.CreateObject("Pass").AddComponent<BotTestPass>();
    TPSSimpleCameraScript* camera = SteerWithTouch(*player, *scene, pass);
    ASSERT_TRUE(camera);
    // A gun that reaches far past the enemy, so that only the wall can make the bot walk.
    auto& gun = world.CreateObject("Gun").AddComponent<WeaponBase>();
    gun.shootDistances = 40;
    gun.curCapacity = gun.maxCapacity = 30;
    player->curWeapon = &gun;
    SceneObject& level = world.CreateObject("Level");
    auto& ground = level.AddComponent<NavSurface>();
    SceneObject& floor = level.AddChild("Floor");
    floor.SetPosition({0, -0.1f, 0});
    floor.AddComponent<BoxCollider>().size = {30, 0.2f, 40};
    SceneObject& wall = level.AddChild("Wall");
    wall.SetPosition({0, 1.5f, 5});
    wall.SetLayer(28);  // the walls that hide
    wall.AddComponent<BoxCollider>().size = {4, 3, 0.4f};
    Enemy({0, 0, 9});
    for (bool hides : {true, false}) {
        wall.SetActive(hides);
        ASSERT_TRUE(ground.Bake());
        float pushWhileWaiting = 0;
        pass.strongestPush = 0;
        scene->SetPlayingState(GamePlayingState::Playing);
        battle->frame = 0;
        battle->script = [&](int now) {
            if (now == 120) pushWhileWaiting = pass.strongestPush;  // two seconds in
            if (now == 420) Settle(true);
        };
        StageResult result = StageBot(driver, {}).Play(1);
        EXPECT_TRUE(result.won) << result.problem;
        EXPECT_EQ(0, pushWhileWaiting) << (hides ? "behind the wall" : "in the open");
        EXPECT_EQ(hides, pass.strongestPush > 0.5f) << (hides ? "behind the wall" : "in the open");
        pages.at("MainPage")->SetActive(false);
    }
}

TEST_F(StageBotTest, ReloadsAHalfSpentClipWhenNobodyIsLeftToShootAndAnEmptyOneInTheFight) {
    World& world = driver.GetWorld();
    auto& input = player->Owner().AddComponent<TPSInputController>();
    player->inputController = &input;
    input.ChangeControlMode(ControlMode::TWO_SIDE);
    auto& gun = world.CreateObject("Gun").AddComponent<WeaponBase>();
    gun.maxCapacity = 30;
    gun.magazine = 100;
    player->curWeapon = &gun;
    player->canReload = true;
    // The battle page's reload button, counting its taps.
    SceneObject& page = world.CreateObject("FightingPage");
    page.AddComponent<Placement>();
    page.AddComponent<Canvas>();
    page.AddComponent<GamePage>();
    SceneObject& button = page.AddChild("ReloadButton");
    button.AddComponent<Placement>().Pin({1, 0}, {120, 120}, {-200, 100});
    button.AddComponent<UiImage>();
    int taps = 0;
    button.AddComponent<Button>().onClick.Add(Action<>::Static([&] { ++taps; }));
    struct Case {
        int clip;
        int reserve;
        bool enemy;  ///< One stands in sight, to be shot.
        bool reloads;
    };
    // Half spent, a third spent, and half spent with nothing left in reserve, with nobody about; then in a fight,
    // half spent (it fights on) and empty (a blow that threw the player down cut the gun's own reload short).
    BaseEnemy& enemy = Enemy({0, 0, 10});
    for (const Case& c : {Case{14, 100, false, true}, Case{20, 100, false, false}, Case{14, 0, false, false},
                          Case{14, 100, true, false}, Case{0, 100, true, true}, Case{0, 0, true, false}}) {
        gun.curCapacity = c.clip;
        gun.magazine = c.reserve;
        enemy.hp = c.enemy ? 100 : 0;
        taps = 0;
        scene->SetPlayingState(GamePlayingState::Playing);
        battle->frame = 0;
        battle->script = [this](int now) {
            if (now == 60) Settle(true);
        };
        StageResult result = StageBot(driver, {}).Play(1);
        EXPECT_TRUE(result.won) << result.problem;
        EXPECT_EQ(c.reloads, taps > 0) << c.clip << " in the clip, " << c.reserve << " in reserve"
                                       << (c.enemy ? ", an enemy in sight" : "");
        pages.at("MainPage")->SetActive(false);
    }
}

TEST_F(StageBotTest, KeepsShootingItsEnemyUntilAnotherComesClearlyCloser) {
    auto& input = player->Owner().AddComponent<TPSInputController>();
    player->inputController = &input;
    input.ChangeControlMode(ControlMode::TWO_SIDE);
    driver.GetWorld().CreateObject("Pass").AddComponent<BotTestPass>().player = player;
    SceneObject* rig = Template::Instantiate("MainCamera");
    ASSERT_TRUE(rig);
    auto* camera = rig->GetComponent<TPSSimpleCameraScript>();
    camera->Init(&player->Owner(), GameMode::PlayerMode);
    scene->mainCamera = camera;
    // A gun that reaches both, so the bot stands and turns.
    auto& gun = driver.GetWorld().CreateObject("Gun").AddComponent<WeaponBase>();
    gun.shootDistances = 40;
    gun.curCapacity = gun.maxCapacity = 30;
    player->curWeapon = &gun;
    BaseEnemy& first = Enemy({-5, 0, 10});  // the nearer at the start
    BaseEnemy& second = Enemy({5, 0, 10.5f});
    auto errorTo = [&](BaseEnemy& enemy) {
        Vec3 to = math::Normalize(enemy.Owner().Position() + Vec3(0, 1.2f, 0) - camera->Anchor());
        return math::Angle(camera->MainCamera()->Owner().Forward(), to);
    };
    float firstWhileSecondNearer = 180, secondWhileFirstNearer = 0, secondOnceClose = 180;
    battle->script = [&](int now) {
        if (now == 150) second.Owner().SetPosition({5, 0, 9});  // a metre nearer than the first
        if (now == 300) {
            firstWhileSecondNearer = errorTo(first);
            secondWhileFirstNearer = errorTo(second);
            second.Owner().SetPosition({2, 0, 3});  // now far the nearer
        }
        if (now == 450) {
            secondOnceClose = errorTo(second);
            Settle(true);
        }
    };
    StageResult result = StageBot(driver, {}).Play(1);
    EXPECT_TRUE(result.won) << result.problem;
    EXPECT_LT(firstWhileSecondNearer, 5);
    EXPECT_GT(secondWhileFirstNearer, 20);
    EXPECT_LT(secondOnceClose, 10);
}

}  // namespace
}  // namespace mortwake
