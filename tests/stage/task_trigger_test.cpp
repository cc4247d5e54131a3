#include "stage/task_trigger.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "battle/damage_info.h"
#include "engine/scene/template.h"
#include "stage/trigger_evnt_rceiver.h"
#include "stage/trigger_evnt_sender.h"
#include "stage_bench.h"

namespace mortwake {
namespace {

using testing::StageBench;

/// Hears one message kind and counts it.
struct StageBenchEar : Component, IMessageHandler {
    std::vector<GameMessageType> heard;
    void HandleMessage(GameMessageType type) override { heard.push_back(type); }
};
DESCRIBE(StageBenchEar, Component);

class TaskTriggerBench : public StageBench {
protected:
    /// Arms `trigger` with callbacks that write "enter NAME", "stay NAME" and "exit NAME" ("enter -" for a hit).
    void Arm(TaskTrigger& trigger, TaskTriggerType type) {
        auto line = [this](const char* what) {
            return Action<Collider*>::Static([this, what](Collider* other) {
                heard.push_back(std::string(what) + " " + (other ? other->Owner().Name() : "-"));
            });
        };
        trigger.Init(line("enter"), line("stay"), line("exit"), type,
                     Action<>::Static([this] { heard.push_back("simulate"); }));
    }
    int Count(const std::string& line) const { return static_cast<int>(std::count(heard.begin(), heard.end(), line)); }

    std::vector<std::string> heard;
};

TEST_F(TaskTriggerBench, AnAreaReportsContactsOnlyWhileActiveAndItsTargetKindIgnoresThem) {
    TaskTrigger& area = Area("Gate", {0, 0, 0});
    Arm(area, TaskTriggerType::COLLIDER);
    EXPECT_EQ(TaskTrigger::kAreaLayer, area.Owner().Layer());
    EXPECT_EQ(ProcessState::Freezing, area.State);
    Walk({0, 0, 0});
    EXPECT_TRUE(heard.empty());  // armed with its volume off

    Walk({0, 0, -50});
    area.OnActivate();
    Walk({0, 0, 0});
    Walk({0, 0, -50});
    EXPECT_EQ(1, Count("enter Player"));
    EXPECT_GE(Count("stay Player"), 1);
    EXPECT_EQ(1, Count("exit Player"));

    // Paused it hears nothing; a resume works only from Pause.
    area.OnPause(true);
    EXPECT_EQ(ProcessState::Pause, area.State);
    heard.clear();
    Walk({0, 0, 0});
    EXPECT_TRUE(heard.empty());
    area.OnPause(false);
    EXPECT_EQ(ProcessState::Enable, area.State);
    area.OnComplete(false);
    area.OnPause(false);
    EXPECT_EQ(ProcessState::Completed, area.State);
    EXPECT_TRUE(area.Owner().ActiveSelf());  // kept in sight, volume off
    EXPECT_FALSE(area.Volume()->Enabled());
    area.OnComplete(true);
    EXPECT_FALSE(area.Owner().ActiveSelf());

    // As a target to shoot down, contacts never reach the task.
    TaskTrigger& crate = Area("Crate", {0, 0, 10});
    Arm(crate, TaskTriggerType::HITABLE);
    crate.OnActivate();
    heard.clear();
    Walk({0, 0, 10});
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(0, NewFaults());
}

TEST_F(TaskTriggerBench, ATargetLosesEnduranceToHitsWhileActiveAndForeseesTheDestroyingOne) {
    TaskTrigger& crate = Area("Crate", {0, 0, 10});
    crate.Endurance = 100;
    Arm(crate, TaskTriggerType::HITABLE);
    EXPECT_EQ(TaskTrigger::kTargetLayer, crate.Owner().Layer());  // where shots look for enemies
    DamageInfo hit;
    hit.damage = 60;
    crate.OnHit(hit);
    EXPECT_FLOAT_EQ(100, crate.GetEndurance());  // not yet active

    crate.OnActivate();
    crate.OnHit(hit);
    EXPECT_FLOAT_EQ(40, crate.GetEndurance());
    EXPECT_EQ(std::vector<std::string>{"enter -"}, heard);
    EXPECT_FALSE(crate.CanKill(39, crate));
    EXPECT_TRUE(crate.CanKill(40, crate));
    EXPECT_EQ(&crate.Owner(), crate.GetMissionObject());
    crate.OnSimulateComplete();
    EXPECT_EQ("simulate", heard.back());
    EXPECT_FLOAT_EQ(40, crate.GetEndurance());  // the preview changes nothing

    crate.OnPause(true);
    EXPECT_FALSE(crate.CanKill(40, crate));
    crate.OnHit(hit);
    EXPECT_FLOAT_EQ(40, crate.GetEndurance());

    // An area takes no hits.
    TaskTrigger& area = Area("Gate", {0, 0, 0});
    Arm(area, TaskTriggerType::COLLIDER);
    area.OnActivate();
    heard.clear();
    area.OnHit(hit);
    EXPECT_FALSE(area.CanKill(1000, area));
    EXPECT_TRUE(heard.empty());
}

TEST_F(TaskTriggerBench, TheReceiverBroadcastsTheSendersMessageOnceWhenSetToHide) {
    auto& ear = world.CreateObject("Ear").AddComponent<StageBenchEar>();
    GlobalMessage::Instance()->RegisterMessageHandler(ear);
    SceneObject& hands = player->AddChild("Receiver");
    hands.AddComponent<SphereCollider>().isTrigger = true;
    auto& receiver = hands.AddComponent<TriggerEvntRceiver>();
    receiver.hideAfterTrigger = true;
    for (int i = 0; i < 2; ++i) {
        SceneObject& sign = world.CreateObject("Sign" + std::to_string(i));
        sign.SetPosition({0, 0, 10.0f * (i + 1)});
        sign.AddComponent<BoxCollider>().isTrigger = true;
        sign.AddComponent<TriggerEvntSender>().tag = GameMessageType::Container_Start;
    }
    SceneObject& plain = world.CreateObject("Plain");
    plain.SetPosition({0, 0, 30});
    plain.AddComponent<BoxCollider>().isTrigger = true;

    Walk({0, 0, 30});  // no sender: ignored, the receiver stays on
    EXPECT_TRUE(ear.heard.empty());
    Walk({0, 0, 10});
    Walk({0, 0, -50});
    Walk({0, 0, 20});
    EXPECT_EQ(std::vector<GameMessageType>{GameMessageType::Container_Start}, ear.heard);
    EXPECT_TRUE(player->GetComponent<SphereCollider>()->Enabled());  // only the receiver's own volume went off
}

TEST_F(TaskTriggerBench, TheStreetsVolumesTellOnlyTheBossesReceiverWhereThePlayerStands) {
    auto& ear = world.CreateObject("Ear").AddComponent<StageBenchEar>();
    GlobalMessage::Instance()->RegisterMessageHandler(ear);
    // As the roles carry it: a volume on a layer of its own, switched on by a boss.
    SceneObject& hands = player->AddChild("EventReceiver");
    hands.SetLayer(19);
    hands.AddComponent<BoxCollider>().isTrigger = true;
    hands.AddComponent<TriggerEvntRceiver>();
    // As a level record places them: 1 m boxes stretched across the street and along it.
    struct Stretch {
        const char* path;
        float middle, length;
    };
    for (const Stretch& volume : {Stretch{"Prefabs/ProcessObject/Volume_Behind", 14, 28},
                                  Stretch{"Prefabs/ProcessObject/Volume_Front", 36, 16}}) {
        std::vector<std::string> errors;
        SceneObject* made = Template::Instantiate(volume.path, nullptr, &errors);
        ASSERT_TRUE(made) << volume.path;
        made->SetPosition({0, 0, volume.middle});
        made->SetLocalScale({14, 1, volume.length});
    }

    Walk({0, 0, 36});
    Walk({0, 0, 14});
    Walk({0, 0, 20});  // still behind: nothing new
    Walk({0, 0, 40});
    EXPECT_EQ((std::vector<GameMessageType>{GameMessageType::Player_InFront, GameMessageType::Player_InBehind,
                                            GameMessageType::Player_InFront}),
              ear.heard);
    hands.SetActive(false);
    Walk({0, 0, 10});  // the player's own body meets the volume, but tells nobody
    EXPECT_EQ(3u, ear.heard.size());
}

TEST_F(TaskTriggerBench, TheTwinsArriveOnceWhenTheBreakerTheyDragComesIntoTheGatesVolume) {
    auto& ear = world.CreateObject("Ear").AddComponent<StageBenchEar>();
    GlobalMessage::Instance()->RegisterMessageHandler(ear);
    std::vector<std::string> errors;
    // As 4-10's level record places it: the gate's end of the street, 8 m of it.
    SceneObject* gate = Template::Instantiate("Prefabs/ProcessObject/Volume_BossArrive", nullptr, &errors);
    ASSERT_TRUE(gate) << (errors.empty() ? "" : errors.front());
    gate->SetPosition({0, 0, 4});
    gate->SetLocalScale({14, 1, 8});
    SceneObject* breaker = Template::Instantiate("Prefabs/ProcessObject/NavMeshBreaker", nullptr, &errors);
    ASSERT_TRUE(breaker) << (errors.empty() ? "" : errors.front());
    breaker->SetPosition({0, 0, 30});
    Step(2);

    Walk({0, 0, 4});  // the player at the gate is not the twins
    Walk({0, 0, 20});
    EXPECT_TRUE(ear.heard.empty());
    breaker->SetPosition({0, 0, 6});
    Step(2);
    breaker->SetPosition({0, 0, 30});
    Step(2);
    breaker->SetPosition({0, 0, 2});
    Step(2);
    EXPECT_EQ(std::vector<GameMessageType>{GameMessageType::BossArrivePosition}, ear.heard);
}

}  // namespace
}  // namespace mortwake
