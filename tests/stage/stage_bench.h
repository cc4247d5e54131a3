#pragma once
// A stage without a level: the message bus, a player that can walk into areas, enemy parts, task triggers and the
// stage's process built from a record.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/global_message.h"
#include "battle_ui/i_task.h"
#include "enemies/base_enemy.h"
#include "enemies/enemy_collider.h"
#include "enemies/spawn/enemy_spawn_base.h"
#include "engine/core/fault.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "stage/process.h"
#include "stage/switch_able_object.h"
#include "stage/task_trigger.h"

namespace mortwake::testing {

/// An enemy that only counts how it was removed; recycled, it is out of play while its body and parts linger.
class StageBenchEnemy : public BaseEnemy {
public:
    int recycled = 0;
    void DoRecycle() override {
        ++recycled;
        SetEnabled(false);
    }
};

/// The battle page's task view as the tasks drive it: what it was last told, and how often tasks switched.
class StageBenchView : public Component, public ITask {
public:
    std::string description, format;
    int current = 0, target = 0;
    bool countdownShown = false;
    float countdown = 0;
    bool sliderShown = false;
    float slider = 0;
    size_t targetPoints = 0;
    bool commandShown = false;
    std::string commandKey;
    Action<> command;
    bool operationShown = false;
    float operation = 0;
    int switches = 0;  ///< One per completed task.
    std::vector<int> nodesCompleted;

    void ShowTaskDescription(std::string_view key, std::string_view with) override {
        description = key;
        format = with;
    }
    void RefreshTaskInfo(TaskType, int now, int goal) override {
        current = now;
        target = goal;
    }
    void SetCountdown(bool show, float seconds) override {
        countdownShown = show;
        countdown = seconds;
    }
    void ShowCommandButton(bool on, std::string_view key, Action<> callback) override {
        commandShown = on;
        commandKey = key;
        if (on) command = std::move(callback);
    }
    /// Presses the command button as a player would, once it shows.
    bool PressCommand() {
        if (!commandShown || !command) return false;
        Action<> press = command;
        press();
        return true;
    }
    void ShowTaskSlider(bool show, float value) override {
        sliderShown = show;
        slider = value;
    }
    void ShowOperationSlider(bool show, float value) override {
        operationShown = show;
        operation = value;
    }
    void ShowPickUp(DropType, int) override {}
    void RefreshTargetPoints(TaskType, const std::vector<Ref<SceneObject>>& points) override {
        targetPoints = points.size();
    }
    void ShowNpcHp(SceneNPC*, bool, bool) override {}
    void SwitchTaskEffect() override { ++switches; }
    void OnProcessNodeComplete(int index) override { nodesCompleted.push_back(index); }
};

/// A spawn point that counts what tasks ask of it; tests empty it by hand.
class StageBenchSpawn : public EnemySpawnBase {
public:
    int spawned = 0, triggered = 0, activated = 0, stopped = 0;
    void DoSpawn() override { ++spawned; }
    void DoTrigger() override { ++triggered; }
    void DoActive() override { ++activated; }
    void DoStop() override { ++stopped; }
};

/// A level object that plots switch, counting each way.
class StageBenchSwitch : public SwitchAbleObject {
public:
    int enabled = 0, disabled = 0;
    void DoEnable() override { ++enabled; }
    void DoDisable() override { ++disabled; }
};

/// A task record of that kind at the origin.
inline std::shared_ptr<TaskData> MakeTask(TaskType type) {
    auto task = std::make_shared<TaskData>();
    task->Type = type;
    return task;
}

class StageBench : public ::testing::Test {
protected:
    void SetUp() override {
        Time::SetScale(1);
        faults_ = fault::Count();
        GlobalMessage::Instance();
        player = &world.CreateObject("Player");
        player->SetTag("Player");
        player->SetLayer(8);
        player->SetPosition({0, 0, -50});
        player->AddComponent<RigidBody>().isKinematic = true;
        player->AddComponent<SphereCollider>().radius = 0.4f;
        view = &world.CreateObject("FightingPage").AddComponent<StageBenchView>();
        Process::gameOver = [this](bool success, bool canRelive) { ends.push_back({success, canRelive}); };
    }
    void TearDown() override { Process::gameOver = nullptr; }

    /// A box area of `size` metres at `at`, as level objects place them.
    TaskTrigger& Area(const std::string& name, const Vec3& at, const Vec3& size = Vec3(4)) {
        SceneObject& object = world.CreateObject(name);
        object.SetPosition(at);
        object.AddComponent<BoxCollider>().size = size;
        return object.AddComponent<TaskTrigger>();
    }

    /// An enemy with `parts` hit parts on the enemy layer at `at`.
    StageBenchEnemy& Enemy(const Vec3& at, int parts = 1) {
        SceneObject& body = world.CreateObject("Enemy");
        body.SetPosition(at);
        auto& enemy = body.AddComponent<StageBenchEnemy>();
        body.AddComponent<RigidBody>().isKinematic = true;
        for (int i = 0; i < parts; ++i) {
            SceneObject& part = body.AddChild("Part" + std::to_string(i));
            part.SetLayer(9);
            part.SetLocalPosition({0, 0.5f * i, 0});
            part.AddComponent<SphereCollider>().radius = 0.3f;
            part.AddComponent<EnemyCollider>().Init(enemy);
        }
        return enemy;
    }

    /// Builds the process from `asset` and starts it, as the level builder and the battle's start do; the battle
    /// page then shows the current task on `view`.
    Process& Run(const ProcessAsset& asset) {
        process = &world.CreateObject("Process").AddComponent<Process>();
        process->Create(asset);
        process->Activate();
        if (Task* task = process->GetCurrentTask()) task->InitView(view);
        return *process;
    }
    StageBenchSpawn& Spawn(const std::string& name) { return world.CreateObject(name).AddComponent<StageBenchSpawn>(); }

    void Step(int frames = 1, float seconds = 0.05f) {
        for (int i = 0; i < frames; ++i) world.Step(seconds);
    }
    /// Steps until `seconds` of real time have passed.
    void StepFor(float seconds) { Step(static_cast<int>(seconds / 0.05f + 0.5f)); }
    void Walk(const Vec3& to) {
        player->SetPosition(to);
        Step(2);
    }
    void Broadcast(GameMessageType type) { GlobalMessage::Instance()->SendGlobalMessage(type); }
    int NewFaults() const { return fault::Count() - faults_; }

    World world;
    SceneObject* player = nullptr;
    StageBenchView* view = nullptr;
    /// What the process told the battle page, in order: success, and whether a revive is offered.
    std::vector<std::pair<bool, bool>> ends;
    Process* process = nullptr;

private:
    int faults_ = 0;
};

}  // namespace mortwake::testing
