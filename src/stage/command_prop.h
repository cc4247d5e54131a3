#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/trigger_listener.h"
#include "stage/prop.h"

namespace mortwake {

class Collider;
class ITask;

/// A hand-placed prop that the player takes or opens with the HUD's command button: it offers the button when the
/// player enters (or, when its body has colliders, once the player has stood 0.2 s in it) and hides it when the
/// player leaves. Only the player's own collider counts.
class CommandProp : public Prop, public TriggerListener {
public:
    static constexpr const char* kOpenKey = "OPEN";
    static constexpr const char* kHideKey = "Open";
    /// Seconds of game clock the player stands in a prop with a body before the button shows.
    static constexpr double kStayWait = 0.2;

    bool isShowBtn = false;

    void Init() override;
    virtual void OnEnter(Collider& other);
    virtual void OnProp(Collider& other);
    virtual void ShowCommandBtn() = 0;

protected:
    void OnWake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// The HUD's task view, fetched when it holds none; nullptr outside a battle.
    ITask* Task();
    void HideButton();
    static bool IsPlayer(const Collider& other);

    std::vector<Ref<Collider>> bodyColliders_;  ///< Of the body and its descendants.
    double enteredAt_ = 0;                      ///< Game clock of the entry or the last stay check.
    ITask* uiTask_ = nullptr;
};

}  // namespace mortwake
