/*
 * Runs trucks, helicopters and their riders along small hand-made routes and checks movement,
 * damage, burning and the messages sent. Route builds the path, Vehicle loads a prefab and puts it
 * on that path with Init, and the test then steps frames and reads the vehicle's state. Many
 * checks turn on canStart, which says whether the vehicle is under way and which orders, marks,
 * arrival and destruction change. A log on the message bus counts messages, so a test can show
 * that an event came exactly once. Frames run at 45 a second, so Step(45 * 2) is two seconds.
 */
#include "battle/player_container.h"

#include <gtest/gtest.h>

#include "app/global_message.h"
#include "app/ui_manager.h"
#include "battle/helicopter_container.h"
#include "battle/player_cannon.h"
#include "battle/player_dot.h"
#include "battle/spline_animator.h"
#include "battle_fixture.h"
#include "battle_ui/fighting_page.h"
#include "battle_ui/hurt_enemy_warn.h"
#include "engine/anim/animator.h"
#include "engine/anim/spline_path.h"
#include "engine/render/particle_system.h"
#include "engine/ui/ui_image.h"

namespace mortwake {
namespace {

using testing::BattleFixture;

/// Counts the container messages of the bus.
class ContainerTestLog : public Component, public IMessageHandler {
public:
    void HandleMessage(GameMessageType type) override { ++counts[type]; }
    std::map<GameMessageType, int> counts;
};

class PlayerContainerTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        log = &world.CreateObject("Log").AddComponent<ContainerTestLog>();
        GlobalMessage::Instance()->RegisterMessageHandler(*log);
    }
    void TearDown() override {
        if (GlobalMessage* bus = GlobalMessage::Instance()) bus->RemoveMessageHandler(*log);
    }
    /// A route through nodes along +z, with each node's speed and mark.
    SplinePath& Route(std::vector<float> along, std::vector<float> speeds, bool closed = false,
                      std::vector<int> marks = {}) {
        SceneObject& object = world.CreateObject("Route");
        auto& route = object.AddComponent<SplinePath>();
        for (size_t i = 0; i < along.size(); ++i) {
            // A closed loop needs room to turn: the nodes go out along one side and back along the other.
            const float x = closed && i >= along.size() / 2 ? 8.0f : 0.0f;
            // The index decides the side: the second half of a closed route goes to x = 8. Closed
            // {0, 15, 15, 0} gives (0, 0, 0), (0, 0, 15), (8, 0, 15) and (8, 0, 0), a loop of
            // about 46 m.
            object.AddChild("Node" + std::to_string(i)).SetLocalPosition({x, 0, along[i]});
        }
        route.values = std::move(speeds);
        route.marks = std::move(marks);
        route.closed = closed;
        return route;
    }
    template <typename T>
    T& Vehicle(const char* path, SplinePath& route) {
        std::vector<std::string> errors;
        SceneObject* made = Template::Instantiate(path, nullptr, &errors);
        EXPECT_TRUE(made);
        EXPECT_TRUE(errors.empty()) << errors.front();
        T* container = made->GetComponent<T>();
        // Init places the vehicle and takes up the first node, so a setting that must hold from
        // the start has to be made before it. The test that ignores marks loads its helicopter by
        // hand for this.
        container->Init(&route);
        return *container;
    }
    int Count(GameMessageType type) { return log->counts[type]; }

    ContainerTestLog* log = nullptr;
};

TEST_F(PlayerContainerTest, ATruckCarriesItsRiderAtTheNodesSpeedsAndArrivesOnce) {
    SplinePath& route = Route({0, 20, 40}, {4, 8, 0});
    auto& truck = Vehicle<PlayerContainer>("Prefabs/ProcessObject/Truck", route);
    EXPECT_NEAR(0, glm::distance(Vec3(0), truck.Owner().Position()), 1e-3f);  // parked at the start
    EXPECT_FLOAT_EQ(4, truck.speed);
    EXPECT_EQ(1, truck.nextNodeIndex);
    player->SetModelContainer(&truck);
    EXPECT_EQ(1, Count(GameMessageType::GetOn_Container));
    EXPECT_EQ(&truck, player->Container());
    // While riding, the player's GetTransform gives the truck's attack anchor instead of the
    // player's own object; getting off restores it.
    EXPECT_EQ(truck.enemyAttackAnchor.TryGet(), player->GetTransform());
    // The seat is kept in the space of playerRoot, so later checks turn it into a world position
    // through playerRoot before comparing.
    const Vec3 seat = player->preContainerPos;
    EXPECT_FLOAT_EQ(0, seat.y);  // on the bed

    Step(45);
    EXPECT_NEAR(0, glm::distance(Vec3(0), truck.Owner().Position()), 1e-3f) << "waits to be started";
    GlobalMessage::Instance()->SendGlobalMessage(GameMessageType::Container_Start);
    Step(45 * 2);
    const float z = truck.Owner().Position().z;
    EXPECT_NEAR(8, z, 0.2f);  // two seconds at the first node's 4 m/s
    EXPECT_LT(glm::distance(truck.playerRoot->TransformPoint(seat), player->Owner().Position()), 0.05f);
    GlobalMessage::Instance()->SendGlobalMessage(GameMessageType::Container_Stop);
    Step(20);
    EXPECT_FLOAT_EQ(z, truck.Owner().Position().z);
    truck.DoStart(true);
    // About 12 m remain at 4 m/s and 20 m at 8 m/s, some 5.5 seconds in all, so twenty seconds is
    // only a cap.
    for (int i = 0; i < 45 * 20 && truck.canStart; ++i) {
        Step();
        if (truck.curNodeIndex == 1) {
            EXPECT_FLOAT_EQ(8, truck.speed);
        }
    }
    EXPECT_FALSE(truck.canStart);
    EXPECT_GE(truck.clampedParam, PlayerContainer::kArrived);
    EXPECT_EQ(1, Count(GameMessageType::Container_Arrive));
    Step(20);
    EXPECT_EQ(1, Count(GameMessageType::Container_Arrive));
    EXPECT_LT(glm::distance(Vec3(0, 0, 40), truck.Owner().Position()), 0.05f);
    EXPECT_LT(glm::distance(truck.playerRoot->TransformPoint(seat), player->Owner().Position()), 0.05f);

    player->SetModelContainer(nullptr);
    EXPECT_EQ(1, Count(GameMessageType::GetOff_Container));
    EXPECT_EQ(&player->Owner(), player->GetTransform());
    EXPECT_EQ(nullptr, player->Owner().Parent());
}

TEST_F(PlayerContainerTest, ANodeCountsAsPassedOnlyWhenTheRouteGoesBackOnAOneNodeRoute) {
    SplinePath& route = Route({0}, {3});
    auto& truck = Vehicle<PlayerContainer>("Prefabs/ProcessObject/Truck", route);
    EXPECT_EQ(0, truck.nextNodeIndex);
    // The order of calls matters: 0.5 and then 0.7 go forward and pass nothing, while 0.2 lies
    // behind 0.7 and counts as a pass. With a single node the index stays 0.
    EXPECT_FALSE(truck.AcrossNode(0.5f));
    EXPECT_FALSE(truck.AcrossNode(0.7f));
    EXPECT_TRUE(truck.AcrossNode(0.2f));
    EXPECT_EQ(0, truck.curNodeIndex);
}

TEST_F(PlayerContainerTest, AClosedRouteNeverArrives) {
    SplinePath& route = Route({0, 15, 15, 0}, {12, 12, 12, 12}, true);
    auto& truck = Vehicle<PlayerContainer>("Prefabs/ProcessObject/Truck", route);
    truck.DoStart(true);
    // Twelve seconds at 12 m/s make 144 m, about three times round the 46 m loop, so the truck
    // passes its starting point repeatedly without arriving.
    Step(45 * 12);
    EXPECT_TRUE(truck.canStart);
    EXPECT_EQ(0, Count(GameMessageType::Container_Arrive));
}

TEST_F(PlayerContainerTest, ATruckTakesOneFromAnyHitAndDiesOnceAtItsHundredth) {
    auto* pages = UIManager::Instance();
    FightingPage* page = pages->ShowPage<FightingPage>(false, [](FightingPage& shown) { shown.GameStartShow(); });
    ASSERT_TRUE(page);
    player->uiInGame = page;
    // A hit from Vec3(0) later stands for one without a direction. With the truck itself at the
    // origin, that check could not tell a missing direction from a source at the truck's own
    // place.
    SplinePath& route = Route({10, 40}, {5, 5});  // away from the world's origin
    auto& truck = Vehicle<PlayerContainer>("Prefabs/ProcessObject/Truck", route);
    player->SetModelContainer(&truck);
    Step();
    ASSERT_TRUE(page->containerHpObj->ActiveInHierarchy());
    EXPECT_FALSE(page->obj_helicopter->ActiveSelf());
    truck.DoStart(true);
    // Damage alternates between 0.01 and 1000, yet each hit costs exactly one point, which leaves
    // 1 of 100 after 99 hits and the bar at 0.01.
    for (int i = 0; i < 99; ++i)
        truck.OnHit(i % 2 ? 1000.0f : 0.01f, PlayerHurtType::Normal, Vec3(3, 0, 3), HurtEffect::NONE);
    EXPECT_FLOAT_EQ(1, truck.hp);
    EXPECT_FALSE(truck.IsDead());
    EXPECT_GT(page->enemyHurtWarn->hurtEnmeyTips.size(), 0u);
    EXPECT_NEAR(0.01f, page->containerHpSlider->FillAmount(), 1e-4f);
    EXPECT_EQ(0, Count(GameMessageType::Container_Die));
    auto markers = [page] {
        int shown = 0;
        for (const Ref<HurtEnemyWarnTip>& tip : page->enemyHurtWarn->hurtEnmeyTips) shown += tip->Owner().ActiveSelf();
        return shown;
    };
    page->enemyHurtWarn->Clear();
    truck.OnHit(1, PlayerHurtType::Normal, Vec3(0), HurtEffect::NONE);  // a burning tick: no direction to show
    EXPECT_EQ(0, markers());
    EXPECT_FLOAT_EQ(0, truck.hp);
    EXPECT_TRUE(truck.IsDead());
    EXPECT_FALSE(truck.canStart);
    // The truck is dead already: a further hit must not take health below zero or send
    // Container_Die a second time.
    truck.OnHit(1, PlayerHurtType::Normal, Vec3(3, 0, 3), HurtEffect::NONE);
    EXPECT_EQ(1, Count(GameMessageType::Container_Die));
    EXPECT_FLOAT_EQ(0, truck.hp);
    EXPECT_FLOAT_EQ(0, page->containerHpSlider->FillAmount());
    GlobalMessage::Instance()->SendGlobalMessage(GameMessageType::Container_Start);
    EXPECT_FALSE(truck.canStart) << "a destroyed truck stays stopped";
}

TEST_F(PlayerContainerTest, FireBurnsATruckWhileTheRiderCanTakeEffectsAndASecondOneOnlyRenewsIt) {
    // At 2 m/s the 200 m route is far longer than the test runs, so arrival cannot stop the truck
    // and its effects with it.
    SplinePath& route = Route({0, 200}, {2, 2});
    auto& truck = Vehicle<PlayerContainer>("Prefabs/ProcessObject/Truck", route);
    truck.DoStart(true);
    truck.OnGetDot(std::make_shared<PlayerDot>(5.0f, 0.5f, 2.0f, DotType::BURNING, false));
    // The same type again adds no entry: the held burn takes the new three seconds. The slow
    // effect below is another type and gets its own entry.
    truck.OnGetDot(std::make_shared<PlayerDot>(5.0f, 0.5f, 3.0f, DotType::BURNING, false));
    ASSERT_EQ(1u, truck.dotList.size());
    EXPECT_FLOAT_EQ(3, truck.dotList.front()->duration);
    truck.OnGetDot(std::make_shared<PlayerDot>(0.0f, 0.5f, 1.0f, DotType::SLOW, false));
    EXPECT_EQ(2u, truck.dotList.size());
    Step(45 * 4);
    EXPECT_TRUE(truck.dotList.empty());
    const float burnt = truck.maxHp - truck.hp;
    // Three seconds of half-second ticks give 6, or 7 if one more falls on the edge. The effect's
    // damage of 5 does not show, since the truck loses one per hit.
    EXPECT_GE(burnt, 6);  // a tick every half second for three seconds, one each
    EXPECT_LE(burnt, 7);

    player->isCanDebuff = false;  // immune: fire holds still and costs nothing
    truck.OnGetDot(std::make_shared<PlayerDot>(5.0f, 0.5f, 2.0f, DotType::BURNING, false));
    Step(45 * 3);
    EXPECT_FLOAT_EQ(truck.maxHp - burnt, truck.hp);
    // A stopped truck's effects wait too.
    player->isCanDebuff = true;
    truck.DoStart(false);
    const size_t held = truck.dotList.size();
    // Three seconds is longer than the burn's whole two, so effects that still ran on a stopped
    // truck would have time to end.
    Step(45 * 3);
    EXPECT_EQ(held, truck.dotList.size());
}

TEST_F(PlayerContainerTest, AHelicopterHaltsAtAMarkedNodeAndAHitsShakeSetsItMovingAgain) {
    // For a helicopter 0.05 is not metres a second: the cannon test below expects more than a
    // metre in two seconds, where 0.05 m/s would give 0.1 m. Node 1 carries the Near mark, and the
    // last two nodes are left without one.
    SplinePath& route = Route({0, 20, 40, 60}, {0.05f, 0.05f, 0.05f, 0.05f}, true,
                              {static_cast<int>(DistanceType::Moving), static_cast<int>(DistanceType::Near)});
    auto& copter = Vehicle<HelicopterContainer>("Prefabs/ProcessObject/Copter", route);
    EXPECT_TRUE(copter.canStart);  // its first node is not marked
    for (int i = 0; i < 45 * 30 && copter.canStart; ++i) Step();
    EXPECT_FALSE(copter.canStart);
    EXPECT_EQ(1, copter.curNode);
    EXPECT_EQ(DistanceType::Near, copter.distanceType);
    const Vec3 halted = copter.Owner().Position();
    Step(45);
    EXPECT_EQ(halted, copter.Owner().Position());

    // The halt's distance type is cleared at once but the movement waits for the shake, so for a
    // while the state is Moving with canStart still false.
    copter.OnHurtStart1();
    EXPECT_EQ(DistanceType::Moving, copter.distanceType);
    EXPECT_FALSE(copter.canStart);  // not until the shake has ended
    Step(45 * 2);
    EXPECT_TRUE(copter.canStart);
    Step(45);
    EXPECT_GT(glm::distance(halted, copter.Owner().Position()), 0.1f);

    copter.OnHit(120, PlayerHurtType::Normal, Vec3(0), HurtEffect::NONE);
    EXPECT_FLOAT_EQ(copter.maxHp - 120, copter.hp);  // by the damage, unlike the truck

    // Shot down while shaking: the end of the shake does not set the wreck moving.
    copter.OnHurtStart2();
    copter.OnHit(copter.hp, PlayerHurtType::Normal, Vec3(0), HurtEffect::NONE);
    EXPECT_FALSE(copter.canStart);
    Step(45 * 2);
    EXPECT_FALSE(copter.canStart);
}

TEST_F(PlayerContainerTest, AHelicoptersBurnOverlayGoesWhenTheBurnsTimeIsUp) {
    FightingPage* page =
        UIManager::Instance()->ShowPage<FightingPage>(false, [](FightingPage& shown) { shown.GameStartShow(); });
    ASSERT_TRUE(page);
    player->uiInGame = page;
    SceneObject& fire = page->elementalHurtEffects.at(static_cast<size_t>(ElementalHurtEffectType::FireHurt))->Owner();
    SplinePath& route = Route({0, 20, 40, 60}, {0.05f, 0.05f, 0.05f, 0.05f}, true);
    auto& copter = Vehicle<HelicopterContainer>("Prefabs/ProcessObject/Copter", route);
    copter.OnGetDot(std::make_shared<PlayerDot>(0.0f, 0.5f, 1.0f, DotType::SLOW, false));
    EXPECT_FALSE(fire.ActiveSelf());  // only fire shows it
    copter.OnGetDot(std::make_shared<PlayerDot>(5.0f, 0.5f, 1.0f, DotType::BURNING, false));
    EXPECT_TRUE(fire.ActiveSelf());
    Step(45 * 2);
    EXPECT_FALSE(fire.ActiveSelf());
    EXPECT_FLOAT_EQ(copter.maxHp, copter.hp);  // the helicopter's effects do not tick
    // A later burn only renews the held one, and shows the overlay again for its own time.
    copter.OnGetDot(std::make_shared<PlayerDot>(5.0f, 0.5f, 2.0f, DotType::BURNING, false));
    // The first burn lasted one second, so an overlay still shown after one second and gone by
    // three follows the new two-second time.
    EXPECT_TRUE(fire.ActiveSelf());
    Step(45);
    EXPECT_TRUE(fire.ActiveSelf());
    Step(45 * 2);
    EXPECT_FALSE(fire.ActiveSelf());
}

TEST_F(PlayerContainerTest, AHelicopterThatIgnoresMarksFliesOn) {
    SplinePath& route = Route({0, 20, 40, 60}, {0.05f, 0.05f, 0.05f, 0.05f}, true,
                              {0, static_cast<int>(DistanceType::Far), static_cast<int>(DistanceType::Near)});
    SceneObject* made = Template::Instantiate("Prefabs/ProcessObject/Copter");
    auto& copter = *made->GetComponent<HelicopterContainer>();
    copter.ignorPointMoveType = true;
    copter.Init(&route);
    for (int i = 0; i < 45 * 15; ++i) Step();
    EXPECT_TRUE(copter.canStart);
    // Nodes 1 and 2 are both marked, so reaching node 2 with canStart still true shows that the
    // Far mark did not halt it.
    EXPECT_GE(copter.curNode, 2);
}

}  // namespace
}  // namespace mortwake

namespace mortwake {
namespace {

TEST_F(PlayerContainerTest, ACannonOnAHelicopterRidesItsDeckAndDrawsTheCrows) {
    SplinePath& route = Route({0, 20, 40, 60}, {0.05f, 0.05f, 0.05f, 0.05f}, true);
    auto& copter = Vehicle<HelicopterContainer>("Prefabs/ProcessObject/Copter", route);
    SceneObject* made = Template::Instantiate("Prefabs/Player/PlayerCannon");
    ASSERT_TRUE(made);
    auto* cannon = made->GetComponent<PlayerCannon>();
    // It boards from wherever its path put it, turned any way, and ends standing on the deck facing the way the
    // deck does: out of the open door.
    made->SetPose(Vec3(5, 0, 5), math::AngleAxis(70, math::kUp));
    SceneObject* deck = copter.playerRoot.TryGet();
    // Boarding replaces the pose just set: the cannon becomes a child of the deck, takes its
    // position and heading, and becomes the helicopter's wuYaAttackPos.
    cannon->SetContainer(deck);
    EXPECT_EQ(deck, made->Parent());
    EXPECT_EQ(made, copter.wuYaAttackPos.TryGet());
    EXPECT_LT(glm::distance(made->Position(), deck->Position()), 1e-4f);
    EXPECT_GT(glm::dot(made->Forward(), deck->Forward()), 0.999f);
    SceneObject* door = copter.Owner().FindDeep("Door");
    ASSERT_TRUE(door);
    // The offset to the door is not normalised, so 0.5 asks for a door more than half a metre out
    // in the direction the deck faces.
    EXPECT_GT(glm::dot(deck->Forward(), door->Position() - copter.Owner().Position()), 0.5f);
    const Vec3 before = made->Position();
    Step(45 * 2);
    EXPECT_GT(glm::distance(before, made->Position()), 1.0f);  // carried along

    // In the door the camera is the gunner's eye over the breech: aimed as far down or up as a stage lets it,
    // it stays close to the gun and under the rotor rather than looking down on the airframe from above.
    ASSERT_EQ(cannon->doorCameraAnchor.TryGet(), cannon->cameraAnchor.TryGet());
    SceneObject* rotor = copter.Owner().FindDeep("Rotor");
    ASSERT_TRUE(rotor);
    for (float pitch : {-5.0f, 45.0f, 85.0f}) {
        // Init sets the aim at once, so each pitch is measured without stepping a frame.
        cannon->Init(0, pitch);
        const Vec3 eye = cannon->cameraAnchor->Position();
        const Vec3 gun = cannon->verticalAxis->Position();
        EXPECT_LT(glm::distance(eye, gun), 0.8f) << pitch;
        EXPECT_LT(eye.y, rotor->Position().y - 0.5f) << pitch;
    }
}

TEST_F(PlayerContainerTest, ASplineAnimatorKeepsItsObjectRunningRoundALoop) {
    // The node speeds are zero, so the movement comes from realSpeed alone.
    SplinePath& route = Route({0, 15, 15, 0}, {0, 0, 0, 0}, true);
    SceneObject& car = world.CreateObject("Car");
    auto& runner = car.AddComponent<SplineAnimator>();
    runner.spline = &route;
    runner.realSpeed = 6;
    float travelled = 0;
    Vec3 last = car.Position();
    for (int i = 0; i < 45 * 10; ++i) {
        Step();
        // Distance is summed frame by frame because 60 m is more than one 46 m lap, and the
        // straight line from start to end would say nothing of the speed. Short chords cut the
        // curves slightly, which the 6 m tolerance covers.
        travelled += glm::distance(last, car.Position());
        last = car.Position();
        EXPECT_LT(glm::distance(route.Path().PositionAt(route.Path().ClosestParameter(car.Position())), car.Position()),
                  0.05f);
    }
    EXPECT_NEAR(60, travelled, 6);  // ten seconds at 6 m/s, round the loop and on
}

}  // namespace
}  // namespace mortwake
