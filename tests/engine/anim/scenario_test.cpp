// One character's errand through every layer: it paths round a wall, climbs a link, lands a blow through an
// animation event, and its victim falls as a ragdoll.

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/animator_graph_reader.h"
#include "engine/core/fault.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_link.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

/// Falls as a ragdoll when struck: its animator lets go of the bones and the bodies take over.
class Victim : public Component {
public:
    std::vector<RigidBody*> bodies;
    bool fallen = false;

    void Fall() {
        fallen = true;
        if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(false);
        for (RigidBody* body : bodies) body->isKinematic = false;
    }
};

/// The character's game code: it walks where it is sent, climbs at links, and strikes when it arrives. When each
/// of these ends is up to the animation: the climb's exit and the blow's event.
class Brawler : public Component {
public:
    Ref<Victim> target;
    int blows = 0;
    bool climbed = false;

    void Strike() {
        ++blows;
        if (target) target->Fall();
    }
    void ClimbEnded() {
        NavAgent* agent = GetComponent<NavAgent>();
        Owner().SetPosition(agent->CurrentLink().endNodePosition);
        agent->CompleteLink();
        climbed = true;
    }

private:
    void OnFrame() override {
        NavAgent* agent = GetComponent<NavAgent>();
        Animator* animator = GetComponent<Animator>();
        if (agent->OnLink() && animator->CurrentStateName() == "Walk") animator->SetTrigger("Climb");
        if (climbed && !attacked_ && agent->RemainingDistance() < 0.05f) {
            attacked_ = true;
            animator->CrossFade("Attack", 0.1f);
        }
    }
    bool attacked_ = false;
};

/// Ends the climb when the climbing state ends, however it ends.
class ClimbBehaviour : public StateBehaviour {
public:
    void OnExit(AnimatorPlayer& player, const AnimatorStateInfo&) override {
        static_cast<Animator&>(player).GetComponent<Brawler>()->ClimbEnded();
    }
};

}  // namespace

DESCRIBE(Brawler, Component, METHODS(Strike));
DESCRIBE(ClimbBehaviour, StateBehaviour);

namespace {

constexpr float kFrame = 1.0f / 30;

std::shared_ptr<const AnimationClip> Clip(std::string_view, std::string_view name) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::string(name);
    ClipChannel channel;
    channel.target = name == "Sway" ? "Torso" : "Spine";
    channel.property = ClipChannel::Property::Rotation;
    Quat lean = math::AngleAxis(name == "Attack" ? 40.0f : 10.0f, math::kRight);
    channel.times = {0, name == "Climb" ? 0.8f : 0.6f};
    channel.values = {0, 0, 0, 1, lean.x, lean.y, lean.z, lean.w};
    if (name == "Sway") {
        channel.property = ClipChannel::Property::Position;
        channel.values = {0, 1, 0, 0, 1.02f, 0};
    }
    clip->AddChannel(channel);
    return clip;
}

std::shared_ptr<AnimatorGraph> Read(std::string_view path, std::string_view text) {
    AnimatorGraphReader reader(Clip, nullptr);
    auto graph = reader.Read(path, text);
    EXPECT_TRUE(graph) << testing::PrintToString(reader.Errors());
    return graph;
}

class ScenarioTest : public testing::Test {
protected:
    ScenarioTest() { fault::Reset(); }
    ~ScenarioTest() override { EXPECT_EQ(0, fault::Count()); }

    SceneObject& AddBox(SceneObject& parent, const std::string& name, Vec3 position, Vec3 size) {
        SceneObject& object = parent.AddChild(name);
        object.SetPosition(position);
        object.AddComponent<BoxCollider>().size = size;
        return object;
    }

    World world;
};

TEST_F(ScenarioTest, CharacterPathsRoundAWallClimbsALinkStrikesThroughAnEventAndTheVictimFalls) {
    // A yard with a wall across it and a roof beyond, reached by a climb.
    SceneObject& level = world.CreateObject("Level");
    level.AddComponent<NavSurface>();
    AddBox(level, "Floor", {0, -0.1f, 0}, {20, 0.2f, 20});
    AddBox(level, "Wall", {0, 1, 0}, {12, 2, 0.4f});
    AddBox(level, "Roof", {16, 0.75f, 0}, {6, 1.5f, 20});
    SceneObject& foot = world.CreateObject("ClimbFoot");
    foot.SetPosition({9.6f, 0, 5});
    SceneObject& top = world.CreateObject("ClimbTop");
    top.SetPosition({13.4f, 1.5f, 5});
    NavLink& climb = world.CreateObject("Climb").AddComponent<NavLink>();
    climb.start = foot;
    climb.end = top;
    climb.area = 3;
    world.Step(kFrame);

    // The victim: a torso and an arm held by a shoulder, posed by its own animator until it is struck.
    SceneObject& enemy = world.CreateObject("Enemy");
    enemy.SetPosition({16, 1.5f, 6});
    SceneObject& torso = AddBox(enemy, "Torso", {16, 2.5f, 6}, {0.4f, 0.6f, 0.2f});
    RigidBody& torsoBody = torso.AddComponent<RigidBody>();
    torsoBody.isKinematic = true;
    SceneObject& arm = torso.AddChild("Arm");
    arm.SetPosition({16.5f, 2.7f, 6});
    CapsuleCollider& armShape = arm.AddComponent<CapsuleCollider>();
    armShape.radius = 0.08f;
    armShape.height = 0.6f;
    armShape.direction = 0;
    RigidBody& armBody = arm.AddComponent<RigidBody>();
    armBody.isKinematic = true;
    Joint& shoulder = arm.AddComponent<Joint>();
    shoulder.connectedBody = torsoBody;
    shoulder.anchor = {-0.3f, 0, 0};
    Victim& victim = enemy.AddComponent<Victim>();
    victim.bodies = {&torsoBody, &armBody};
    enemy.AddComponent<Animator>().SetGraph(
        Read("Animators/Enemy", R"({"layers": [{"name": "BaseLayer", "states": {"Sway": {"loop": true}}}]})"));

    // The character, whose graph says how long a climb and a blow take.
    SceneObject& character = world.CreateObject("Character");
    character.SetPosition({0, 0, -5});
    character.AddChild("Hips").AddChild("Spine");
    NavAgent& agent = character.AddComponent<NavAgent>();
    Brawler& brawler = character.AddComponent<Brawler>();
    brawler.target = victim;
    Animator& animator = character.AddComponent<Animator>();
    animator.SetGraph(Read("Animators/Brawler", R"({
        "parameters": {"Climb": "trigger"},
        "clips": {"Attack": {"events": [{"time": 0.5, "method": "Strike"}]}},
        "layers": [{"name": "BaseLayer", "states": {
            "Walk": {"loop": true, "transitions": [{"to": "Climb", "when": ["Climb"], "duration": 0.1}]},
            "Climb": {"behaviours": ["ClimbBehaviour"], "transitions": [{"to": "Walk", "exitTime": 1, "duration": 0}]},
            "Attack": {}}}]})"));
    ASSERT_TRUE(agent.SetDestination({16, 1.5f, 5}));

    int frames = 0;
    while (!agent.OnLink() && frames++ < 400) world.Step(kFrame);
    ASSERT_TRUE(agent.OnLink()) << "the path round the wall reaches the climb";
    EXPECT_GT(character.Position().x, 6);  // it went round the wall's end, which is at x 6
    while (!brawler.climbed && frames++ < 800) world.Step(kFrame);
    ASSERT_TRUE(brawler.climbed) << "the end of the climbing state completes the link";
    EXPECT_NEAR(1.5f, character.Position().y, 0.2f);  // on the roof, within the surface's tolerance
    EXPECT_EQ(0, brawler.blows);

    while (!victim.fallen && frames++ < 1200) world.Step(kFrame);
    ASSERT_TRUE(victim.fallen) << "the blow lands through the attack clip's event";
    EXPECT_EQ(1, brawler.blows);
    EXPECT_EQ("Attack", animator.CurrentStateName());
    EXPECT_NEAR(0, glm::length(character.Position() - Vec3(16, 1.5f, 5)), 0.3f);

    const float standing = torso.Position().y;
    for (int i = 0; i < 90; ++i) world.Step(kFrame);
    EXPECT_LT(torso.Position().y, standing - 0.5f) << "the ragdoll falls onto the roof";
    EXPECT_GT(torso.Position().y, 1.4f);
    EXPECT_EQ(1, brawler.blows);
}

}  // namespace
}  // namespace mortwake
