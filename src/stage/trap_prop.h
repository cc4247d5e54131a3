#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/routine.h"
#include "stage/prop.h"

namespace mortwake {

class Animator;
class HitableObject;

/// What a trap does to the player when it goes off.
enum class TrapType { NONE = 0, DAMAGE = 1, BIND = 2, POISON = 3 };

/// A hand-placed trap: it goes off once when the player steps in, stays active `Duration` seconds, and can be shot
/// to pieces through the hit target on its body.
class TrapProp : public Prop, public TriggerListener {
public:
    TrapType Type = TrapType::NONE;
    float Endurance = 0;  ///< Hit points of its body.
    float Damage = 0;
    float Frequency = 0;  ///< Seconds of the poison's interval.
    float EffectScope = 0;
    Ref<Animator> PropAnimator;
    std::string AnimationName;
    std::string DestroyEffect;  ///< Template under "Prefabs/Effects/"; empty for none.
    bool ignorParticleTime = false;

    void Init() override;
    void OnActivate() override;
    void OnHide() override;
    void destroy();
    TrapProp* GetMainInstance() { return this; }

protected:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine SetHide(float delay);

    Ref<HitableObject> hitable_;
    bool destroyed_ = false;
    bool playerEntered_ = false;
};

}  // namespace mortwake
