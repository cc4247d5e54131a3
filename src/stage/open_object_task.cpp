/*
 * Opens targets by a timed hold inside their triggers. A target without child colliders offers the
 * button on entry, while one with them offers it from OnTargetStay, after a look test. The press
 * sets inAction, and from then on OnTargetStay fills timer up to OpenTime and finishes the target.
 */
#include "stage/open_object_task.h"

#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle/player_ray_caster.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "stage/task_trigger.h"

namespace mortwake {

DESCRIBE(OpenObjectTask, TriggerTargetTask, FIELDS(OpenTime, rayTimer));

namespace {

void CollectParts(SceneObject& object, std::vector<Ref<Collider>>& found) {
    for (const auto& child : object.Children()) {
        if (Collider* part = child->GetComponent<Collider>()) found.emplace_back(part);
        CollectParts(*child, found);
    }
}

float GameNow() {
    return static_cast<float>(Time::Now());
}

}  // namespace

void OpenObjectTask::Init(Callback callback) {
    ObjectTask::Init(std::move(callback));
    timer = 0;
    inAction = false;
    BindEach(TargetObjects, true);
    // One list per target, empty for a missing one, so the indices handed to BindEach's handlers
    // are valid here too.
    bodyColliders_.assign(TargetObjects.size(), {});
    for (size_t i = 0; i < TargetObjects.size(); ++i) {
        if (TaskTrigger* target = TargetObjects[i].TryGet()) CollectParts(target->Owner(), bodyColliders_[i]);
    }
}

void OpenObjectTask::OnTargetEnter(Collider* other, int index) {
    if (!IsPlayer(other) || State != ProcessState::Enable) return;
    if (bodyColliders_.at(index).empty()) {
        timer = 0;
        ShowCommandButton(true, "OPEN", {this, &OpenObjectTask::OnCommandCallback});
    } else {
        // Stamping the entry puts off the first look test: after an entry at 10.0 it comes at
        // about 10.2.
        rayTimer = GameNow();
    }
}

void OpenObjectTask::OnCommandCallback() {
    inAction = true;
    HideCommandButton();
}

bool OpenObjectTask::LooksAt(int index) const {
    GameScene* scene = GameScene::Self();
    Player* player = scene ? scene->player.TryGet() : nullptr;
    PlayerRayCaster* caster = player ? player->raycaster.TryGet() : nullptr;
    if (!caster) return false;
    std::vector<Collider*> parts;
    for (const Ref<Collider>& part : bodyColliders_.at(index)) {
        if (part) parts.push_back(part.TryGet());
    }
    return caster->DoCheckColliderAble(parts);
}

void OpenObjectTask::OnTargetStay(Collider* other, int index) {
    if (!IsPlayer(other)) return;
    // This branch returns before the look test, so a hold under way goes on even if the camera
    // turns away.
    if (inAction) {
        timer += Time::Delta();
        // An OpenTime of 0 shows a full bar and finishes in the same step; with 2 seconds, a timer
        // of 0.5 shows 0.25.
        ShowOperationSlider(true, OpenTime > 0 ? timer / OpenTime : 1);
        if (timer < OpenTime) return;
        // Both are reset before the target is finished, so the next one needs a press of its own.
        inAction = false;
        timer = 0;
        if (TaskTrigger* target = TargetObjects.at(index).TryGet()) FinishTarget(*target, false, true);
        return;
    }
    if (bodyColliders_.at(index).empty()) return;
    const float now = GameNow();
    if (now - rayTimer < kLookInterval) return;
    rayTimer = now;
    if (LooksAt(index)) {
        ShowCommandButton(true, "OPEN", {this, &OpenObjectTask::OnCommandCallback});
    } else {
        HideCommandButton();
    }
}

void OpenObjectTask::OnTargetExit(Collider* other, int) {
    if (!IsPlayer(other)) return;
    // The timer stays: a target with parts goes on where the player left it.
    inAction = false;
    ShowOperationSlider(false, 0);
    HideCommandButton();
}

// inAction is left alone, so a hold under way carries on from zero.
void OpenObjectTask::OnInterrupt() {
    timer = 0;
}

}  // namespace mortwake
