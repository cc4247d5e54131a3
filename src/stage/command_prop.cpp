/*
 * Decides when a prop offers its command button and when it takes it back. A prop without body
 * colliders offers it on entry; one with them waits until a stay event finds that kStayWait has
 * passed. Entry, stay and exit act just while the state is DORMANT, so a subclass ends the offers
 * by changing the state.
 */
#include "stage/command_prop.h"

#include <functional>

#include "app/scene_constants.h"
#include "app/ui_manager.h"
#include "battle_ui/i_task.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(CommandProp, Prop);

void CommandProp::OnWake() {
    bodyColliders_.clear();
    SceneObject* body = PropObject.TryGet();
    if (!body) return;
    // A named std::function lets the lambda call itself for the children, at any depth.
    std::function<void(SceneObject&)> collect = [&](SceneObject& object) {
        if (Collider* collider = object.GetComponent<Collider>()) bodyColliders_.emplace_back(collider);
        for (const auto& child : object.Children()) collect(*child);
    };
    collect(*body);
}

void CommandProp::Init() {
    state(GamePropState::DORMANT);
    isShowBtn = false;
}

bool CommandProp::IsPlayer(const Collider& other) {
    const SceneObject& object = other.Owner();
    return object.Layer() == PhysicsLayer::PLAYER && object.Tag() == "Player";
}

ITask* CommandProp::Task() {
    if (!uiTask_) {
        if (UIManager* pages = UIManager::Instance()) uiTask_ = pages->GetFightingTask();
    }
    return uiTask_;
}

void CommandProp::HideButton() {
    // Uses the cached view without fetching one: if none was fetched, this prop has shown no
    // button through it.
    if (uiTask_) uiTask_->ShowCommandButton(false, kHideKey, {});
}

void CommandProp::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) OnEnter(other);
}

void CommandProp::OnTriggerStay(Collider& other) {
    if (IsPlayer(other)) OnProp(other);
}

void CommandProp::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other) || state() != GamePropState::DORMANT) return;
    isShowBtn = false;
    HideButton();
}

void CommandProp::OnEnter(Collider& other) {
    (void)other;
    if (state() != GamePropState::DORMANT) return;
    enteredAt_ = Time::Now();
    if (bodyColliders_.empty()) ShowCommandBtn();
}

void CommandProp::OnProp(Collider& other) {
    (void)other;
    if (bodyColliders_.empty() || state() != GamePropState::DORMANT || isShowBtn) return;
    // Entered at 10.0, a stay event at 10.1 is too early and one at 10.25 shows the button.
    if (Time::Now() - enteredAt_ < kStayWait) return;
    // Restarting the wait spaces out retries if ShowCommandBtn leaves isShowBtn false.
    enteredAt_ = Time::Now();
    ShowCommandBtn();
}

}  // namespace mortwake
