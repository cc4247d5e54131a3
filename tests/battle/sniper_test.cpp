/*
 * Fires the Gun_AWM prefab's Sniper through the battle fixture and checks what lands, what the
 * shot costs and how time and game mode change. Targets are boxes placed along the scope's axis,
 * so SetUp must have entered snipe mode before a test builds them. A kill travels from a part's
 * OnHit to the Process, whose main task decides whether a shot is ordinary or the decisive one
 * that flies in slow motion. The last test drives SnipeBullet directly with a hand-made hit list.
 */
#include "battle/sniper.h"

#include <gtest/gtest.h>

#include "app/async_pool.h"
#include "battle/base_camera_script.h"
#include "battle/fire_line.h"
#include "battle/snipe_bullet.h"
#include "battle/snipe_final_bullet.h"
#include "battle_fixture.h"
#include "enemies/base_enemy.h"
#include "engine/scene/time.h"
#include "stage/kill_monster_task.h"
#include "stage/process.h"

namespace mortwake {
namespace {

using testing::BattleFixture;
using testing::StandInOwner;
using testing::TargetPart;

/// The enemy behind the parts: the task's mission object.
class SniperTestEnemy : public BaseEnemy {
public:
    void DoLogic(float) override {}
};

/// A part of a darove that dies of its damage and reports the kill; `locked` keeps it alive whatever it is told.
class SniperTestPart : public TargetPart {
public:
    // Null for a part that belongs to no enemy, such as the crate in the wall test.
    Ref<SceneObject> mission;
    float hp = 50;
    bool locked = false;
    SceneObject* GetMissionObject() const override { return mission.TryGet(); }
    // Ignores `locked` on purpose of the tests: the prediction can announce a kill that OnHit then
    // refuses.
    bool CanKill(float damage, IPlayerHitAble&) const override { return damage >= hp; }
    // The base call comes before the early return, so a locked or dead part still records the hit
    // in `hits`. With 50 hp and a hit of 100, hp drops to -50 and the kill is reported; a further
    // hit returns early, so one part reports at most once. The report needs a live Process, so
    // Task() has to run before a hit that kills.
    void OnHit(const DamageInfo& info) override {
        TargetPart::OnHit(info);
        if (locked || hp <= 0) return;
        hp -= info.damage;
        if (hp <= 0) Process::Instance()->SetTaskEnemyKilled(EnemyType::E_MAN1, false);
    }
};

class SniperTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        std::vector<std::string> errors;
        SceneObject* made = Template::Instantiate("Prefabs/Weapon/Gun_AWM", &player->Owner(), &errors);
        ASSERT_TRUE(made);
        ASSERT_TRUE(errors.empty()) << errors.front();
        gun = made->GetComponent<Sniper>();
        // Init comes before the figures below, so the numbers the tests count on are the last ones
        // written.
        gun->Init(&owner, "Gun_AWM");
        gun->baseDamage = 100;
        gun->shootDistances = 50;
        gun->criticalProbability = -1;
        gun->curCapacity = gun->maxCapacity = 5;
        gun->magazine = 10;
        player->curWeapon = gun;
        gun->GunOn();
        // Part() measures from the camera's anchor and the view's forward axis, so the mode change
        // and the steps after it must precede any target placement.
        scene->ChangeGameMode(GameMode::SnipeMode);
        Step(10);
    }
    /// A stage whose main task wants this many kills of E_MAN1.
    KillMonsterTask& Task(int kills) {
        // `kills` decides the kind of shot: with 1 a single predicted kill ends the stage, with 5
        // it does not. The cast is to a reference, so a main task of another type throws
        // std::bad_cast instead of handing back null.
        process = &world.CreateObject("Process").AddComponent<Process>();
        ProcessAsset asset;
        asset.MainTask = std::make_shared<TaskData>();
        asset.MainTask->Type = TaskType::KILL_NUMBER;
        asset.MainTask->TargetMonsters = {EnemyType::E_MAN1};
        asset.MainTask->TargetMonsterCount = kills;
        process->Create(asset);
        process->Activate();
        return dynamic_cast<KillMonsterTask&>(*process->MainTask);
    }
    SceneObject& Darove() {
        SceneObject& object = world.CreateObject(scene->GetEnemyName());
        object.AddComponent<SniperTestEnemy>().eType = EnemyType::E_MAN1;
        return object;
    }
    /// A part straight down the scope at `along` metres.
    SniperTestPart& Part(SceneObject* enemy, float along, int bone = 0) {
        // The box sits exactly on the scope's axis, so parts at different distances line up behind
        // each other and one shot passes through them all.
        const Vec3 eye = camera->Anchor();
        SceneObject& box = Box("Part", eye + View().Owner().Forward() * along, Vec3(1, 1, 0.2f), 9);
        auto& part = box.AddComponent<SniperTestPart>();
        part.mission = enemy;
        part.bone = bone;
        return part;
    }
    /// Runs the final shot's flight in real frames until it lands, at most `seconds` of real time.
    void Fly(float seconds = 3) {
        // The count is fixed, with the division truncated, and does not stop at the landing.
        // Checks after Fly() therefore see the state after the whole wait. The frames are
        // unscaled: at a time scale of 0.05, three real seconds hold just 0.15 s of game time.
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) Step();
    }

    StandInOwner owner;
    Sniper* gun = nullptr;
    Process* process = nullptr;
};

TEST_F(SniperTest, AScopedShotThroughAWallHitsEachEnemyOnceByItsNearestPartAndSpendsABullet) {
    // A kill is reported without looking at the part's mission, so the crate can count as well as
    // the arm; five leaves room for both.
    Task(5);  // not won by this shot
    SceneObject& darove = Darove();
    SniperTestPart& arm = Part(&darove, 20, 17);
    // Shares its mission object with the arm one metre nearer, so the darove is already accounted
    // for when the shot reaches the head.
    SniperTestPart& head = Part(&darove, 21, 10);
    SniperTestPart& crate = Part(nullptr, 23);  // no enemy: hit as well
    Box("Wall", camera->Anchor() + View().Owner().Forward() * 10.0f, Vec3(4, 4, 0.2f), 28);
    Step();
    gun->OnSpecialFire();
    ASSERT_EQ(1u, arm.hits.size());
    EXPECT_TRUE(head.hits.empty());
    EXPECT_EQ(1u, crate.hits.size());
    EXPECT_EQ(17, arm.hits[0].hurtBone);
    EXPECT_EQ(WeaponType::Sniper, arm.hits[0].weapon);
    // The margin is 11, so damage from 89 to 111 passes.
    EXPECT_NEAR(100, arm.hits[0].damage, 100 * 0.11f);  // no range cut, no piercing loss
    EXPECT_EQ(4, gun->curCapacity);
    EXPECT_TRUE(gun->hitInfo.empty());
    // The wall stands at 10 m and the nearest part at 20 m. A tracer ending within 11 m thus stops
    // at the wall, although the hits go on behind it. Inactive children are passed over because
    // they are not being drawn.
    bool tracerAtWall = false;
    for (const auto& child : scene->fireLine->Owner().Children()) {
        const FireLine* line = child->GetComponent<FireLine>();
        if (child->ActiveSelf() && line) tracerAtWall = glm::distance(camera->Anchor(), line->endPos) < 11;
    }
    EXPECT_TRUE(tracerAtWall);
    EXPECT_FLOAT_EQ(1, Time::Scale());
}

TEST_F(SniperTest, AnEmptyClipFiresNothingAndTheScopesReloadNeedsNoReserve) {
    Task(5);
    SniperTestPart& part = Part(&Darove(), 20);
    Step();
    // Clip and reserve are both empty, so a reload that drew on the reserve could not fill the
    // clip, and the reserve must stay at 0 rather than go negative.
    gun->curCapacity = 0;
    gun->magazine = 0;
    gun->OnSpecialFire();
    EXPECT_TRUE(part.hits.empty());
    EXPECT_EQ(0, gun->curCapacity);
    gun->ReloadBullet();
    EXPECT_EQ(gun->maxCapacity, gun->curCapacity);
    EXPECT_EQ(0, gun->magazine);
}

TEST_F(SniperTest, TheDecisiveShotFliesInSlowMotionSpendsNothingAndLandsItsHits) {
    // One kill wins this stage, and the part's 50 hp is below the gun's damage of 100, so the shot
    // is predicted to be decisive.
    KillMonsterTask& task = Task(1);
    SniperTestPart& part = Part(&Darove(), 25, 10);
    Step();
    gun->OnSpecialFire();
    EXPECT_TRUE(part.hits.empty()) << "the hits wait for the bullet";
    EXPECT_EQ(5, gun->curCapacity);
    EXPECT_FLOAT_EQ(0.05f, Time::Scale());
    EXPECT_EQ(GameMode::Animation, scene->GetGameMode());
    EXPECT_FLOAT_EQ(0.001f, View().nearClip);
    // Twenty frames into the flight the hits are still pending, which shows that they wait for the
    // arrival and not merely for the next frame.
    Step(20);
    EXPECT_TRUE(part.hits.empty());
    EXPECT_FLOAT_EQ(0.05f, Time::Scale());
    Fly();
    ASSERT_EQ(1u, part.hits.size());
    EXPECT_EQ(ProcessState::Completed, task.State);
    EXPECT_FLOAT_EQ(1, Time::Scale());
    EXPECT_EQ(GameMode::Animation, scene->GetGameMode());  // the stage's end follows from here
}

TEST_F(SniperTest, ADecisiveShotThatDoesNotKillAfterAllGoesBackToTheScope) {
    Task(1);
    SniperTestPart& part = Part(&Darove(), 25);
    // OnHit returns before taking any hp, so no kill reaches the task and the stage cannot end;
    // the shot must then restore time, mode and near plane.
    part.locked = true;  // a health lock the prediction does not know
    Step();
    // Read before firing, because the decisive shot pulls the near plane in to 0.001.
    const float nearPlane = View().nearClip;
    gun->OnSpecialFire();
    EXPECT_FLOAT_EQ(0.05f, Time::Scale());
    Fly();
    EXPECT_EQ(1u, part.hits.size());
    EXPECT_FLOAT_EQ(1, Time::Scale());
    EXPECT_EQ(GameMode::SnipeMode, scene->GetGameMode());
    EXPECT_FLOAT_EQ(nearPlane, View().nearClip);
}

TEST_F(SniperTest, APlainBulletFliesToItsFirstHitAndLandsThemAllOrGoesAfterItsLife) {
    SniperTestPart& near = Part(nullptr, 12);
    SniperTestPart& far = Part(nullptr, 30);
    std::vector<WeaponHitInfo> hits(2);
    // The first entry carries the position that sets the flight length of 12 m; the second needs
    // no position, since it lands together with the first. At 60 m/s the flight takes 0.2 s,
    // between the fifth and the fifteenth frame.
    hits[0].hitObj = &near;
    hits[0].dmg.hurtPos = camera->Anchor() + View().Owner().Forward() * 12.0f;
    hits[1].hitObj = &far;
    SceneObject& shot = world.CreateObject("Bullet");
    auto& bullet = shot.AddComponent<SnipeBullet>();
    bullet.Init(camera->Anchor(), View().Owner().Forward() * 3.0f, 50, &hits);
    EXPECT_NEAR(12, bullet.shootLength, 1e-3f);
    Step(5);  // 60 m/s: not there yet
    EXPECT_TRUE(near.hits.empty());
    Step(10);
    EXPECT_EQ(1u, near.hits.size());
    EXPECT_EQ(1u, far.hits.size());  // every prepared hit lands on arrival, once

    std::vector<WeaponHitInfo> none;
    SceneObject& stray = world.CreateObject("Stray");
    auto& lost = stray.AddComponent<SnipeBullet>();
    lost.Init(Vec3(0), math::kForward, 50, &none);  // nothing to reach: it flies until its life runs out
    // A Ref turns false once its object is destroyed, so it can be tested after the bullet is
    // gone, when `stray` must no longer be used.
    Ref<SceneObject> alive = &stray;
    // Stops ten frames short of the life's end; the next twenty cross it with ten to spare.
    Step(static_cast<int>(SnipeBullet::kLife / kFrame) - 10);
    EXPECT_TRUE(alive);
    Step(20);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace mortwake
