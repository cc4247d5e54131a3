// Cover points: which point a soldier is given, and the exposure that sends it out; the soldier's cover cycle.

#include <gtest/gtest.h>

#include "enemies/enemy_hide_points.h"
#include "enemies/enemy_ranger.h"
#include "enemies/enemy_state.h"
#include "enemies/kinds/kinds_stage.h"
#include "engine/anim/animator.h"

namespace mortwake::testing {
namespace {

// Places cover points and walls, steps the world so the points are checked against the player's
// view, then either asks for a point directly or lets a ranger find, hold and leave one. Soldier
// and point are tied both ways: the soldier keeps the point in hidePoint, while the point is
// marked by placeHolder and calls back through onPointExpose when the player comes to see it. A
// step must run between making the points and asking for one, since a point is not valid before
// its first check. Other cases call the ranger's state methods by hand, to pin its choice of clips
// and its close strike.
class CoverPointsTest : public KindsStage {
protected:
    /// Cover points at `spots`, made as the level builder makes them.
    EnemyHidePoints& AddPoints(const std::vector<Vec3>& spots) {
        std::vector<std::shared_ptr<HidePoint>> record;
        // The points keep the order of the spots, so a test can name one by its index in
        // scenePoints.
        for (const Vec3& spot : spots) {
            auto point = std::make_shared<HidePoint>();
            point->position = spot;
            record.push_back(point);
        }
        return EnemyHidePoints::CreatFromAsset(record);
    }
};

TEST_F(CoverPointsTest, AFreeHiddenPointNearAndAheadIsHandedOutOnce) {
    AddPlayer({0, 0, 30});
    AddWall({0, 0, 20}, {40, 3, 0.5f});  // hides every point below from the player
    // Points 3 and 4 both lie 9 m off and pass, while point 1 at 10 m does not: 100 is the square
    // of 10, and the limit itself is already too far.
    EnemyHidePoints& points = AddPoints({{0, 0, -9}, {0, 0, 10}, {0, 1, 5}, {9, 0, 0}, {0, 0, 9}});
    EXPECT_FALSE(points.GetHidePoint({0, 0, 0}, {0, 0, 30}, 100)) << "before the first check no point is hidden";
    Step(1);
    for (const auto& point : points.scenePoints) EXPECT_TRUE(point->valid);
    // Behind the soldier, exactly 10 away, a floor up: skipped; exactly sideways: taken first.
    std::shared_ptr<HidePoint> first = points.GetHidePoint({0, 0, 0}, {0, 0, 30}, 100);
    ASSERT_TRUE(first);
    EXPECT_EQ(points.scenePoints.at(3), first);
    std::shared_ptr<HidePoint> second = points.GetHidePoint({0, 0, 0}, {0, 0, 30}, 100);
    EXPECT_EQ(points.scenePoints.at(4), second) << "9 ahead, hidden, same floor";
    EXPECT_TRUE(second->placeHolder);
    EXPECT_FALSE(points.GetHidePoint({0, 0, 0}, {0, 0, 30}, 100)) << "taken points are not handed out again";
}

TEST_F(CoverPointsTest, OnlyATakenPointThePlayerComesToSeeCallsItsHolder) {
    Player& hero = AddPlayer({0, 0, 30});
    AddWall({0, 0, 20}, {6, 3, 0.5f});
    EnemyHidePoints& points = AddPoints({{0, 0, 9}, {1, 0, 9}});
    Step(1);
    int exposed = 0;
    std::shared_ptr<HidePoint> held = points.GetHidePoint({0, 0, 0}, {0, 0, 30}, 100);
    ASSERT_TRUE(held);
    // The test takes the soldier's place as holder. The other point gets no callback, so a count
    // above 0 can come from the held point alone.
    held->onPointExpose = Action<>::Static([&] { ++exposed; });
    // From here the line to the held point crosses the wall's plane, z = 20, at x = 20 * 11 / 16 =
    // 13.75, far past the end of a wall sized 6 and centred on x = 0.
    hero.Owner().SetPosition({20, 0, 25});  // round the end of the wall
    Step(20);
    EXPECT_EQ(0, exposed) << "the next check comes a second after the last";
    Step(30);
    EXPECT_EQ(1, exposed);
    EXPECT_FALSE(points.scenePoints.at(1)->valid) << "the free point is exposed too, silently";
    // Long enough for further checks, during which the point stays in view without a new call.
    Step(90);
    EXPECT_EQ(1, exposed) << "only the change from hidden to seen calls";
}

TEST_F(CoverPointsTest, ASoldierTakesCoverLeansOutToFireAndLeavesWhenSeen) {
    Player& hero = AddPlayer({0, 0, 17});
    AddWall({0, 0, 6}, {3, 0.8f, 0.4f});  // low: hides the point on the ground, not the line a metre up
    EnemyHidePoints& points = AddPoints({{0, 0, 5.2f}});
    auto& soldier = static_cast<EnemyRanger&>(AddEnemy({0, 0, -4}, EnemyType::E_RANGER));
    ASSERT_TRUE(StepUntil([&] { return soldier.State() == EnemyRanger::COVER; }, 8))
        << "state " << static_cast<int>(soldier.State()->key);
    EXPECT_EQ(points.scenePoints.front(), soldier.hidePoint);
    EXPECT_TRUE(soldier.hidePoint->placeHolder);
    // Its decisions let it lean out sooner or later; it fires from cover at a target it can see over the wall.
    const float before = hero.hp;
    ASSERT_TRUE(StepUntil([&] { return soldier.State() == EnemyRanger::COVER_ATTACK && soldier.inShooting; }, 30));
    EXPECT_TRUE(StepUntil([&] { return hero.hp < before; }, 6)) << "its shots hit";
    // The player walks round the wall: the point is seen, freed, and the soldier fights in the open.
    hero.Owner().SetPosition({6, 0, 5.5f});
    // From where the player now stands, the line to the point runs between z = 5.2 and z = 5.5,
    // clear of the wall at z = 6. Both cover states are ruled out, because a soldier caught
    // leaning out must leave as well.
    ASSERT_TRUE(StepUntil(
        [&] { return soldier.State() != EnemyRanger::COVER && soldier.State() != EnemyRanger::COVER_ATTACK; }, 2));
    // Leaving undoes every part of the hold. A callback left on the point would later call a
    // soldier that is no longer there, and a mark left on it would keep others out.
    EXPECT_FALSE(soldier.hidePoint);
    EXPECT_FALSE(points.scenePoints.front()->placeHolder);
    EXPECT_FALSE(points.scenePoints.front()->onPointExpose);
}

TEST_F(CoverPointsTest, ASoldierRecycledOnItsWayToCoverFreesThePointForTheNext) {
    AddPlayer({0, 0, 17});
    AddWall({0, 0, 6}, {3, 0.8f, 0.4f});
    EnemyHidePoints& points = AddPoints({{0, 0, 5.2f}});
    auto& first = static_cast<EnemyRanger&>(AddEnemy({0, 0, -4}, EnemyType::E_RANGER));
    ASSERT_TRUE(StepUntil([&] { return first.State() == EnemyRanger::WALKHIDE; }, 4));
    // The recycle comes while the soldier is still walking, so the point is already taken although
    // nobody has reached it.
    first.DoRecycle();
    ASSERT_EQ(1u, deaths.size());
    EXPECT_FALSE(points.scenePoints.front()->placeHolder) << "a recycle lets go of the point too";
    auto& second = static_cast<EnemyRanger&>(AddEnemy({0.5f, 0, -4}, EnemyType::E_RANGER));
    // The scene has a single point, so the second soldier can get it only if the first one's mark
    // was cleared.
    EXPECT_TRUE(StepUntil([&] { return second.hidePoint == points.scenePoints.front(); }, 4));
}

TEST_F(CoverPointsTest, ASoldierBackInTheChaseLetsGoOfItsLastPointBeforeTakingOne) {
    AddPlayer({0, 0, 17});
    AddWall({0, 0, 6}, {4, 0.8f, 0.4f});
    EnemyHidePoints& points = AddPoints({{0, 0, 5.2f}, {0.8f, 0, 5.2f}});
    auto& soldier = static_cast<EnemyRanger&>(AddEnemy({0, 0, -4}, EnemyType::E_RANGER));
    ASSERT_TRUE(StepUntil([&] { return soldier.State() == EnemyRanger::WALKHIDE; }, 4));
    const std::shared_ptr<HidePoint> held = soldier.hidePoint;
    ASSERT_EQ(points.scenePoints.at(0), held);
    // A flinch on the way, then the chase again: the next search starts by freeing the point it still holds.
    soldier.SetState(BaseEnemy::HURT_STATE);
    soldier.SetState(BaseEnemy::MOVE_STATE);
    // A full search interval is passed, so the search is due in this very call instead of some
    // frames later.
    ASSERT_TRUE(soldier.TryGetHidePoint(soldier.findPathInterval));
    // Point 0 is freed first and so wins again. Were it still marked, the search would give out
    // point 1 and leave point 0 taken with no holder to free it.
    EXPECT_EQ(held, soldier.hidePoint);
    EXPECT_FALSE(points.scenePoints.at(1)->placeHolder) << "no point stays taken by nobody";
}

TEST_F(CoverPointsTest, ASoldiersClipsThatEndOnlyWithTheirAnimationAreChosenByState) {
    AddPlayer({0, 0, 17});
    auto& soldier = static_cast<EnemyRanger&>(AddEnemy({0, 0, -4}, EnemyType::E_RANGER));
    Animator& body = *soldier.animator;
    for (StateKey key : {StateKey::JUMP, StateKey::APPEAR, StateKey::WAKEUP}) {
        // Reset before each key, so that a value left by the key before cannot pass the check.
        body.SetInt("StateID", -1);
        soldier.SetAction(key, -1);
        EXPECT_EQ(static_cast<int>(key), body.GetInt("StateID"));
    }
}

TEST_F(CoverPointsTest, InCoverEachStayHalvesTheChanceAndAShotItCannotTakeSendsItOut) {
    Player& hero = AddPlayer({0, 0, 17});
    AddWall({0, 0, 6}, {3, 0.8f, 0.4f});
    EnemyHidePoints& points = AddPoints({{0, 0, 5.2f}});
    auto& soldier = static_cast<EnemyRanger&>(AddEnemy({0, 0, -4}, EnemyType::E_RANGER));
    ASSERT_TRUE(StepUntil([&] { return soldier.State() == EnemyRanger::COVER; }, 8));
    soldier.hideProbability = 2;  // above any draw
    soldier.DoHideDecision();
    EXPECT_EQ(EnemyRanger::COVER, soldier.State());
    EXPECT_FLOAT_EQ(1, soldier.hideProbability);
    hero.Owner().SetPosition({0, 0, 60});  // still behind the wall, out of reach
    // Keeps the soldier's own timed decision away during the step, so the one called below is the
    // one under test.
    soldier.curHideInterval = 100;
    Step(1);
    ASSERT_EQ(EnemyRanger::COVER, soldier.State());
    // With no chance left to stay, the soldier has to leave cover, and the player at z = 60 is too
    // far to shoot at.
    soldier.hideProbability = 0;
    soldier.DoHideDecision();
    EXPECT_EQ(BaseEnemy::MOVE_STATE, soldier.State()) << "it cannot fire from here: back to the chase";
    EXPECT_FALSE(soldier.hidePoint);
    EXPECT_FALSE(points.scenePoints.front()->placeHolder);
}

TEST_F(CoverPointsTest, ASoldiersCloseStrikeComesAtOnceThenWaitsItsCoolDownOfUnstunnedTime) {
    AddPlayer({0, 0, 2});
    auto& soldier = static_cast<EnemyRanger&>(AddEnemy({0, 0, 0}, EnemyType::E_RANGER, BaseEnemy::ATTACK_STATE));
    soldier.DoAttack(kFrame);
    EXPECT_EQ(BaseEnemy::SKILL_STATE, soldier.State()) << "the cool-down starts at 0";
    EXPECT_FLOAT_EQ(soldier.skillInterval, soldier.curSkillInterval);
    // Called by hand in place of the end of the strike's clip.
    soldier.OnActionEnd(StateKey::SKILL);
    EXPECT_EQ(BaseEnemy::ATTACK_STATE, soldier.State());
    soldier.DoAttack(kFrame);
    EXPECT_EQ(BaseEnemy::ATTACK_STATE, soldier.State());
    soldier.canMove = false;
    soldier.DoLogic(1);
    // The timer is still full here, so neither the second DoAttack nor a whole second of DoLogic
    // with canMove false has taken anything from it.
    EXPECT_FLOAT_EQ(soldier.skillInterval, soldier.curSkillInterval) << "stunned time does not count";
}

}  // namespace
}  // namespace mortwake::testing
