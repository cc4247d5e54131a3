#include "stage/chest_prop.h"

#include "app/debug_darove.h"
#include "battle_ui/i_task.h"
#include "data/battle_kinds.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "stage/prop_manager.h"

namespace mortwake {

DESCRIBE(ChestProp, CommandProp,
         FIELDS(ChestID, ChestAnimator, AnimationName, AnimationDuration, BurstPoint, isNeedLock),
         METHODS(OpenCallback, StartUnlock));

namespace {
/// Seconds between the drops and the chest's closing of its volume.
constexpr float kAfterDrops = 0.5f;
}  // namespace

void ChestProp::ShowCommandBtn() {
    ITask* task = Task();
    if (!task) {
        OpenCallback();
        return;
    }
    isShowBtn = true;
    if (isNeedLock) {
        task->ShowCommandButton(true, kOpenKey, {this, &ChestProp::StartUnlock});
    } else {
        task->ShowCommandButton(true, kOpenKey, {this, &ChestProp::OpenCallback});
    }
}

void ChestProp::OpenCallback() {
    HideButton();
    OnActivate();
    StartRoutine(ShowOpenAnimation());
    isShowBtn = false;
}

void ChestProp::StartUnlock() {
    // TODO: the lock's camera plot and the three-digit lock pop-up, once they exist; until then the press opens it.
    OpenCallback();
}

void ChestProp::OnActivate() {
    state(GamePropState::ACTIVATE);
    timer = 0;
    uiTask_ = nullptr;
    Task();
}

Routine ChestProp::ShowOpenAnimation() {
    if (Animator* animator = ChestAnimator.TryGet(); animator && !AnimationName.empty()) animator->Play(AnimationName);
    co_await Seconds(AnimationDuration);
    if (!BurstPoint) {
        DebugDarove::LogError("宝箱未设置爆发点");
        BurstPoint = Owner();
    }
    if (PropManager* drops = PropManager::Instance())
        drops->ShowDropItems(*BurstPoint, StagePropTargetType::Box, ChestID);
    co_await Seconds(kAfterDrops);
    OnHide();
}

void ChestProp::OnHide() {
    state(GamePropState::NONE);
    if (BoxCollider* box = Owner().GetComponent<BoxCollider>()) box->SetEnabled(false);
}

}  // namespace mortwake
