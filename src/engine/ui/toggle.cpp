/*
 * Holds an on-off value, shows its mark and keeps the toggles of a group exclusive. Clicks and
 * both setters end in Apply, which stores the value before it tells the group. The group then
 * switches the others off through their own SetIsOn, so their listeners run before those of the
 * toggle that caused it.
 */
#include "engine/ui/toggle.h"

#include "engine/core/describe.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"

namespace mortwake {

DESCRIBE(Toggle, Selectable, FIELDS(onValueChanged, checkmark, group, isOn), METHODS(SetIsOn, SetIsOnWithoutNotify));
DESCRIBE(ToggleGroup, Component, FIELDS(allowSwitchOff));

void Toggle::SetIsOn(bool on) {
    Apply(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Apply(on, false);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* joined = group.TryGet()) {
        joined->Add(*this);
        // Of several toggles that start on, the last one enabled stays on, since each turns off
        // those that joined before it.
        if (isOn) joined->TurnedOn(*this);
    }
    if (Graphic* mark = checkmark.TryGet()) mark->Owner().SetActive(isOn);
}

void Toggle::OnFrame() {
    Selectable::OnFrame();
    // The checkmark may have been bound after the toggle was enabled.
    if (Graphic* mark = checkmark.TryGet(); mark && mark->Owner().ActiveSelf() != isOn) mark->Owner().SetActive(isOn);
}

void Toggle::Apply(bool on, bool notify) {
    ToggleGroup* joined = group.TryGet();
    // Clicking the lit tab of a group without allowSwitchOff ends here, with value, mark and
    // listeners untouched.
    if (!on && isOn && joined && !joined->MayTurnOff(*this)) return;
    if (on == isOn) return;
    isOn = on;
    if (Graphic* mark = checkmark.TryGet()) mark->Owner().SetActive(on);
    if (on && joined) joined->TurnedOn(*this);
    if (notify) onValueChanged.Invoke(on);
}

Toggle* ToggleGroup::Active() const {
    for (const Ref<Toggle>& toggle : toggles_) {
        if (Toggle* live = toggle.TryGet(); live && live->IsOn()) return live;
    }
    return nullptr;
}

void ToggleGroup::Add(Toggle& toggle) {
    const Ref<Toggle> ref(&toggle);
    // Both OnEnable and TurnedOn add the toggle, so a repeat must leave one entry.
    if (std::find(toggles_.begin(), toggles_.end(), ref) == toggles_.end()) toggles_.push_back(ref);
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
    Add(toggle);
    for (const Ref<Toggle>& other : toggles_) {
        Toggle* live = other.TryGet();
        if (!live || live == &toggle || !live->IsOn()) continue;
        // Not through SetIsOn: that would ask this group whether it may turn off.
        live->group.Reset();
        // This tells the other toggle's listeners even when the new one was set through
        // SetIsOnWithoutNotify.
        live->SetIsOn(false);
        live->group = Ref<ToggleGroup>(this);
    }
}

bool ToggleGroup::MayTurnOff(const Toggle& toggle) const {
    if (allowSwitchOff) return true;
    return Active() != &toggle;
}

}  // namespace mortwake
