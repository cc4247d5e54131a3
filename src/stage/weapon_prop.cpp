/*
 * Offers a pick-up through the command button. Entering its volume decides whether the lesson
 * applies, and pressing the button runs OpenCallBack, which hides the button, reports the content
 * to the task and switches the object off. While the lesson applies, OnFrame keeps the player on
 * the spot.
 */
#include "stage/weapon_prop.h"

#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle_ui/i_task.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(WeaponProp, CommandProp, FIELDS(weaponId, dropType, weaponAnimator, AnimationName, AnimationDuration),
         METHODS(OpenCallBack));

namespace {
constexpr float kAfterOpening = 0.5f;
}  // namespace

void WeaponProp::OnWake() {
    CommandProp::OnWake();
    isTeach = false;
}

void WeaponProp::OnEnter(Collider& other) {
    const Preferences* store = Preferences::Current();
    // Judged anew at each entry, and a missing store counts as no presses: 0 or 1 stored presses
    // give the lesson, 2 end it.
    isTeach = (store ? store->GetInt(kTeachKey, 0) : 0) < kTeachPresses;
    CommandProp::OnEnter(other);
}

void WeaponProp::ShowCommandBtn() {
    ITask* task = Task();
    if (!task) return;
    isShowBtn = true;
    task->ShowCommandButton(true, kOpenKey, {this, &WeaponProp::OpenCallBack});
}

void WeaponProp::OpenCallBack() {
    HideButton();
    OnActivate();
    if (ITask* task = Task()) task->ShowPickUp(dropType, weaponId);
    OnHide();
    isShowBtn = false;
}

void WeaponProp::OnActivate() {
    state(GamePropState::ACTIVATE);
    timer = 0;
    uiTask_ = nullptr;
    Task();
}

void WeaponProp::OnHide() {
    state(GamePropState::NONE);
    if (BoxCollider* box = Owner().GetComponent<BoxCollider>()) box->SetEnabled(false);
    Owner().SetActive(false);
}

void WeaponProp::OnFrame() {
    // Hiding the prop also releases the player, even though isTeach stays set.
    if (!isTeach || !Owner().ActiveInHierarchy()) return;
    GameScene* scene = GameScene::Self();
    if (Player* player = scene ? scene->player.TryGet() : nullptr) player->Owner().SetPosition(Owner().Position());
}

Routine WeaponProp::ShowOpenAnimation() {
    if (Animator* animator = weaponAnimator.TryGet(); animator && !AnimationName.empty()) animator->Play(AnimationName);
    co_await Seconds(AnimationDuration);
    // Added to the animation's own time: an AnimationDuration of 1.5 hides the prop after 2
    // seconds. The wait is the same when there is no animator to play.
    co_await Seconds(kAfterOpening);
    OnHide();
}

}  // namespace mortwake
