#pragma once

#include "battle_ui/teach_page.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"

namespace mortwake {

/// An unseen volume of a stage (one box or several on its object) that asks the battle page for a lesson the first
/// time the player walks into it.
class TeachTrigger : public Component, public TriggerListener {
public:
    static constexpr int kLayer = 31;  ///< Meets the player's layer alone.

    GameTeachType teachType = GameTeachType::NONE;

protected:
    void OnWake() override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool spent_ = false;
};

}  // namespace mortwake
