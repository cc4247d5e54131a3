/*
 * Drives the battle's heads-up page inside a running battle world and reads back what its widgets
 * show. Most tests change the player, a gun, the scene or a task, call the page the way the game
 * would, and then look widgets up by their path, so the names in the page's layout are part of
 * what is checked. Time passes only when a test steps frames, which is why effects with a duration
 * are stepped past their end before they are expected to be gone. The page object is reused from
 * battle to battle: ending one closes it to late messages until it is opened again. The last test
 * needs none of this and builds a single button in a world of its own.
 */
#include "battle_ui/fighting_page.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../battle/battle_fixture.h"
#include "app/language_manager.h"
#include "app/ui_manager.h"
#include "app/ui_pool.h"
#include "app/ui_text.h"
#include "battle/assault_rifle.h"
#include "battle/player_cannon.h"
#include "battle_ui/game_over_page.h"
#include "battle_ui/head_shot_effect.h"
#include "battle_ui/hurt_enemy_warn.h"
#include "battle_ui/relive_page.h"
#include "battle_ui/stage_target_panel.h"
#include "battle_ui/ui_drop_item.h"
#include "battle_ui/ui_hurt_effect.h"
#include "battle_ui/ui_prop_item.h"
#include "battle_ui/weapon_change_button.h"
#include "data/items/item_base_data_manage.h"
#include "data/player/globall_data.h"
#include "data/stages/stage_target_data.h"
#include "desktop/widgets.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_image.h"
#include "stage/fighting_data_manager.h"

namespace mortwake::testing {
namespace {

// Names the one task type these tests use. Kind casts it straight to TaskType, so the number has
// to stay equal to that type's value there.
enum class FightingTaskKind { KILL_NUMBER = 4 };

TaskType Kind(FightingTaskKind kind) {
    return static_cast<TaskType>(kind);
}

/// A battle with the shipped fighting page opened as the battle root opens it.
class FightingPageTest : public BattleFixture {
protected:
    // The base class has to run first, since it makes the world and the player. Full health of 100
    // gives the damage tests round numbers. A failed ASSERT in here, or in Open, makes the
    // framework skip the test body.
    void SetUp() override {
        BattleFixture::SetUp();
        player->hp = player->maxHP = 100;
        pages = UIManager::Instance();
        ASSERT_TRUE(pages);
        Open();
    }

    // Starts a battle on the page. Tests also call it halfway through to begin another one after
    // an end, which clears the ended state. When called from a test body, a failed ASSERT returns
    // from this function but not from the test.
    void Open() {
        page = pages->ShowPage<FightingPage>(false, [](FightingPage& shown) { shown.GameStartShow(); });
        ASSERT_TRUE(page);
        Step();
    }

    SceneObject& Child(std::string_view path) {
        SceneObject* found = page->Owner().Find(path);
        EXPECT_TRUE(found) << path;
        return *found;
    }
    // Goes by the whole chain of parents, so a widget that is switched on under a hidden parent
    // counts as not shown. Checks that use ActiveSelf look at the widget's own flag alone.
    bool Shown(std::string_view path) { return Child(path).ActiveInHierarchy(); }
    std::string Text(std::string_view path) { return Child(path).GetComponent<Label>()->text; }

    /// Presses touch 0 on a widget found by name, as a thumb would.
    void Press(std::string_view path, bool down) {
        std::string error;
        std::optional<Vec2> at = Widgets::TapPoint(world, path, &error);
        ASSERT_TRUE(at) << error;
        // The touch goes in after the input frame begins and before the world steps, so the
        // widgets meet it in that same frame. Each call uses up one frame, and a tap takes two
        // calls, down and then up.
        Input::BeginFrame();
        Input::InjectTouch(0, down ? Input::TouchAction::Down : Input::TouchAction::Up, *at);
        world.Step(kFrame);
    }

    int ShownDrops() {
        int shown = 0;
        // Adds each flag as 0 or 1, so drops that exist but are hidden don't count.
        for (UIDropItem* item : world.FindComponents<UIDropItem>()) shown += item->Owner().ActiveInHierarchy();
        return shown;
    }

    UIManager* pages = nullptr;
    FightingPage* page = nullptr;
};

TEST_F(FightingPageTest, StartShowsTheLayoutOfTheScenesMode) {
    struct Case {
        GameMode mode;
        int shootSetting;
        FightingPageType layout;
        bool fire, changeGun;
    };
    // The shooting setting matters only in player mode, where 1 gives a fire button and 0
    // automatic fire. The sniper row sets 1 and still has no fire button, and the cannon row sets
    // 0 and still has one.
    const Case cases[] = {
        {GameMode::PlayerMode, 1, FightingPageType::NormalHandle, true, true},
        {GameMode::PlayerMode, 0, FightingPageType::NormalAuto, false, true},
        {GameMode::SnipeMode, 1, FightingPageType::Sniper, false, true},
        {GameMode::CannonMode, 0, FightingPageType::Gatling, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.layout));
        // Each battle begins after the last one ended on the page; the stage sends no mode message of its own.
        page->SetGameOver(false, false);
        ASSERT_EQ(page->curPageType, FightingPageType::Over);
        // The setting and the mode must be in place before Open, because the page picks its layout
        // as the battle starts.
        GloballData::SetGameShootMode(c.shootSetting);
        scene->gameMode = c.mode;
        Open();
        EXPECT_TRUE(page->Owner().ActiveInHierarchy());
        EXPECT_TRUE(page->fightActive);
        EXPECT_EQ(page->reliveNum, 1);
        EXPECT_EQ(page->curPageType, c.layout);
        EXPECT_EQ(page->fireBtn->ActiveInHierarchy(), c.fire);
        EXPECT_EQ(Shown("ChangeGunButton"), c.changeGun);
    }
}

TEST_F(FightingPageTest, ModeMessagesSwitchTheLayout) {
    GloballData::SetGameShootMode(0);
    page->HandleMessage(GameMessageType::GameMode_Animation);
    EXPECT_FALSE(page->Owner().ActiveSelf()) << "a plot hides the page";
    page->HandleMessage(GameMessageType::GameMode_Cannon);
    EXPECT_TRUE(page->Owner().ActiveSelf()) << "and the next mode brings it back";
    EXPECT_EQ(page->curPageType, FightingPageType::Gatling);
    EXPECT_FALSE(Shown("ChangeGunButton"));
    EXPECT_TRUE(Shown("GatlingFire/FireButton"));
    EXPECT_TRUE(Shown("Heat"));
    EXPECT_FLOAT_EQ(Child("Heat/Fill").GetComponent<UiImage>()->FillAmount(), 0);
    // The first argument is the heat as a share of 1, the second says that the cannon has
    // overheated. The flag swaps the normal bar for the overheat bar, which then carries the fill.
    page->GunHotShow(0.5f, true);
    EXPECT_FALSE(Shown("Heat"));
    EXPECT_TRUE(Shown("OverHeat"));
    EXPECT_FLOAT_EQ(Child("OverHeat/Fill").GetComponent<UiImage>()->FillAmount(), 0.5f);

    page->HandleMessage(GameMessageType::GameMode_Player);
    EXPECT_EQ(page->curPageType, FightingPageType::NormalAuto);
    EXPECT_TRUE(Shown("ChangeGunButton"));
    EXPECT_FALSE(Shown("NormalFire/FireButton")) << "automatic shooting has no fire button";
    EXPECT_FALSE(Shown("Heat"));
    EXPECT_FALSE(Shown("OverHeat"));
    // The cannon layout is gone by now, so the report must not bring its bar back over the
    // player's layout.
    page->GunHotShow(0.9f, false);  // a late report from the cannon
    EXPECT_FALSE(Shown("Heat"));
    EXPECT_TRUE(Shown("AutoMode/ReloadPos/ReloadButton"));
}

TEST_F(FightingPageTest, FireButtonHoldsThePlayersFireWhilePressed) {
    GloballData::SetGameShootMode(1);
    // The page was opened before the setting changed. The mode message makes it choose its layout
    // again, this time with the fire button.
    pages->GetPage<FightingPage>()->HandleMessage(GameMessageType::GameMode_Player);
    Step();
    Press("FireButton", true);
    EXPECT_TRUE(player->ShootBtnPressed());
    Step(5);
    EXPECT_TRUE(player->ShootBtnPressed()) << "held";
    Press("FireButton", false);
    EXPECT_FALSE(player->ShootBtnPressed());

    // A page hidden under a held thumb lets go of the trigger, at the cannon too.
    PlayerCannon& cannon = world.CreateObject("Cannon").AddComponent<PlayerCannon>();
    player->SetCannon(&cannon);
    // Sets both triggers by hand, the player's and the cannon's, since the page has to release
    // each of them.
    player->SetShootBtnPressed(true);
    cannon.DoShoot(true);
    // Once the page is hidden, no release of the touch reaches its button, so hiding has to do
    // what lifting the thumb would.
    page->Hide();
    EXPECT_FALSE(player->ShootBtnPressed());
    EXPECT_FALSE(cannon.isShooting);
}

TEST_F(FightingPageTest, BulletsFollowTheGunInHand) {
    SceneObject* made = Template::Instantiate("Prefabs/Weapon/Gun_AK47", &player->Owner());
    ASSERT_TRUE(made);
    AssaultRifle* gun = made->GetComponent<AssaultRifle>();
    ASSERT_TRUE(gun);
    gun->Init(player, "Gun_AK47");
    gun->curCapacity = 25;
    gun->maxCapacity = 50;
    gun->magazine = 120;
    // Draws the numbers at once, without a frame in between. The bar shows the clip alone, 25 of
    // 50 = 0.5, and leaves out the reserve of 120.
    page->ChangeGun(gun);
    EXPECT_EQ(Text("ChangeGunButton/Bullets"), "25 / 120");
    EXPECT_FLOAT_EQ(Child("ChangeGunButton/Clip/Fill").GetComponent<UiImage>()->FillAmount(), 0.5f);
    page->RefreshBulletNum(7, 0);  // a shot, through the gun's callback
    EXPECT_EQ(Text("ChangeGunButton/Bullets"), "7 / 0");
    // The report carries no clip size, so the bar still divides by the 50 of the gun given to
    // ChangeGun.
    EXPECT_FLOAT_EQ(Child("ChangeGunButton/Clip/Fill").GetComponent<UiImage>()->FillAmount(), 7.0f / 50);
    // With no gun in hand the last numbers stay as they are.
    page->ChangeGun(nullptr);
    EXPECT_EQ(Text("ChangeGunButton/Bullets"), "7 / 0");
}

TEST_F(FightingPageTest, TheCounterShowsTheClipAndReserveOfEveryGunTakenInHand) {
    // Connects the page before a gun is equipped, so the gun's reports reach the counter from the
    // first one on.
    player->SetUI(page);
    // Builds the expected text from the gun's present numbers, so the test holds whatever the data
    // table says.
    auto counter = [](const WeaponBase& gun) {
        return std::to_string(gun.curCapacity) + " / " + std::to_string(gun.magazine);
    };
    for (const char* name : {"Gun_AK47", "Gun_Viper"}) {
        SCOPED_TRACE(name);
        WeaponBase* gun = player->EquipGun(name);
        ASSERT_TRUE(gun);
        // A reload needs a reserve: with none, the two bullets spent below couldn't come back and
        // the clip wouldn't be full at the end.
        ASSERT_GT(gun->magazine, 0);
        EXPECT_EQ(Text("ChangeGunButton/Bullets"), counter(*gun));  // taken in hand
        gun->ReduceBullet();
        gun->ReduceBullet();
        EXPECT_EQ(Text("ChangeGunButton/Bullets"), counter(*gun));  // shots
        gun->ReloadBullet();
        EXPECT_EQ(Text("ChangeGunButton/Bullets"), counter(*gun));  // the end of a reload
        EXPECT_EQ(gun->curCapacity, gun->maxCapacity);
    }
}

TEST_F(FightingPageTest, TaskViewsShowWhatTheTaskSays) {
    ITask* task = pages->GetFightingTask();
    ASSERT_EQ(task, page);
    task->RefreshTaskInfo(Kind(FightingTaskKind::KILL_NUMBER), 0, 5);
    EXPECT_TRUE(Shown("Task/Counter/Info"));
    EXPECT_EQ(Text("Task/Counter/Info/Text"), "0/5");
    // A total of 0 means there is nothing to count, so the whole counter goes away and "0/0" isn't
    // shown.
    task->RefreshTaskInfo(Kind(FightingTaskKind::KILL_NUMBER), 0, 0);
    EXPECT_FALSE(Shown("Task/Counter"));

    // Hiding the countdown still writes its text, so the time is right if it is shown again.
    task->SetCountdown(false, 30);
    EXPECT_FALSE(Shown("Task/Countdown"));
    EXPECT_EQ(Text("Task/Countdown/Text"), "00:00:30");
    // The fraction is dropped, not rounded: 75.9 s becomes 75 s, or 1 minute 15.
    task->SetCountdown(true, 75.9f);
    EXPECT_TRUE(Shown("Task/Countdown"));
    EXPECT_EQ(Text("Task/Countdown/Text"), "00:01:15");

    // The title waits for its banner.
    task->ShowTaskDescription("CHANGE_GUN", "");
    EXPECT_FALSE(Shown("Task/Title"));
    EXPECT_TRUE(Shown("Banner"));
    // Seconds divided by the frame time give the number of frames to step. The cast cuts off a
    // part frame, so the time stepped can fall just short of 3 s.
    Step(static_cast<int>(3 / kFrame));
    EXPECT_FALSE(Shown("Banner"));
    EXPECT_TRUE(Shown("Task/Title"));
    // The task passes a text key, and the label shows its translation.
    EXPECT_EQ(Child("Task/Title").GetComponent<UIText>()->Text(), "Switch gun");

    // A task-switch effect brings the counter back only when a task still counts.
    task->RefreshTaskInfo(Kind(FightingTaskKind::KILL_NUMBER), 2, 5);
    task->SwitchTaskEffect();
    EXPECT_FALSE(Shown("Task/Counter"));
    EXPECT_TRUE(Shown("Task/SwitchEffect"));
    Step(static_cast<int>(2 / kFrame));
    EXPECT_FALSE(Shown("Task/SwitchEffect"));
    EXPECT_TRUE(Shown("Task/Counter"));
    // With the total back at 0 the effect still plays, but its end has no counter to restore.
    task->RefreshTaskInfo(Kind(FightingTaskKind::KILL_NUMBER), 0, 0);
    task->SwitchTaskEffect();
    Step(static_cast<int>(2 / kFrame));
    EXPECT_FALSE(Shown("Task/Counter"));
}

TEST_F(FightingPageTest, HitsPointCornerMarkersAtTheAttacker) {
    HurtEnemyWarn* warn = Child("HitWarn").GetComponent<HurtEnemyWarn>();
    ASSERT_EQ(warn->hurtEnmeyTips.size(), 3u);
    auto shownTips = [&] {
        std::vector<HurtEnemyWarnTip*> shown;
        for (const auto& tip : warn->hurtEnmeyTips) {
            if (tip->Owner().ActiveSelf()) shown.push_back(tip.TryGet());
        }
        return shown;
    };
    // The fraction shows that the health is cut down to a whole number: 42.9 reads as 42, where
    // rounding would give 43.
    player->hp = 42.9f;
    page->ShowHurtEnemy(Vec3(0));  // a burning tick: the number changes, nothing flashes
    EXPECT_EQ(Text("Status/Hp"), "42");
    EXPECT_TRUE(shownTips().empty());

    // The argument is the offset from the player to the attacker, not a place in the world; the
    // zero vector above therefore stands for no attacker.
    page->ShowHurtEnemy(Vec3(3, 0, 0));  // from the right
    auto shown = shownTips();
    ASSERT_EQ(shown.size(), 1u);
    // Angles run counter-clockwise from straight up, so a marker for the right side is turned by
    // 270 degrees and sits one radius to the right, at height 0.
    EXPECT_NEAR(shown[0]->Owner().LocalEulerAngles().z, 270, 0.01f);
    Vec2 at = shown[0]->Owner().GetComponent<Placement>()->offset;
    EXPECT_NEAR(at.x, HurtEnemyWarnTip::kRadius, 0.01f);
    EXPECT_NEAR(at.y, 0, 0.01f);
    Step();
    EXPECT_GE(Child("HurtOverlay/Bg").GetComponent<UiImage>()->color.a, UIHurtEffect::kRiseAlpha);

    // Four hits at once need a fourth marker; all fade away within the second.
    for (int i = 0; i < 3; ++i) page->ShowHurtEnemy(Vec3(0, 0, -2));
    // One marker is still showing from the hit above, so three more need four, and the list of
    // three grows by one.
    EXPECT_EQ(warn->hurtEnmeyTips.size(), 4u);
    EXPECT_EQ(shownTips().size(), 4u);
    Step(static_cast<int>(1.5f / kFrame));
    EXPECT_TRUE(shownTips().empty());
}

TEST_F(FightingPageTest, APlayerBurningAwayFromTheOriginIsWarnedOfNoAttacker) {
    HurtEnemyWarn* warn = Child("HitWarn").GetComponent<HurtEnemyWarn>();
    auto shownTips = [&] {
        int shown = 0;
        for (const auto& tip : warn->hurtEnmeyTips) shown += tip->Owner().ActiveSelf();
        return shown;
    };
    player->SetUI(page);
    // Away from the origin a zero source and a zero offset are different things. Subtracting the
    // player's position from Vec3(0) would give (-5, 0, -7) and a marker pointing at the world's
    // origin.
    player->Owner().SetPosition(Vec3(5, 0, 7));
    player->OnHit(4, PlayerHurtType::Normal, Vec3(0), HurtEffect::NONE);  // a burning tick has no source
    EXPECT_FLOAT_EQ(player->hp, 96);
    EXPECT_EQ(shownTips(), 0);

    // Clears the short protection that the first hit may have left, which could swallow the second
    // one, as no time passes between them.
    player->invincibleTime = 0;
    // OnHit takes the attacker's place in the world, so the player's own position is added here,
    // while ShowHurtEnemy takes the offset alone.
    player->OnHit(4, PlayerHurtType::Normal, player->Owner().Position() + Vec3(3, 0, 0), HurtEffect::NONE);
    EXPECT_EQ(shownTips(), 1);
}

TEST_F(FightingPageTest, EachHitTakesAFreeSplashUntilAllAreUsed) {
    UIHurtEffect* hurt = Child("HurtOverlay").GetComponent<UIHurtEffect>();
    ASSERT_EQ(hurt->bloodImg.size(), 4u);
    auto shown = [&] {
        int count = 0;
        for (const auto& splash : hurt->bloodImg) count += splash->Owner().ActiveSelf();
        return count;
    };
    // No frames pass inside the loop, so none of the splashes can fade and each hit has to take
    // another one.
    for (int hit = 1; hit <= 4; ++hit) {
        hurt->SetHurt();
        EXPECT_EQ(shown(), hit);
    }
    hurt->SetHurt();  // none free: one in use starts again
    hurt->SetHurt();
    EXPECT_EQ(shown(), 4);
    // Long enough for all four to fade, including the one that was started again.
    Step(static_cast<int>(2 / kFrame));
    EXPECT_EQ(shown(), 0);
    hurt->SetHurt();
    EXPECT_EQ(shown(), 1) << "the splashes came back to the free list";
}

TEST_F(FightingPageTest, AHeadShotMarkStaysOnTheHeadForItsTime) {
    HeadShotEffect* mark = pages->uiPool->SetUIPool<HeadShotEffect>(UIPoolRoot::FightingRoot, false);
    ASSERT_TRUE(mark);
    // A point 8 m in front of the player at head height, so it lies in the camera's view.
    Vec3 head = player->Owner().Position() + Vec3(0, 1.7f, 8);
    mark->Init(head);
    EXPECT_TRUE(mark->Owner().ActiveInHierarchy());
    Vec2 shown = mark->Owner().GetComponent<Placement>()->offset;
    // The mark's time lies between one and two seconds: it is still up after this step and gone
    // after the next one.
    Step(static_cast<int>(1 / kFrame));
    EXPECT_TRUE(mark->Owner().ActiveSelf());
    EXPECT_EQ(mark->Owner().GetComponent<Placement>()->offset, shown) << "the camera stood still";
    Step(static_cast<int>(1 / kFrame));
    EXPECT_FALSE(mark->Owner().ActiveSelf());
}

TEST_F(FightingPageTest, WarningArrowsPointAtEnemiesOutOfView) {
    struct Case {
        Vec3 enemy;
        bool arrow;
        float angle;
        Vec2 at;
    };
    // The player looks along +z. Arrows sit 80 from the centre in the enemy's direction and turn
    // counter-clockwise from up, so behind is 180 degrees at (0, -80) and right is 270 at (80, 0).
    // An enemy at 5 m gets an arrow and one at 12 m doesn't, so the limit lies between them.
    const Case cases[] = {
        {{0, 0, 5}, false, 0, {}},          // ahead, in view
        {{0, 0, -5}, true, 180, {0, -80}},  // behind
        {{5, 0, 0}, true, 270, {80, 0}},    // right
        {{12, 0, 0}, false, 0, {}},         // too far
    };
    std::vector<Vec3> enemies;
    for (const Case& c : cases) enemies.push_back(c.enemy);
    page->ShowWarnEnemy(enemies);
    // Each enemy has an arrow at its own index even when that arrow stays hidden, which lets the
    // loop pair arrows with cases.
    ASSERT_EQ(page->warningTips.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        SceneObject& arrow = *page->warningTips[i];
        EXPECT_EQ(arrow.ActiveSelf(), cases[i].arrow);
        // A hidden arrow's angle and place mean nothing, so they aren't compared.
        if (!cases[i].arrow) continue;
        EXPECT_NEAR(arrow.LocalEulerAngles().z, cases[i].angle, 0.01f);
        EXPECT_NEAR(arrow.GetComponent<Placement>()->offset.x, cases[i].at.x, 0.01f);
        EXPECT_NEAR(arrow.GetComponent<Placement>()->offset.y, cases[i].at.y, 0.01f);
    }
    // An empty list hides the arrows left from the last call; without that they would go on
    // pointing at enemies that are gone.
    page->ShowWarnEnemy({});
    for (const auto& arrow : page->warningTips) EXPECT_FALSE(arrow->ActiveSelf());
}

TEST_F(FightingPageTest, PickUpsGoToTheBattlesRewardsOrNowhere) {
    page->ShowPickUp(DropType::GOLD, 99999);  // no such item
    EXPECT_TRUE(page->dropList.empty());
    FightingDataManager* battle = FightingDataManager::Instance();
    ASSERT_TRUE(battle);
    // The test doesn't choose the amount. It checks instead that the number queued for display
    // equals the rise in the battle's coins, so the player is shown exactly what was credited.
    int before = battle->dropCoinNum;
    page->ShowPickUp(DropType::GOLD, FightingDataManager::kCoinId);
    ASSERT_EQ(page->dropList.size(), 1u);
    EXPECT_EQ(page->dropList.front().itemID, FightingDataManager::kCoinId);
    EXPECT_GT(page->dropList.front().num, 0);
    EXPECT_EQ(page->dropList.front().num, battle->dropCoinNum - before);
}

TEST_F(FightingPageTest, DropsShowOneASecondInTheOrderPickedUp) {
    // Queues three drops within one frame. Nothing appears until the page's next frame takes the
    // first from the queue.
    for (int i = 0; i < 3; ++i) page->ShowDropItem(DropType::GOLD, 5, 11003);
    EXPECT_EQ(ShownDrops(), 0);
    Step();
    EXPECT_EQ(ShownDrops(), 1);
    Step(static_cast<int>(0.5f / kFrame));
    EXPECT_EQ(ShownDrops(), 1);
    // Together with the half second before, this makes about 1.1 s since the first drop, just past
    // the one second between drops.
    Step(static_cast<int>(0.6f / kFrame));
    EXPECT_EQ(ShownDrops(), 2);
    // The third drop appears about 2 s after the first, so 4 s more cover its start and its
    // fading.
    Step(static_cast<int>(4 / kFrame));
    EXPECT_EQ(ShownDrops(), 0);
    EXPECT_FALSE(page->isDropUp);
    EXPECT_TRUE(page->dropList.empty());

    // A bag reads as the item's name and its count, with nothing between.
    page->ShowDropItem(DropType::NORMAL_BAG, 2, 11003);
    Step();
    std::vector<UISpDropItem*> bags = world.FindComponents<UISpDropItem>();
    ASSERT_EQ(bags.size(), 1u);
    EXPECT_EQ(bags[0]->dropNum->text, LanguageManager::Translate(ItemBaseDataManage::GetName(11003)) + "X2");
}

TEST_F(FightingPageTest, TheEndOfAStageSettlesOnce) {
    // A loss with a revive left pauses the battle for the offer; taking it plays on.
    page->SetGameOver(false, true);
    EXPECT_EQ(scene->gameState, GamePlayingState::Paused);
    EXPECT_TRUE(page->fightActive);
    RelivePage* offer = pages->GetPage<RelivePage>();
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->IsShown());
    // Accepting the offer resumes the battle and is counted in the battle's data, while the page
    // stays open for play.
    offer->Relive();
    EXPECT_EQ(scene->gameState, GamePlayingState::Playing);
    EXPECT_EQ(FightingDataManager::Instance()->reliveCount, 1);
    EXPECT_FALSE(page->Ended());

    // Giving up at the next death ends the stage as lost.
    page->SetGameOver(false, true);
    ASSERT_TRUE(offer->IsShown());
    offer->Dead();
    EXPECT_TRUE(page->Ended());
    GameOverPage* over = pages->GetPage<GameOverPage>();
    ASSERT_TRUE(over);
    EXPECT_TRUE(over->IsShown());
    // The end page is closed and a new battle started, since an ended page would ignore the win
    // reported next.
    over->Close();
    Open();

    page->SetGameOver(true, false);
    EXPECT_EQ(page->curPageType, FightingPageType::Over);
    EXPECT_EQ(scene->gameState, GamePlayingState::GameOver);
    EXPECT_FALSE(page->Owner().ActiveSelf());
    EXPECT_TRUE(page->Ended());
    // A second report, a late loss and a late mode message leave the ended page alone.
    scene->gameState = GamePlayingState::Playing;
    // The state was put back to Playing as a marker: if either late report were acted on, it would
    // turn to GameOver or Paused.
    page->SetGameOver(true, false);
    page->SetGameOver(false, true);
    EXPECT_EQ(scene->gameState, GamePlayingState::Playing);
    // In a running battle this message shows the page again, so here it tests that an ended page
    // stays hidden.
    page->HandleMessage(GameMessageType::GameMode_Player);
    EXPECT_FALSE(page->Owner().ActiveSelf());
    EXPECT_EQ(page->curPageType, FightingPageType::Over);
}

TEST_F(FightingPageTest, PauseHoldsTimeOnlyWhileTheBattleIsPlayed) {
    // A click needs both the press and the release, one frame each.
    Press("PauseButton", true);
    Press("PauseButton", false);
    EXPECT_EQ(scene->gameState, GamePlayingState::Paused);
    EXPECT_EQ(Time::Scale(), 0);
    page->ContinueGame();
    EXPECT_EQ(scene->gameState, GamePlayingState::Playing);
    EXPECT_EQ(Time::Scale(), 1);

    // During a plot the button does nothing, so neither the state nor the time scale may change.
    scene->gameMode = GameMode::Animation;
    page->PauseClick();
    EXPECT_EQ(scene->gameState, GamePlayingState::Playing);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FightingPageTest, EnduranceBarShowsWhetherARollIsPossible) {
    player->MaxEndurance = 100;
    player->costRoll = 50;
    struct Case {
        float endurance;
        bool shown;
        bool ready;
    };
    // A roll costs 50. At 49 the bar has the low colour, and at exactly 50 it already has the
    // ready one. At 100 the bar is hidden because it is full, though its fill and colour are still
    // kept up to date.
    for (const Case& c : {Case{49, true, false}, Case{50, true, true}, Case{100, false, true}}) {
        SCOPED_TRACE(c.endurance);
        player->curEndurance = c.endurance;
        page->RefreshEndurance();
        UiImage* bar = Child("Endurance/Fill").GetComponent<UiImage>();
        EXPECT_EQ(Child("Endurance").ActiveSelf(), c.shown);
        EXPECT_FLOAT_EQ(bar->FillAmount(), c.endurance / 100);
        EXPECT_EQ(bar->color, c.ready ? page->enduranceReady : page->enduranceLow);
    }
}

TEST_F(FightingPageTest, CommandButtonRunsTheTasksActionAndCountsEveryPress) {
    int opened = 0;
    page->ShowCommandButton(true, "OPEN", {&page->Owner(), [&] { ++opened; }});
    EXPECT_TRUE(Shown("CommandButton"));
    EXPECT_EQ(Child("CommandButton/Label").GetComponent<UIText>()->key, "OPEN");
    // Hides the button with an empty action. The page must keep the earlier one, which the direct
    // click below still runs.
    page->ShowCommandButton(false, "Open", {});
    EXPECT_FALSE(Shown("CommandButton"));
    page->CommandBtnClick();  // hiding kept the task's action
    EXPECT_EQ(opened, 1);
    // The press is also counted in the saved data.
    EXPECT_EQ(store->GetInt("TEACH_GETPROP_NUM"), 1);
}

TEST_F(FightingPageTest, PropButtonsFollowThePropsCarried) {
    // Uses find and not the index operator, which would add an empty entry for a missing id and
    // spoil the checks that no button exists yet.
    auto button = [&](int id) -> UIPropItem* {
        auto found = page->propItems.find(id);
        return found == page->propItems.end() ? nullptr : found->second.TryGet();
    };
    player->propIds = {{28003, 2}, {28001, 0}};
    // The argument tells whether a prop was just used. False redraws the buttons without a
    // cooldown, and true further down starts one.
    page->RefreshProps(false);
    ASSERT_TRUE(button(28003));
    EXPECT_FALSE(button(28001)) << "no button before the first one is carried";
    EXPECT_EQ(button(28003)->Text_Count->text, "2");
    EXPECT_FALSE(button(28003)->isCd);

    // One used: every button with props left cools down together; an emptied one hides.
    player->propIds = {{28003, 1}, {28001, 1}};
    page->RefreshProps(false);
    ASSERT_TRUE(button(28001));
    // Buttons are numbered in the order they were made, not by id: 28003 was carried first and
    // keeps number 0, although 28001 is the lower id.
    EXPECT_EQ(button(28003)->Owner().Name(), "PropButton0");
    EXPECT_EQ(button(28001)->Owner().Name(), "PropButton1");
    player->propIds[28001] = 0;
    page->RefreshProps(true);
    EXPECT_FALSE(button(28001)->Owner().ActiveSelf());
    EXPECT_TRUE(button(28003)->isCd);
    EXPECT_TRUE(button(28003)->Image_CD->Owner().ActiveSelf());
    // The cooldown is over within 2.2 s, and its overlay has to go with it.
    Step(static_cast<int>(2.2f / kFrame));
    EXPECT_FALSE(button(28003)->isCd);
    EXPECT_FALSE(button(28003)->Image_CD->Owner().ActiveSelf());

    // The buttons last until the next battle, which starts without them.
    Open();
    EXPECT_TRUE(page->propItems.empty());
}

TEST_F(FightingPageTest, ScreenEffectsLastUntilStoppedOrTheHudResets) {
    ASSERT_EQ(page->elementalHurtEffects.size(), 5u);
    page->ElementalHurtEffectShow(ElementalHurtEffectType::MucusReduceSpeed, true);
    page->FireHurtEffectShow(true);
    EXPECT_TRUE(Shown("Effects/MucusReduceSpeed"));
    EXPECT_TRUE(Shown("Effects/FireHurt"));
    // Effects are switched one by one, so ending the fire must leave the slowing mucus on screen.
    page->FireHurtEffectShow(false);
    EXPECT_FALSE(Shown("Effects/FireHurt"));
    EXPECT_TRUE(Shown("Effects/MucusReduceSpeed"));
    page->ResetUI();
    EXPECT_FALSE(Shown("Effects/MucusReduceSpeed"));
}

TEST_F(FightingPageTest, TargetRowsLightTheirStarOnceMet) {
    StageTargetPanel* panel = page->stageTargetPanel.TryGet();
    ASSERT_TRUE(panel);
    // Checked before the first row is taken, since indexing an empty list would be undefined.
    ASSERT_EQ(panel->list.size(), 3u);
    FightingTargetChild& row = *panel->list[0];
    StageTargetData kills;
    kills.targetType = StageTargetType::KillNum;
    kills.targetNum = 30;
    kills.curnum = 12;
    kills.describe = "StageTarget_7_Des";
    row.Owner().SetActive(true);
    // The row keeps the pointer, not a copy: changing kills later alters what the next redraw
    // shows. The data must therefore outlive its use by the row.
    row.Init(&kills);
    Label* value = row.valueTxt.TryGet();
    EXPECT_EQ(value->text, "(12/30)");
    EXPECT_EQ(value->color, row.unfinishColor);
    // Reaching the number is enough: 30 of 30 counts as met and turns both the text and the star
    // to the finished colour.
    kills.curnum = 30;
    page->RefreshHp();  // every redraw of the health also redraws the targets
    EXPECT_EQ(value->text, "(30/30)");
    EXPECT_EQ(value->color, row.finishColor);
    EXPECT_EQ(row.starImg->color, row.finishColor);
}

// Needs no battle or page: the button is handed its label directly and writes to it.
TEST(FightingWeaponChangeButton, DrawsTheClipCountLargerThanTheClipSize) {
    World world;
    SceneObject& object = world.CreateObject("Swap");
    auto& button = object.AddComponent<WeaponChangeButton>();
    auto& label = world.CreateObject("Count").AddComponent<Label>();
    label.style.size = 20;
    button.bulletNumTxt = &label;
    button.RefreshBullet(7, 30);
    // With a label size of 20 the clip count of 7 is drawn at size 22, while the slash and the 30
    // keep the label's own size.
    EXPECT_EQ(label.text, "<size =22>7</ size >/30");
}

}  // namespace
}  // namespace mortwake::testing
