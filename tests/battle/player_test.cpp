// The battle's player in a stage of the real engine: made by the battle root from its template, moved by touches,
// its actions played through its animator graph, hit, burnt, killed and revived.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/global_message.h"
#include "battle/action_controller.h"
#include "battle/action_listener.h"
#include "battle/input_controller.h"
#include "battle/player.h"
#include "battle/player_bag_hold.h"
#include "battle/player_climb.h"
#include "battle/player_dot.h"
#include "battle/player_ray_caster.h"
#include "battle/player_state.h"
#include "battle/weapon_bag_hold.h"
#include "battle/weapon_base.h"
#include "battle_stage.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "data/weapon/weapon_part_data.h"
#include "enemies/base_enemy.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/template.h"
#include "stage/prop_data.h"
#include "support/temp_folder.h"

namespace mortwake {

/// Hears every message of the bus.
class PlayerTestMessageLog : public Component, public IMessageHandler {
public:
    // Messages are kept in order of arrival and never cleared, so a count covers the time since
    // the log was registered. The fixture registers it after the stage has started, which keeps
    // the messages of the start itself out of the counts.
    void HandleMessage(GameMessageType type) override { heard.push_back(type); }
    int Count(GameMessageType type) const { return static_cast<int>(std::count(heard.begin(), heard.end(), type)); }
    std::vector<GameMessageType> heard;
};

/// An enemy that only records the blows it takes.
class PlayerTestEnemy : public BaseEnemy {
public:
    // Empty, so the enemy does no logic of its own and stays where a test puts it.
    void DoLogic(float) override {}
    // The base's handling is not called: a blow leaves a record and nothing else, so one enemy can
    // take several and each can be read by its place in the list.
    void OnHit(const DamageInfo& info) override { hits.push_back(info); }
    std::vector<DamageInfo> hits;
};

DESCRIBE(PlayerTestMessageLog, Component);
DESCRIBE(PlayerTestEnemy, BaseEnemy);

namespace {

using testing::BattleStage;
using testing::MakePath;

// The step of the simulation. Times in the tests come out in whole frames of this length, so 0.5 s
// is 15 frames and a measured duration is exact to about 0.03 s.
constexpr float kFrame = 1.0f / 30;
constexpr Vec2 kScreen{1280, 720};
constexpr Vec2 kThumb{200, 200};  ///< Where the joystick thumb comes down, on the left half.

LevelInfoAsset OneStation() {
    LevelInfoAsset level;
    level.playerSpawnPoint.paths = {MakePath(0, {0, 0, 0}, {0, 0, 0.1f})};
    // The hold is 0.3 s, 9 frames of kFrame, so the 20 frames that the fixture's SetUp runs
    // outlast it. A longer hold here needs more frames there, or its check for IDLE fails.
    level.playerSpawnPoint.paths[0]->recoverControl = 0.3f;
    level.playerSpawnPoint.forceWeapon1 = "Gun_AK47";
    level.playerSpawnPoint.forceWeapon2 = "Gun_Viper";
    return level;
}

// The common start of the stage tests: the player stands at the only station, two guns are carried
// and fire is by the button. The raw pointers point into the stage's world and are good only as
// long as the stage lives.
class PlayerStageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Input and the screen size are static state shared by the tests of the process. They are
        // set before the stage starts, and the input is reset again in TearDown so that a thumb
        // left down does not reach the next test.
        Input::Reset();
        Application::SetScreenSize(Vec2i(kScreen));
        stage.Start();
        ASSERT_TRUE(stage.scene->player);
        player = stage.scene->player.TryGet();
        // The log is an object of the stage's own world, so it stands beside the player for the
        // whole test and needs no clean-up here.
        log = &stage.world.CreateObject("Log").AddComponent<PlayerTestMessageLog>();
        GlobalMessage::Instance()->RegisterMessageHandler(*log);
        Frames(20);  // the path's control hold ends and the walking mode begins
        ASSERT_EQ(StateKey::IDLE, player->upperState);
        ASSERT_EQ(GameMode::PlayerMode, stage.scene->GetGameMode());
        player->SetPlayerControlMode(PlayerControlMode::MANUAL);  // fire by the button, not by the aim probe
    }
    void TearDown() override { Input::Reset(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // An input frame is opened before each step, so the player reads the input in the same
            // rhythm as in play.
            Input::BeginFrame();
            stage.world.Step(kFrame);
        }
    }
    // The half is added to round to the nearest frame. Without it a quotient such as 8.9999 for
    // 0.3 s would be cut to 8 frames instead of 9.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    /// Steps until the upper state is `key`, at most `seconds`; whether it got there.
    bool Until(StateKey key, float seconds = 4) {
        // The state is looked at before each step, so a player already in it returns true with no
        // time passed. A test that waits for IDLE after a press should therefore first check that
        // the action has begun, or a refused press would pass unseen.
        for (float t = 0; t < seconds; t += kFrame) {
            if (player->upperState == key) return true;
            Frames(1);
        }
        return player->upperState == key;
    }
    /// A frame in which the joystick's thumb comes down, moves or lifts.
    void Thumb(Input::TouchAction action, Vec2 offset = Vec2(0)) {
        // The order matters: the touch is injected after the input frame opens and before the
        // world steps, so that this very step sees it. The offset is from kThumb, where the thumb
        // came down, and not from its last place.
        Input::BeginFrame();
        Input::InjectTouch(1, action, kThumb + offset);
        stage.world.Step(kFrame);
    }
    // Asks the player anew on each call, so after a change of gun it gives the new one. There must
    // be a gun in hand, as the pointer is followed unchecked.
    WeaponBase& Gun() const { return *player->CurWeapon(); }
    // The blow comes from a point 3 units along z from the player and has no extra effect. It goes
    // straight to the player, so it is subject to the same defence and grace as any other call of
    // OnHit.
    void Hit(float damage, PlayerHurtType type = PlayerHurtType::Normal) {
        player->OnHit(damage, type, player->Owner().Position() + Vec3(0, 0, 3), HurtEffect::NONE);
    }

    BattleStage stage{OneStation()};
    Player* player = nullptr;
    PlayerTestMessageLog* log = nullptr;
};

TEST_F(PlayerStageTest, StartsStandingWithTheFirstGunInHandAndTheSecondOnItsBack) {
    EXPECT_EQ(StateKey::DOWN_IDLE, player->lowerState);
    EXPECT_GT(player->maxHP, 0);
    EXPECT_EQ(player->maxHP, player->hp);
    EXPECT_FLOAT_EQ(player->MaxEndurance, player->curEndurance);
    EXPECT_TRUE(player->canReload);
    EXPECT_EQ(ControlMode::TWO_SIDE, player->GetControlMode());
    ASSERT_TRUE(player->CurWeapon());
    EXPECT_EQ("Gun_AK47", Gun().Name());
    EXPECT_EQ("Grip", Gun().Owner().Parent()->Name());
    ASSERT_TRUE(player->equipWeapon[1]);
    EXPECT_TRUE(player->equipWeapon[1]->Visible());  // walking mode shows the carried guns
    // With the first gun in hand the others hang at holster position 1.
    EXPECT_EQ("Holster1", player->equipWeapon[1]->Owner().Parent()->Name());
    EXPECT_EQ(0, stage.NewFaults());
}

TEST_F(PlayerStageTest, TellsEachListenerOfItsGraphTheKeyItReports) {
    Animator* animator = player->animator.TryGet();
    ASSERT_TRUE(animator);
    std::vector<StateKey> keys;
    // Each behaviour of the graph has to be a listener bound to this very player, since one bound
    // elsewhere would report the end of an action to nobody who waits for it.
    for (const auto& behaviour : animator->Behaviours()) {
        auto* listener = dynamic_cast<ActionListener*>(behaviour.get());
        ASSERT_TRUE(listener);
        EXPECT_EQ(player, dynamic_cast<Player*>(listener->Listener()));
        keys.push_back(listener->key);
    }
    // Only the presence of these keys is asked for: the graph may report others too, or the same
    // key from several listeners. A missing one is printed as its number.
    for (StateKey key : {StateKey::RELOAD, StateKey::CHANGEGUN, StateKey::HURT, StateKey::REBIRTH, StateKey::ROLL,
                         StateKey::SPECIAL, StateKey::PICKUP, StateKey::Prop, StateKey::SKILL}) {
        EXPECT_NE(keys.end(), std::find(keys.begin(), keys.end(), key)) << static_cast<int>(key);
    }
}

TEST_F(PlayerStageTest, WalksByTheJoystickAndRunsWithTheThumbPushedPastItsRing) {
    const Vec3 start = player->Owner().Position();
    const float radius = player->inputController->ThumbRadius();
    // The thumb comes down in a frame of its own before it moves, as the later offsets are
    // measured from the point where it landed.
    Thumb(Input::TouchAction::Down);
    Thumb(Input::TouchAction::Move, {0, radius * 0.5f});
    Seconds(1);
    EXPECT_EQ(StateKey::DOWN_WALK, player->lowerState);
    const float walked = glm::length(player->Owner().Position() - start);
    // The bounds are wide because the legs need time to get going, and because the start was noted
    // before the two thumb frames, making 32 frames and not 30. With a walkSpeed of 2 the distance
    // must lie between 0.5 and 2.4.
    EXPECT_GT(walked, 0.5f * player->walkSpeed * 0.5f);
    EXPECT_LT(walked, player->walkSpeed * 1.2f);

    Thumb(Input::TouchAction::Move, {0, radius * 1.5f});
    // Noted only after the thumb has been pushed out, so the second that follows is measured at
    // the running pace and can be compared with the second of walking.
    const Vec3 before = player->Owner().Position();
    Seconds(1);
    EXPECT_EQ(StateKey::DOWN_RUN, player->lowerState);
    EXPECT_GT(glm::length(player->Owner().Position() - before), walked * 1.3f);

    Thumb(Input::TouchAction::Up);
    Seconds(0.5f);
    EXPECT_EQ(StateKey::DOWN_IDLE, player->lowerState);
    EXPECT_EQ(0, stage.NewFaults());
}

TEST_F(PlayerStageTest, FiresWhileTheButtonIsHeldAndStandsAgainAfterTheAimHold) {
    const int clip = Gun().curCapacity;
    player->SetShootBtnPressed(true);
    // The call only notes the button. The state follows in the next steps, so it is looked at
    // after two frames and not at once.
    Frames(2);
    EXPECT_EQ(StateKey::SHOOT, player->upperState);
    Seconds(1);
    EXPECT_LT(Gun().curCapacity, clip);  // the shooting clip's firing frame fires the gun
    player->SetShootBtnPressed(false);
    Frames(1);
    EXPECT_EQ(StateKey::AIM, player->upperState);
    // The player keeps aiming for aimLastDuration after the last fire; the extra 0.2 s leaves room
    // for the change of state.
    Seconds(player->aimLastDuration + 0.2f);
    EXPECT_EQ(StateKey::IDLE, player->upperState);
}

TEST_F(PlayerStageTest, AnAssaultRifleFiresAboutSixShotsASecond) {
    // The gun's firing speed scales its shooting clip, which fires once a cycle.
    constexpr float kHeld = 2;
    const int clip = Gun().curCapacity;
    // At the upper bound of 7 shots a second, 2 s of fire use 14 rounds. A clip of more than 15
    // therefore never runs dry, and no reload falls into the count.
    ASSERT_GT(clip, 15);  // the burst ends before the reload
    player->SetShootBtnPressed(true);
    Seconds(kHeld);
    const float perSecond = static_cast<float>(clip - Gun().curCapacity) / kHeld;
    EXPECT_NEAR(6, perSecond, 1);
}

TEST_F(PlayerStageTest, EachKindOfGunFiresAtItsOwnPaceAndMoreStarsFireFaster) {
    struct Case {
        const char* gun;
        int star;
        float perSecond;
    };
    // A rifle, a submachine gun, a machine gun (a shorter clip), a shotgun and a sniper rifle; the rifle again at
    // full stars, whose factor is 1.416 against 1.2.
    for (const Case& c : {Case{"Gun_Viper", 0, 6}, Case{"Gun_Hornet", 0, 9}, Case{"Gun_Torrent", 0, 10},
                          Case{"Gun_Breaker", 0, 1.2f}, Case{"Gun_Longreach", 0, 0.8f}, Case{"Gun_Viper", 5, 7.08f}}) {
        WeaponBaseData& row = *WeaponDataSystem::GetData(c.gun);
        // The row is shared data that outlives this test, so its star level is changed only around
        // EquipGun and put back before the first assertion that could leave the test. The later
        // count still shows the stars' pace, because the gun took it over when it was equipped.
        const int star = row.saveData.starLevel;
        row.saveData.starLevel = c.star;
        WeaponBase* gun = player->EquipGun(c.gun);
        row.saveData.starLevel = star;
        ASSERT_TRUE(gun) << c.gun;
        // The fastest gun here uses about 50 rounds in 5 s, so 1000 are more than enough, and the
        // shots are simply what is missing from 1000.
        gun->curCapacity = gun->maxCapacity = 1000;  // no reload within the count
        Seconds(1);
        constexpr float kHeld = 5;
        player->SetShootBtnPressed(true);
        Seconds(kHeld);
        player->SetShootBtnPressed(false);
        // Lets the firing die down before the next gun is equipped.
        Seconds(1);
        const float perSecond = static_cast<float>(1000 - gun->curCapacity) / kHeld;
        // The fixed 0.2 is one shot in 5 s, which weighs heavily on slow guns: the sniper rifle
        // may lie within 0.8 ± 0.36, a rifle within 6 ± 1.4. The rifle at full stars is expected
        // at 6 x 1.416 / 1.2 = 7.08.
        EXPECT_NEAR(c.perSecond, perSecond, c.perSecond * 0.2f + 0.2f) << c.gun << " at " << c.star << " stars";
    }
}

TEST_F(PlayerStageTest, EachKindOfGunReloadsInTheSecondsItsPageShowsAndBetterGunsReloadFaster) {
    struct Case {
        const char* gun;
        int star;
        int part;  ///< The reload part's level.
    };
    // A rifle, a submachine gun, a machine gun, a shotgun and a sniper rifle; between them the rifle with stars, with
    // its reload part, and with both at their tops (the same gun twice in a row would stay in hand as it was).
    const Case cases[] = {{"Gun_Viper", 0, 0},  {"Gun_Hornet", 0, 0},  {"Gun_Viper", 5, 0},  {"Gun_Torrent", 0, 0},
                          {"Gun_Viper", 0, 20}, {"Gun_Breaker", 0, 0}, {"Gun_Viper", 5, 20}, {"Gun_Longreach", 0, 0}};
    float plain = 0;  ///< The rifle's seconds without stars or part.
    for (const Case& c : cases) {
        WeaponBaseData& row = *WeaponDataSystem::GetData(c.gun);
        WeaponPartData* part = row.GetPart(WeaponPropertyType::Reload);
        ASSERT_TRUE(part) << c.gun;
        // Both levels belong to shared data and are put back right after the gun is equipped. The
        // shown seconds must be read, and the gun equipped, in between, or the two would describe
        // different levels.
        const int star = row.saveData.starLevel, level = part->saveData.level;
        row.saveData.starLevel = c.star;
        part->saveData.level = c.part;
        const float shown = row.GetUIAttribute(WeaponPropertyType::Reload);
        WeaponBase* gun = player->EquipGun(c.gun);
        row.saveData.starLevel = star;
        part->saveData.level = level;
        ASSERT_TRUE(gun) << c.gun;
        Seconds(1);
        // A full clip would not be reloaded, so one round is left to give the reload something to
        // do.
        gun->curCapacity = 1;
        player->DoReload();
        ASSERT_EQ(StateKey::RELOAD, player->upperState) << c.gun;
        float seconds = 0;
        // Counts the seconds by whole frames. The limit of 10 s turns a reload that never ends
        // into a failed check instead of an endless loop.
        for (; player->upperState == StateKey::RELOAD && seconds < 10; seconds += kFrame) Frames(1);
        EXPECT_EQ(gun->maxCapacity, gun->curCapacity) << c.gun;
        EXPECT_NEAR(shown, seconds, shown * 0.1f) << c.gun << " at " << c.star << " stars, part " << c.part;
        if (std::string(c.gun) != "Gun_Viper") continue;
        // Zero means that no rifle has been timed yet, so the first rifle of the list must be the
        // one without stars or part. The later three each have to be at least 5% faster than that
        // one; they are not compared with each other.
        if (plain == 0) {
            plain = seconds;
        } else {
            EXPECT_LT(seconds, plain * 0.95f) << c.star << " stars, part " << c.part;
        }
    }
}

TEST_F(PlayerStageTest, ReloadsThroughItsAnimationAndTellsTheInterface) {
    // Three rounds are left so that the reserve's loss shows what is moved: with a clip of 30, for
    // instance, 27 rounds leave the reserve and not 30.
    Gun().curCapacity = 3;
    const int reserve = Gun().magazine;
    player->DoReload();
    EXPECT_EQ(StateKey::RELOAD, player->upperState);
    // Exactly one start is expected. The second DoReload below must not add another, since the
    // interface would begin its display again.
    EXPECT_EQ(1, log->Count(GameMessageType::StartReload));
    EXPECT_FALSE(player->canReload);
    player->DoReload();  // one at a time
    EXPECT_EQ(1, log->Count(GameMessageType::StartReload));
    Seconds(0.5f);
    EXPECT_EQ(3, Gun().curCapacity);  // the bullets come only as the animation ends
    EXPECT_TRUE(player->weaponClip);  // the magazine is in the left hand
    ASSERT_TRUE(Until(StateKey::IDLE));
    EXPECT_EQ(Gun().maxCapacity, Gun().curCapacity);
    EXPECT_EQ(reserve - (Gun().maxCapacity - 3), Gun().magazine);
    EXPECT_TRUE(player->canReload);
    EXPECT_FALSE(player->weaponClip);
    EXPECT_TRUE(Gun().gunAmmo->ActiveSelf());
    // At least one end is asked for, and more are accepted, unlike the start, which must be heard
    // exactly once.
    EXPECT_LE(1, log->Count(GameMessageType::EndReload));

    player->DoReload();  // a full clip is not reloaded
    EXPECT_EQ(StateKey::IDLE, player->upperState);
}

TEST_F(PlayerStageTest, ChangesGunAtTheSwapFrameAndHangsTheOtherOnItsBack) {
    WeaponBase* first = player->CurWeapon();
    WeaponBase* second = player->equipWeapon[1].TryGet();
    EXPECT_EQ(WeaponUseState::Available, player->DoChangeGun());
    EXPECT_EQ(StateKey::CHANGEGUN, player->upperState);
    // A change already under way refuses a second one, and says so with NONE rather than with
    // NOT_EXSIT, which is kept for the case that there is no other gun.
    EXPECT_EQ(WeaponUseState::NONE, player->DoChangeGun());
    ASSERT_TRUE(Until(StateKey::IDLE));
    EXPECT_EQ(second, player->CurWeapon());
    EXPECT_EQ(1, player->curWeaponIndex);
    EXPECT_EQ("Grip", second->Owner().Parent()->Name());
    EXPECT_EQ("Holster0", first->Owner().Parent()->Name());
    EXPECT_TRUE(first->Visible());

    // The second gun is now in hand, so the first slot is the one a change would go to. With it
    // empty there is nothing to change to.
    player->equipWeapon[0].Reset();
    EXPECT_EQ(WeaponUseState::NOT_EXSIT, player->DoChangeGun());
}

TEST_F(PlayerStageTest, RollsOnEnduranceAndAfterARollTheCameraGlidesBack) {
    const Vec3 start = player->Owner().Position();
    player->DoRoll();
    EXPECT_EQ(StateKey::ROLL, player->upperState);
    // The cost is taken at the press itself, before any frame has passed, so regained endurance
    // cannot blur the figure.
    EXPECT_FLOAT_EQ(player->MaxEndurance - player->costRoll, player->curEndurance);
    player->curEndurance = player->costRoll - 1;
    player->DoRoll();  // below the cost of a roll
    // Again no frame lies between the press and the check: the value would differ if the refused
    // roll had taken anything.
    EXPECT_FLOAT_EQ(player->costRoll - 1, player->curEndurance);
    ASSERT_TRUE(Until(StateKey::IDLE));
    EXPECT_GT(glm::length(player->Owner().Position() - start), 1);  // a roll without input goes forward
    EXPECT_GT(player->Owner().Position().z, start.z);
    EXPECT_GT(player->curEndurance, player->costRoll - 1);  // it comes back by the second
}

TEST_F(PlayerStageTest, TheRunSwitchRunsOnEnduranceUntilItIsSpent) {
    // Sets the exact limit, to show that endurance has to be above canAddSpeed and not merely
    // equal to it.
    player->curEndurance = player->canAddSpeed;
    player->DoOpenRun(true);
    EXPECT_FALSE(player->OpenRun);  // not at 10 or below
    // OpenRun is written directly because DoOpenRun would refuse at 3. At 2 a second the 3 points
    // last 1.5 s, within the 2 s and two frames that are stepped below.
    player->curEndurance = 3;
    player->OpenRun = true;  // as if switched on above 10
    Frames(2);
    EXPECT_EQ(StateKey::DOWN_RUN, player->lowerState);  // running without a thumb
    Seconds(2);
    EXPECT_FALSE(player->OpenRun);  // 2 a second: spent within the second and a half
    Seconds(0.5f);
    EXPECT_EQ(StateKey::DOWN_IDLE, player->lowerState);
    // One frame at 2 a second costs about 0.067, so the value can dip to about -0.07 and the bound
    // of -0.1 leaves a little room.
    EXPECT_GT(player->curEndurance, -0.1f);  // unclamped, a frame's worth at most below 0, then regained
}

TEST_F(PlayerStageTest, RunningStopsAimingAndTheAimProbeUntilTheRunEnds) {
    // The button stays pressed throughout, so it is the run alone that stops the fire and its end
    // alone that lets it begin again.
    player->SetShootBtnPressed(true);
    Frames(3);
    EXPECT_EQ(StateKey::SHOOT, player->upperState);
    player->OpenRun = true;
    Frames(2);
    EXPECT_EQ(StateKey::DOWN_RUN, player->lowerState);
    EXPECT_EQ(StateKey::IDLE, player->upperState);  // and the held button fires nothing while running
    EXPECT_TRUE(player->raycaster->isStop);
    player->OpenRun = false;
    Frames(3);  // the legs stand, then aim, then fire
    EXPECT_FALSE(player->raycaster->isStop);
    EXPECT_EQ(StateKey::SHOOT, player->upperState);  // the button still held: aim, then fire
    player->SetShootBtnPressed(false);
}

TEST_F(PlayerStageTest, ARollDuringAReloadGivesTheBulletsFirst) {
    Gun().curCapacity = 1;
    player->DoReload();
    // Well before the animation would hand over the bullets, so a full clip after the roll can
    // come only from the roll itself. The checks after DoRoll run without a frame in between for
    // the same reason.
    Seconds(0.3f);
    player->DoRoll();
    EXPECT_EQ(StateKey::ROLL, player->upperState);
    EXPECT_EQ(Gun().maxCapacity, Gun().curCapacity);
    EXPECT_TRUE(player->canReload);
    ASSERT_TRUE(Until(StateKey::IDLE));
    Seconds(2);  // the cut reload reports nothing later that could cut anything short
    EXPECT_EQ(StateKey::IDLE, player->upperState);
}

TEST_F(PlayerStageTest, HitsCostHealthThroughDefenceAndAreIgnoredForAMomentAfter) {
    const float hp = player->hp;
    // The flat part is taken off first and the rest is multiplied by the factor. A blow of 5 would
    // come out below zero, so the least loss of 1 applies.
    player->playerDefence = Defence{10, 0.5f};
    Hit(30);
    EXPECT_FLOAT_EQ(hp - 10, player->hp);  // (30 - 10) x 0.5
    Hit(30);
    EXPECT_FLOAT_EQ(hp - 10, player->hp);  // within 0.3 s
    Seconds(0.4f);
    Hit(5);
    EXPECT_FLOAT_EQ(hp - 11, player->hp);           // below the flat defence still 1
    EXPECT_EQ(StateKey::IDLE, player->upperState);  // a normal blow interrupts nothing

    Seconds(0.4f);
    // It is the type of the blow that interrupts, not its size: this one does a damage of 1 and
    // still throws the player into HURT.
    Hit(1, PlayerHurtType::HitDown);
    EXPECT_EQ(StateKey::HURT, player->upperState);
    ASSERT_TRUE(Until(StateKey::IDLE));
}

TEST_F(PlayerStageTest, BurnsByTicksAndANewFlameOnlyRenewsTheOld) {
    player->playerDefence = Defence{};
    const float hp = player->hp;
    player->OnGetDot(std::make_shared<PlayerDot>(4, 0.5f, 1.2f, DotType::BURNING, false));
    // Tells the two ways of joining flames apart: only the longer duration is taken over, while
    // the old 4 points each 0.5 s go on. Had the new damage of 40 been taken, the loss counted
    // below would be far above 20.
    player->OnGetDot(std::make_shared<PlayerDot>(40, 0.1f, 2.2f, DotType::BURNING, false));
    ASSERT_EQ(1u, player->dotList.size());
    EXPECT_FLOAT_EQ(2.2f, player->dotList[0]->duration);
    Seconds(3);
    EXPECT_TRUE(player->dotList.empty());
    EXPECT_FLOAT_EQ(hp - 4 * 5, player->hp);  // ticks at 0, 0.5, 1, 1.5, 2 s, each 4

    player->OnGetDot(std::make_shared<PlayerDot>(0, 0.5f, 1, DotType::SLOW, false));
    EXPECT_FLOAT_EQ(0.5f, player->speedRatio);
    player->SetCanDebuff(false);  // a medicine: no new effect takes hold, the slow stops slowing
    EXPECT_FLOAT_EQ(1, player->speedRatio);
    player->OnGetDot(std::make_shared<PlayerDot>(4, 0.5f, 1, DotType::BURNING, false));
    EXPECT_EQ(1u, player->dotList.size());
    // Twice the slow's duration of 1 s passes and it is still there, so its time stands still
    // while effects are barred. Once they are allowed again, 1.5 s are enough for it to run out.
    Seconds(2);
    EXPECT_EQ(1u, player->dotList.size());  // held still
    player->SetCanDebuff(true);
    EXPECT_FLOAT_EQ(0.5f, player->speedRatio);
    Seconds(1.5f);
    EXPECT_TRUE(player->dotList.empty());
    EXPECT_FLOAT_EQ(1, player->speedRatio);
}

TEST_F(PlayerStageTest, DiesRefusesEveryActionAndGetsUpRefilledOnTheRevive) {
    // Lasts 100 s, so within this test nothing but the death can end it.
    player->OnGetDot(std::make_shared<PlayerDot>(0, 0.5f, 100, DotType::SLOW, false));
    // Clip and reserve are emptied so that the bullets found after the revive must have come from
    // it.
    Gun().curCapacity = 0;
    Gun().magazine = 0;
    Hit(1e6f);
    EXPECT_EQ(StateKey::DEAD, player->upperState);
    EXPECT_TRUE(player->IsDead());
    EXPECT_EQ(1, log->Count(GameMessageType::PlayerDie));
    EXPECT_TRUE(player->dotList.empty());
    EXPECT_FLOAT_EQ(1, player->speedRatio);  // the slow ends with the death

    Seconds(0.5f);
    // Half a second follows each press, as a refused action could still show itself some frames
    // later and not in the call.
    for (const std::function<void()>& press : std::vector<std::function<void()>>{
             [&] { player->DoRoll(); }, [&] { player->DoReload(); }, [&] { player->DoChangeGun(); },
             [&] { player->DoClimb(); }, [&] { player->DoSkill(); }, [&] { player->SetShootBtnPressed(true); }}) {
        press();
        Seconds(0.5f);
        EXPECT_EQ(StateKey::DEAD, player->upperState);
    }
    // Released before the revive, so that the player does not get up firing.
    player->SetShootBtnPressed(false);
    for (StateKey late : {StateKey::ROLL, StateKey::Prop, StateKey::PICKUP, StateKey::HURT, StateKey::RELOAD}) {
        player->OnActionEnd(late);  // an action's end heard after the death leaves the player dead
        EXPECT_EQ(StateKey::DEAD, player->upperState) << static_cast<int>(late);
    }

    player->DoRebirth();
    EXPECT_EQ(player->maxHP, player->hp);
    // Health is back at the call itself, while the bullets are looked at only once the player has
    // got up and stands.
    ASSERT_TRUE(Until(StateKey::IDLE));
    EXPECT_EQ(Gun().maxCapacity, Gun().curCapacity);
    EXPECT_GT(Gun().magazine, 0);
    const float hp = player->hp;
    Hit(10);
    EXPECT_EQ(hp, player->hp);  // five seconds of grace
}

TEST_F(PlayerStageTest, UsesItsSkillAndPropsThroughTheirAnimations) {
    EXPECT_TRUE(player->DoSkill());
    EXPECT_EQ(StateKey::SKILL, player->upperState);
    EXPECT_FALSE(player->DoSkill());
    ASSERT_TRUE(Until(StateKey::IDLE));

    EXPECT_FALSE(player->DoProp(28001));  // none carried
    // The drop is what DoProp(28001) spends: the call before it fails with none carried, the one
    // after succeeds, and the count under 28001 is back at 0 when the throw has ended.
    EXPECT_EQ(1, player->AddDrop(DropType::ANTITANK_GRENADE, 1));
    EXPECT_TRUE(player->DoProp(28001));
    EXPECT_EQ(StateKey::Prop, player->upperState);
    ASSERT_TRUE(player->curUsedPropData);
    EXPECT_EQ(GamePropType::ANTITANK_GRENADE, player->curUsedPropData->Type);
    // The gun is hidden as long as the prop is in use and comes back with the end of the action.
    // An action that ended without this would leave empty hands.
    EXPECT_FALSE(Gun().Visible());
    Hit(1, PlayerHurtType::HitBack);
    EXPECT_EQ(StateKey::Prop, player->upperState);  // a blow does not interrupt a throw
    ASSERT_TRUE(Until(StateKey::IDLE));
    EXPECT_TRUE(Gun().Visible());
    EXPECT_EQ(0, player->propIds.at(28001));
    EXPECT_EQ(0, stage.NewFaults());
}

TEST_F(PlayerStageTest, TheSkillBlastHitsTheEnemiesAroundByTheBetterGunsLevel) {
    auto enemyAt = [&](const char* name, Vec3 offset) -> PlayerTestEnemy& {
        SceneObject& body = stage.world.CreateObject(name);
        body.SetPosition(player->Owner().Position() + offset);
        auto& enemy = body.AddComponent<PlayerTestEnemy>();
        // The enemy is made by hand, so the scene has to be told of it as of any new enemy before
        // the blast can be expected to reach it.
        stage.scene->OnEnemyCreated(enemy);
        return enemy;
    };
    PlayerTestEnemy& near = enemyAt("Near", {0, 0, 3});
    // Placed 2 units beyond the skill's radius, so it marks the outer limit while the other, at 3,
    // stands within.
    PlayerTestEnemy& far = enemyAt("Far", {0, 0, player->skillRadius + 2});
    ASSERT_TRUE(player->DoSkill());
    ASSERT_TRUE(Until(StateKey::IDLE));
    ASSERT_EQ(1u, near.hits.size());  // the skill clip's hit frame
    EXPECT_TRUE(far.hits.empty());
    int level = -1;
    for (int slot : {0, 1}) {
        const WeaponBaseData* row = WeaponDataSystem::GetData(player->equipWeapon[slot]->Name());
        ASSERT_TRUE(row);
        level = std::max(level, row->CurTLevel());
    }
    // The better of the two guns decides, and each level multiplies the damage by 1.6: level 1
    // gives 250, level 3 gives 250 x 2.56 = 640.
    EXPECT_NEAR(250 * std::pow(1.6f, static_cast<float>(level - 1)), near.hits[0].damage, 0.01f);

    player->equipWeapon[0].Reset();
    player->equipWeapon[1].Reset();
    // Called directly, without the animation. Having no gun counts as level -1, and 250 / 2.56
    // gives the 97.66 expected below; the earlier blow is still the first in the list.
    player->OnPlayerSkillHurt();  // with no gun at all: 250 x 1.6 to the -2
    ASSERT_EQ(2u, near.hits.size());
    EXPECT_NEAR(97.66f, near.hits[1].damage, 0.01f);
}

TEST_F(PlayerStageTest, GivesDropsByKind) {
    // A low, known health makes the gain of 10 visible, as nothing of it is lost to a limit at the
    // top.
    player->hp = 50;
    EXPECT_EQ(10, player->AddDrop(DropType::BLOOD, 1));
    EXPECT_FLOAT_EQ(60, player->hp);
    EXPECT_EQ(7, player->AddDrop(DropType::GOLD, 7));
    Gun().curCapacity = 5;
    EXPECT_GT(player->AddDrop(DropType::BULLET, 1), 0);
    EXPECT_EQ(StateKey::IDLE, player->upperState);  // bullets for a gun that had some start no reload
    // A kind of drop that the player does not handle is refused with an exception, not passed over
    // in silence.
    EXPECT_THROW(player->AddDrop(DropType::NORMAL_BAG, 1), std::invalid_argument);
}

TEST_F(PlayerStageTest, AnswersPathQuestionsOneAFrameInTheOrderAsked) {
    std::vector<int> answered;
    const Vec3 spot = player->Owner().Position() + Vec3(0, 0, 3);
    // The question is only queued here, and the answer comes in a later step. The callbacks write
    // to a local by reference, so they must have been answered before the test returns.
    player->CheckPath(spot, [&](bool) { answered.push_back(1); });
    player->CheckPath(spot, [&](bool) { answered.push_back(2); });  // a second drop at the same spot
    Frames(1);
    EXPECT_EQ(std::vector<int>{1}, answered);
    Frames(1);
    EXPECT_EQ((std::vector<int>{1, 2}), answered);
}

TEST_F(PlayerStageTest, ClimbsAWallFromItsTriggerLockedUntilTheClimbEnds) {
    const Vec3 at = player->Owner().Position() + Vec3(0, 0, 4);
    SceneObject& wall = stage.world.CreateObject("Wall");
    wall.SetPosition(at);
    auto& climb = wall.AddComponent<PlayerClimb>();
    SceneObject& up = wall.AddChild("Up");
    up.SetTag("ClimbUp");
    auto& volume = up.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    // A cube of 2 around the wall reaches 1 unit to each side, so the player, 4 units away, is
    // outside at the first DoClimb and inside once moved to the wall.
    volume.size = Vec3(2);
    // The climb knows its volumes by this list and its goal by endPoints. Both are filled by hand
    // here, since the wall is not made from a template.
    climb.allColliders.push_back(&volume);
    SceneObject& top = wall.AddChild("Top");
    top.SetLocalPosition({0, 1, 0.7f});
    climb.endPoints = {&top};

    player->DoClimb();  // not at a climbable place
    EXPECT_EQ(StateKey::IDLE, player->upperState);
    player->Owner().SetPosition(at);
    // The player was moved directly, so a few frames are needed before the ray caster notices the
    // volume.
    Frames(3);
    EXPECT_TRUE(player->raycaster->CanCheckClimbAble());  // the HUD's climb button shows
    const float ground = player->Owner().Position().y;
    player->DoClimb();
    EXPECT_EQ(StateKey::CLIMB, player->upperState);
    EXPECT_FALSE(player->CurWeapon()->Visible());
    player->DoRoll();
    // Clears the grace, so that it is the lock of the climb and not the grace that keeps this blow
    // from interrupting.
    player->invincibleTime = 0;
    Hit(5, PlayerHurtType::HitDown);
    EXPECT_EQ(StateKey::CLIMB, player->upperState);  // locked
    ASSERT_TRUE(Until(StateKey::IDLE));
    // The end point lies 1 above the wall's own position, and the player must finish exactly
    // there.
    EXPECT_NEAR(ground + 1, player->Owner().Position().y, 0.01f);  // on the top of the wall
    EXPECT_TRUE(player->CurWeapon()->Visible());
    EXPECT_EQ(0, stage.NewFaults());
}

TEST_F(PlayerStageTest, ALedgeTemplateOffersItsLadderAndTheClimbEndsOnItsDeck) {
    std::vector<std::string> errors;
    SceneObject* ledge = Template::Instantiate("Prefabs/ProcessObject/Climb_Ledge", nullptr, &errors);
    // The message reads the first error only if there is one, so a template that gives no object
    // and no error fails here without touching an empty list.
    ASSERT_TRUE(ledge && errors.empty()) << (errors.empty() ? "" : errors.front());
    const Vec3 face = player->Owner().Position() + Vec3(0, 0, 3);
    ledge->SetPosition(face);
    PlayerClimb* climb = ledge->GetComponent<PlayerClimb>();
    ASSERT_TRUE(climb && climb->link && climb->startPoint);
    ASSERT_EQ(1u, climb->endPoints.size());
    Frames(3);
    EXPECT_FALSE(player->raycaster->CanCheckClimbAble());  // 3 m short of the ladder
    // 0.6 in front of the ladder's face, near enough for the climb to be offered, where 3 was too
    // far.
    player->Owner().SetPosition(face - Vec3(0, 0, 0.6f));
    Frames(3);
    ASSERT_TRUE(player->raycaster->CanCheckClimbAble());
    player->DoClimb();
    ASSERT_EQ(StateKey::CLIMB, player->upperState);
    ASSERT_TRUE(Until(StateKey::IDLE));
    EXPECT_NEAR(face.y + 1, player->Owner().Position().y, 0.01f);  // up on the deck, past the ladder's face
    EXPECT_GT(player->Owner().Position().z, face.z);
    EXPECT_EQ(0, stage.NewFaults());
}

TEST(PlayerPathHold, ActionsWaitForThePathToGiveBackControlAndABlowOnlyCostsHealth) {
    LevelInfoAsset level = OneStation();
    // The fixture is not used, because its SetUp waits for the end of the hold. With 8 s the
    // presses below all fall inside it.
    level.playerSpawnPoint.paths[0]->recoverControl = 8;
    BattleStage stage(std::move(level));
    stage.Start();
    Player& player = *stage.scene->player;
    ASSERT_EQ(StateKey::PATHMOVE, player.upperState);
    player.DoRoll();
    EXPECT_EQ(WeaponUseState::NONE, player.DoChangeGun());
    EXPECT_FALSE(player.DoSkill());
    // A grenade is carried, so the refusal of DoProp comes from the hold and not from a lack of
    // props.
    player.AddDrop(DropType::ANTITANK_GRENADE, 1);
    EXPECT_FALSE(player.DoProp(28001));
    const float hp = player.hp;
    // A blow of this type would otherwise throw the player into HURT; on the path it takes health
    // and leaves the state alone.
    player.OnHit(10, PlayerHurtType::HitDown, Vec3(0), HurtEffect::NONE);
    EXPECT_LT(player.hp, hp);
    EXPECT_EQ(StateKey::PATHMOVE, player.upperState);
    player.ChangeGunImmediatlyToSniper();  // no sniper rifle carried: the gun in hand stays
    ASSERT_TRUE(player.CurWeapon());
    EXPECT_EQ("Gun_AK47", player.CurWeapon()->Name());
    stage.Step(200);
    EXPECT_EQ(StateKey::IDLE, player.upperState);  // the hold ended and the path gave back control
    EXPECT_EQ(0, stage.NewFaults());
}

/// A showroom's character: the template without a battle root.
class ShowroomPlayerTest : public ::testing::Test {
protected:
    Player& Make() {
        SceneObject* body = Template::Instantiate("Prefabs/Player/Player1");
        EXPECT_TRUE(body);
        return *body->GetComponent<Player>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }

    // The order of these members matters: they are destroyed in reverse, so the world and its
    // objects go first, then the preferences, and the folder they are kept in last.
    testing::TempFolder folder;
    std::unique_ptr<Preferences> store = Preferences::Open(folder.Path());
    World world;
};

TEST_F(ShowroomPlayerTest, AnEmptyFirstSlotTakesTheFirstGunThereIsAndNoGunAtAllStillStands) {
    Player& second = Make();
    // The first slot is empty, so the gun in the second is taken in hand and the index follows it
    // to 1. The slots are not moved up.
    second.Init("", "Gun_AK47", WeaponType::Sniper);  // no sniper carried: the choice stands
    EXPECT_TRUE(second.InUI());
    ASSERT_TRUE(second.CurWeapon());
    EXPECT_EQ(1, second.curWeaponIndex);
    EXPECT_EQ("Gun_AK47", second.CurWeapon()->Name());

    Player& bare = Make();
    bare.Init("", "", WeaponType::None);
    EXPECT_EQ(nullptr, bare.CurWeapon());
    bare.DoReload();
    EXPECT_EQ(WeaponUseState::NOT_EXSIT, bare.DoChangeGun());
    bare.DoUIShowState(1);
    Frames(10);
    EXPECT_EQ(StateKey::UI, bare.upperState);
    bare.DoUIIdleState();
    EXPECT_EQ(StateKey::IDLE, bare.upperState);
}

TEST_F(ShowroomPlayerTest, EquippingAGunPutsItInTheSlotOfTheOneItReplaces) {
    Player& player = Make();
    player.Init("Gun_AK47", "", WeaponType::None);
    WeaponBase* old = player.CurWeapon();
    WeaponBase* made = player.EquipGun("Gun_Viper");
    ASSERT_TRUE(made);
    // Compared while the old gun still exists, as it goes only with the next step; later its
    // address could be used again.
    EXPECT_NE(old, made);
    EXPECT_EQ(made, player.equipWeapon[player.curWeaponIndex].TryGet());
    Frames(1);                                      // the old gun is gone
    player.SetWeaponParent();                       // as the outfit binder does next
    // The same pointer comes back, which shows that no new gun was made. The parents were set once
    // more just before, with the replaced gun already gone.
    EXPECT_EQ(made, player.EquipGun("Gun_Viper"));  // the same gun again stays
    player.SetWeaponVisible(0);
    EXPECT_FALSE(made->Visible());
    player.SetWeaponVisible(1);
    EXPECT_TRUE(made->Visible());
}

TEST_F(ShowroomPlayerTest, AGunWithNowhereToHangIsHiddenUntilTakenInHand) {
    Player& player = Make();
    player.Init("Gun_AK47", "Gun_Viper", WeaponType::None);
    ASSERT_TRUE(player.playerBagHold);
    // Without their names the holders match no gun, so the second has no place on the back. It is
    // made visible first, so that the check shows SetWeaponParent hiding it.
    for (const Ref<WeaponBagHold>& hold : player.playerBagHold->list) hold->Name.clear();
    WeaponBase* second = player.equipWeapon[1].TryGet();
    ASSERT_TRUE(second);
    second->SetVisible(true);
    player.SetWeaponParent();
    EXPECT_FALSE(second->Visible());
    player.ChangeGunEvnt();  // the swap frame
    EXPECT_EQ(second, player.CurWeapon());
    EXPECT_TRUE(second->Visible());
    EXPECT_EQ("Grip", second->Owner().Parent()->Name());
}

TEST_F(ShowroomPlayerTest, ASniperStationTakesTheCarriedSniperRifleAndKeepsTheGunWithoutOne) {
    Player& player = Make();
    player.Init("Gun_AWM", "Gun_AK47", WeaponType::None);
    player.ChangeGunImmediatlyToSniper();  // already in hand
    EXPECT_EQ(0, player.curWeaponIndex);
    // Puts the second gun in hand without playing an animation, so that the next change to the
    // sniper rifle has something to do. It goes back to slot 0 within the call.
    player.ChangeGunEvnt();
    ASSERT_EQ(1, player.curWeaponIndex);
    player.ChangeGunImmediatlyToSniper();
    EXPECT_EQ(0, player.curWeaponIndex);
    EXPECT_EQ(WeaponType::Sniper, player.CurWeapon()->GetWeaponType());

    Player& rifleman = Make();
    rifleman.Init("Gun_AK47", "", WeaponType::None);
    rifleman.ChangeGunImmediatlyToSniper();  // nothing to change to: the rifle stays
    ASSERT_TRUE(rifleman.CurWeapon());
    EXPECT_EQ("Gun_AK47", rifleman.CurWeapon()->Name());
}

/// One press a player can make, by name so that a failing sequence reads.
struct Press {
    const char* name;
    std::function<void(Player&)> act;
};

TEST_F(PlayerStageTest, NoOrderOfPressesLeavesThePlayerStuck) {
    // The sequences below name these by position, so new presses belong at the end. Several first
    // clear what would get them refused: the reload leaves one round, the roll refills endurance,
    // the prop is added before use and the blow ends the grace.
    const std::vector<Press> presses = {
        {"fire", [](Player& p) { p.SetShootBtnPressed(true); }},
        {"release", [](Player& p) { p.SetShootBtnPressed(false); }},
        {"reload", [](Player& p) { p.CurWeapon()->curCapacity = 1, p.DoReload(); }},
        {"change", [](Player& p) { p.DoChangeGun(); }},
        {"roll", [](Player& p) { p.curEndurance = p.MaxEndurance, p.DoRoll(); }},
        {"skill", [](Player& p) { p.DoSkill(); }},
        {"prop", [](Player& p) { p.AddDrop(DropType::INCENDIARY_BOMB, 1), p.DoProp(28003); }},
        {"blow",
         [](Player& p) { p.invincibleTime = 0, p.OnHit(1, PlayerHurtType::HitBack, Vec3(0), HurtEffect::NONE); }},
    };
    // Each row is a sequence of positions in the list above: {0, 2, 4, 1} is fire, reload, roll,
    // release. The same player goes through the rows one after another, so each starts from what
    // the last one left.
    const std::vector<std::vector<int>> sequences = {
        {2, 4}, {2, 3}, {3, 2},    {3, 4},       {4, 2},          {4, 3},
        {5, 4}, {6, 7}, {7, 4},    {0, 2, 4, 1}, {0, 3, 1, 6},    {2, 7, 3},
        {5, 2}, {6, 4}, {4, 7, 2}, {3, 5, 7},    {0, 4, 2, 3, 1}, {2, 3, 4, 5, 6, 7}};
    for (const std::vector<int>& sequence : sequences) {
        std::string name;
        for (int i : sequence) {
            name += std::string(presses.at(i).name) + " ";
            presses.at(i).act(*player);
            // Six frames, short enough that the next press usually falls into the middle of the
            // last action, which is where actions cut each other off.
            Seconds(0.2f);
        }
        player->SetShootBtnPressed(false);
        Seconds(6);  // every action ends and the aim hold runs out
        EXPECT_EQ(StateKey::IDLE, player->upperState) << name;
        EXPECT_TRUE(player->canReload) << name;
        // The layer for the whole body must be on its way back to no weight, or the pose of an
        // ended action would go on covering the others.
        EXPECT_FLOAT_EQ(0, player->actionController->targetLayerWeight[ActionController::FULL_BODY]) << name;
        ASSERT_TRUE(player->CurWeapon()) << name;
        EXPECT_TRUE(player->CurWeapon()->Visible()) << name;
        // The blows of many rows would otherwise add up on the same player.
        player->hp = player->maxHP;
    }
    EXPECT_EQ(0, stage.NewFaults());
}

}  // namespace
}  // namespace mortwake
