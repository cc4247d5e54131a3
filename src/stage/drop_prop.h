#pragma once

#include "battle/drop_type.h"
#include "engine/core/ref.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/routine.h"
#include "stage/prop.h"

namespace mortwake {

class RigidBody;

/// How a pick-up comes into the scene: laid down (collectable at once), thrown out of a dying enemy, or thrown out
/// of a chest or pot.
enum class DropMode { PLACED = 0, MONSTER = 1, CHEST = 2 };

/// A pick-up: thrown out with a small impulse, it waits, becomes collectable if the player can walk to it (else it
/// is collected at once) and hands its item to the battle page when the player touches it.
class DropProp : public Prop, public TriggerListener {
public:
    DropType Type = DropType::NONE;  ///< The kind its template name says.
    float Delay = 0;                 ///< Seconds of game time between the throw and the reach test.
    bool IsRandomRotation = true;
    float Force = 0;  ///< Scale of the throw impulse.

    int item() const { return item_; }
    DropMode Mode() const { return mode_; }

    /// Stores the item and the way in before the object is enabled.
    void Preset(int id, DropMode mode);
    void Init() override;
    void OnActivate() override;
    void OnHide() override;

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

private:
    Routine activate();
    void onPickUp();
    void Throw(bool inOwnAxes);
    void TryCollect(const Collider& other);

    Ref<RigidBody> body_;
    int item_ = 0;
    DropMode mode_ = DropMode::PLACED;
};

}  // namespace mortwake
