#pragma once
// On-off widgets, alone or in groups such as a row of tabs.

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/ui/selectable.h"

namespace mortwake {

class Graphic;
class ToggleGroup;

/// A switch that flips when tapped. `checkmark` is shown only while it is on. Changes are told to onValueChanged
/// only when the value really changes.
class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;
    Ref<Graphic> checkmark;
    /// In a group, turning this on turns the others off.
    Ref<ToggleGroup> group;
    /// Data for templates and copies; code calls SetIsOn, which tells.
    bool isOn = false;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);
    /// Sets the value without telling anyone, as restoring a saved state does.
    void SetIsOnWithoutNotify(bool on);

    unsigned Wants() const override { return Selectable::Wants() | pointer::kClick; }
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void Apply(bool on, bool notify);
};

/// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    /// The toggle that is on, or nullptr.
    Toggle* Active() const;
    /// Called by a toggle as it turns on: the others turn off.
    void TurnedOn(Toggle& toggle);
    /// Whether `toggle` may turn off now.
    bool MayTurnOff(const Toggle& toggle) const;
    void Add(Toggle& toggle);

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace mortwake
