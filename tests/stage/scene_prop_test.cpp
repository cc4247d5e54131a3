/*
 * Walks a player into props and checks what they offer, drop and do to the player. A prop is
 * placed inactive, gets its fields, and is then switched on; Walk puts the player into its volume,
 * and the stepped frames let it notice. Chests and pick-ups answer through the command button of
 * the fighting page, locked chests go on to a lock page that halts time until the right digits are
 * in, and traps act on contact. Drops are counted in the shared pool of PropManager.
 */
#include "stage/chest_prop.h"

#include <gtest/gtest.h>

#include "../battle/battle_fixture.h"
#include "app/scene_constants.h"
#include "app/ui_manager.h"
#include "battle/damage_info.h"
#include "battle_ui/fighting_page.h"
#include "data/player/player_data_system.h"
#include "data/stages/stage_data_system.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/files.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "stage/armor_box.h"
#include "stage/fighting_data_manager.h"
#include "stage/hitable_object.h"
#include "stage/open_box_lock_pop.h"
#include "stage/open_treasure_plot.h"
#include "stage/prop_manager.h"
#include "stage/trap_prop.h"
#include "stage/weapon_prop.h"

namespace mortwake::testing {
namespace {

/// A battle on stage 1-1 with a player whose box touches the props' volumes.
class ScenePropTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Files::SetSaveFolder(folder.Path());
        PlayerDataSystem::Player();
        FightingDataManager::Instance()->StageInit(*StageDataSystem::GetData(1));
        SceneObject& body = player->Owner();
        body.SetTag("Player");
        body.SetLayer(PhysicsLayer::PLAYER);
        // Far from the props, which mostly stand at z 10, so that nothing is touched until a test
        // walks there.
        body.SetPosition({0, 0, -30});
        auto& box = body.AddComponent<BoxCollider>();
        box.size = {0.6f, 1.8f, 0.6f};
        // Half the height of 1.8, so the box stands on the player's position instead of being sunk
        // halfway into the ground.
        box.center = {0, 0.9f, 0};
        player->hp = player->maxHP = 100;
        page = UIManager::Instance()->ShowPage<FightingPage>(false, [](FightingPage& shown) { shown.GameStartShow(); });
        ASSERT_TRUE(page);
        drops = PropManager::Instance();
        Step();
    }
    bool ButtonShown() const { return page->commandBtn && page->commandBtn->Owner().ActiveInHierarchy(); }
    int DropsInPlay() const {
        int count = 0;
        // The pool keeps idle entries as well; those are in state NONE and do not count.
        for (const Ref<DropProp>& drop : drops->pool) count += drop->state() != GamePropState::NONE;
        return count;
    }
    // The cast drops the fraction and the 1 makes up for it, so at least the given time passes.
    void Play(float seconds) { Step(static_cast<int>(seconds / kFrame) + 1); }

    FightingPage* page = nullptr;
    PropManager* drops = nullptr;
    /// A prop at `at` with a 2 m volume; with `body`, a body with a collider under it.
    template <typename T>
    T& Place(const Vec3& at, bool body) {
        SceneObject& object = world.CreateObject("Prop");
        // Switched off while it is put together, so the prop starts with the fields the test sets
        // before SetActive(true).
        object.SetActive(false);
        object.SetPosition(at);
        object.AddComponent<BoxCollider>().isTrigger = true;
        // Centred on the prop: one placed at z 10 is touched from z 9 to z 11, and a little
        // further out by the player's own box.
        object.GetComponent<BoxCollider>()->size = Vec3(2);
        T& prop = object.AddComponent<T>();
        if (body) {
            SceneObject& model = object.AddChild("Body");
            model.AddComponent<BoxCollider>().size = Vec3(0.5f);
            prop.PropObject = model;
        }
        return prop;
    }
    void Walk(const Vec3& to, int frames = 2) {
        // A jump, not a walk: nothing between the two places is touched. The frames after it let
        // the volume notice who came or left.
        player->Owner().SetPosition(to);
        Step(frames);
    }
};

TEST_F(ScenePropTest, AChestOffersItsButtonAfterAStayAndThrowsItsDropsOutAfterItsOpening) {
    auto& chest = Place<ChestProp>({0, 0, 10}, true);
    chest.ChestID = 1;
    chest.AnimationDuration = 0.5f;
    chest.Owner().SetActive(true);
    Walk({0, 0, 10}, 2);
    EXPECT_FALSE(ButtonShown());  // a chest with a body waits 0.2 s
    Play(0.3f);
    ASSERT_TRUE(ButtonShown());
    Walk({0, 0, -30});
    EXPECT_FALSE(ButtonShown());
    Walk({0, 0, 10});
    // Leaving has withdrawn the button, and the stay has to be served again in full before it
    // returns.
    Play(0.3f);
    ASSERT_TRUE(ButtonShown());
    page->CommandBtnClick();
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(GamePropState::ACTIVATE, chest.state());
    EXPECT_EQ(0, DropsInPlay());
    // Just past the opening of 0.5 s, before which no drop may appear.
    Play(0.6f);
    EXPECT_GT(DropsInPlay(), 0);
    Play(0.6f);
    EXPECT_EQ(GamePropState::NONE, chest.state());
    EXPECT_TRUE(chest.Owner().ActiveSelf());  // an opened chest stays
}

TEST_F(ScenePropTest, TheShippedSceneTemplatesBuildAndTheChestOnesOpen) {
    float apart = 30;
    for (const char* path :
         {"Prefabs/SceneProps/Chest_Wood", "Prefabs/SceneProps/AmmoStation", "Prefabs/SceneProps/WeaponProp_Grenade"}) {
        // The props stand at x 40, 50 and 60, so their volumes do not overlap and the player at 40
        // touches the first alone.
        apart += 10;
        std::vector<std::string> errors;
        SceneObject* made = Template::Instantiate(path, nullptr, &errors);
        ASSERT_TRUE(made) << path;
        EXPECT_TRUE(errors.empty()) << path << ": " << errors.front();
        made->SetPosition({apart, 0, 0});
    }
    ChestProp* chest = world.FindComponent<ChestProp>();
    ASSERT_TRUE(chest);
    Walk({40, 0, 0});
    ASSERT_TRUE(ButtonShown());
    page->CommandBtnClick();
    Play(1);
    EXPECT_GT(DropsInPlay(), 0);
}

TEST_F(ScenePropTest, ALockedChestOpensOnlyOnceItsBoxLockIsPickedAndTheViewComesBack) {
    std::vector<std::string> errors;
    SceneObject* made = Template::Instantiate("Prefabs/SceneProps/Chest_Metal_Locked", nullptr, &errors);
    ASSERT_TRUE(made);
    ASSERT_TRUE(errors.empty()) << errors.front();
    made->SetPosition({0, 0, 10});
    auto* chest = made->GetComponent<ChestProp>();
    Walk({0, 0, 10});
    Play(0.3f);
    ASSERT_TRUE(ButtonShown());
    page->CommandBtnClick();
    EXPECT_FALSE(ButtonShown());
    Play(1.6f);  // black, then the view of the lock
    auto* lock = UIManager::Instance()->GetPage<OpenBoxLockPop>();
    ASSERT_TRUE(lock && lock->IsShown());
    EXPECT_FLOAT_EQ(0, Time::Scale());  // the battle waits for the lock
    EXPECT_EQ(3u, lock->password.size());
    // Going back does not dismiss the lock; it closes once the digits are right.
    lock->OnBack();
    EXPECT_TRUE(lock->IsShown());
    // The next digit, with 9 wrapping to 0, so the guess is a digit but surely the wrong one.
    EXPECT_FALSE(lock->CheckPassword(0, (lock->password[0] + 1) % 10));
    EXPECT_EQ(GamePropState::DORMANT, chest->state());
    // The right digits one by one. The last of them closes the page, sets time going again and
    // starts the opening, all within the call.
    for (int i = 0; i < 3; ++i) lock->CheckPassword(i, lock->password[i]);
    EXPECT_FALSE(lock->IsShown());
    EXPECT_FLOAT_EQ(1, Time::Scale());
    EXPECT_EQ(GamePropState::ACTIVATE, chest->state());
    Play(1.5f);
    EXPECT_GT(DropsInPlay(), 0);
    EXPECT_EQ(GameMode::PlayerMode, scene->GetGameMode());  // the camera came back
}

TEST_F(ScenePropTest, ALockedChestWithABodyOffersNoSecondButtonWhileTheViewGoesToItsLock) {
    auto& chest = Place<ChestProp>({0, 0, 10}, true);
    chest.isNeedLock = true;
    chest.openLockPlot = &chest.Owner().AddComponent<OpenTreasurePlot>();
    chest.Owner().SetActive(true);
    Walk({0, 0, 10});
    Play(0.3f);
    ASSERT_TRUE(ButtonShown());
    page->CommandBtnClick();
    // Longer than the 0.2 s stay, with the player still inside the volume, so a stay counted
    // afresh would bring the button back by now.
    Play(0.5f);  // still black, the battle not yet paused
    EXPECT_FALSE(ButtonShown());
}

TEST_F(ScenePropTest, TheLockIsSeenFromItsAnchor) {
    // Placed without a body, so the button comes without the wait.
    auto& chest = Place<ChestProp>({0, 0, 10}, false);
    chest.isNeedLock = true;
    auto& plot = chest.Owner().AddComponent<OpenTreasurePlot>();
    SceneObject& view = chest.Owner().AddChild("View");
    view.SetLocalPosition({0, 2, -3});
    plot.cameraAnchor = view;
    chest.openLockPlot = &plot;
    chest.Owner().SetActive(true);
    Walk({0, 0, 10});
    ASSERT_TRUE(ButtonShown());
    page->CommandBtnClick();
    Play(1.2f);  // past the black
    // The anchor is a child of the chest at z 10, so its place in the world is (0, 2, 7), and the
    // camera must be there and not at the local offset.
    EXPECT_LT(glm::distance(view.Position(), View().Owner().Position()), 1e-3f);
}

TEST_F(ScenePropTest, AWeaponPickUpHandsItsItemOverOnThePressAndVanishes) {
    auto& pickUp = Place<WeaponProp>({0, 0, 10}, false);
    pickUp.weaponId = 28001;
    pickUp.dropType = DropType::ANTITANK_GRENADE;
    pickUp.Owner().SetActive(true);
    Walk({0, 0, 10});
    ASSERT_TRUE(ButtonShown());  // no body: at once
    page->CommandBtnClick();
    // No step in between: the item is handed over and the pick-up hidden within the press.
    EXPECT_EQ(1, player->propIds[28001]);
    EXPECT_FALSE(pickUp.Owner().ActiveSelf());
}

TEST_F(ScenePropTest, ATrapHurtsThePlayerOnlyWhenThePlayerStepsInAndOnlyOnce) {
    auto& trap = Place<TrapProp>({0, 0, 10}, true);
    trap.Type = TrapType::BIND;
    trap.Damage = 10;
    trap.Duration = 2;
    trap.Endurance = 50;
    trap.Owner().SetActive(true);
    // An enemy steps in first: the trap goes off, the distant player is not touched.
    Box("EnemyPart", {0, 0.5f, 10}, Vec3(0.4f), PhysicsLayer::ENEMY);
    Step(2);
    EXPECT_EQ(GamePropState::ACTIVATE, trap.state());
    EXPECT_FLOAT_EQ(100, player->hp);
    // Past the Duration of 2 s, after which a trap that went off disappears.
    Play(2.2f);
    EXPECT_FALSE(trap.Owner().ActiveSelf());

    auto& second = Place<TrapProp>({20, 0, 10}, true);
    second.Type = TrapType::DAMAGE;
    second.Damage = 10;
    // Long enough to outlast the walking in and out, so the second entry meets a trap that is
    // still active.
    second.Duration = 5;
    second.Owner().SetActive(true);
    Walk({20, 0, 10});
    Walk({20, 0, -30});
    Walk({20, 0, 10});
    EXPECT_LT(player->hp, 100);
    // The limit is 81: one hit of 10 leaves about 90, while two would leave about 80 and fail.
    EXPECT_GT(player->hp, 100 - 2 * 10 + 1);  // once only
}

TEST_F(ScenePropTest, ATrapShotToPiecesVanishesWithoutGoingOff) {
    auto& trap = Place<TrapProp>({0, 0, 10}, true);
    trap.Type = TrapType::DAMAGE;
    trap.Endurance = 30;
    SceneObject& body = *trap.PropObject;
    auto& target = body.AddComponent<HitableObject>();
    trap.Owner().SetActive(true);
    DamageInfo shot;
    // Against an Endurance of 30 the first shot leaves 10 and the trap stays; the second uses it
    // up.
    shot.damage = 20;
    target.OnHit(shot);
    EXPECT_TRUE(trap.Owner().ActiveSelf());
    target.OnHit(shot);
    Step(2);
    EXPECT_FALSE(trap.Owner().ActiveSelf());
    // NONE and not ACTIVATE: the trap was taken out of play without being set off.
    EXPECT_EQ(GamePropState::NONE, trap.state());
}

}  // namespace
}  // namespace mortwake::testing
