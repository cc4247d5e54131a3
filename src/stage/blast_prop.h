#pragma once

#include "engine/core/ref.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/resources.h"
#include "engine/scene/routine.h"
#include "stage/game_prop.h"

namespace mortwake {

class AudioClip;
class BezierMove;
class BoxCollider;
class Collider;
class LoopingMotion;
class ParticleSystem;
class RigidBody;
class SceneObject;

/// The props with a body that bursts: the flight of the thrown ones, the contact that stops it, the stop that pins
/// them, and the end that shows the burst and returns them to the pool.
class BlastProp : public GameProp, public TriggerListener {
public:
    Ref<SceneObject> GrenadeBody;  ///< The visible model, hidden while the burst shows.
    Ref<ParticleSystem> ExplodeParticle;
    Asset<AudioClip> audioClip;
    bool haveBoom = false;

    void Init() override;

protected:
    void OnWake() override;
    void OnFrame() override { OnWork(); }
    void OnTriggerEnter(Collider& other) override;

    /// Every frame.
    virtual void OnWork() {}
    /// After a contact that stops the flight.
    virtual void OnContact(const SceneObject& other) { (void)other; }
    /// Starts the flight along the player's throw arc, the body tumbling.
    void Throw();
    /// Ends the curve flight and holds the tumble where it is.
    void StopFlight();
    /// Stops where it is; a pinned prop no longer falls.
    void Boom(bool pin = true);
    void PlayBlastSound();
    Routine Suicide();
    virtual void OnSuicide() {}
    /// Seconds the end waits before the prop goes back to the pool: the burst's length.
    virtual float EndWait() const;

    Ref<RigidBody> body_;
    Ref<BoxCollider> box_;
    Ref<BezierMove> move_;
    Ref<LoopingMotion> tumble_;
};

}  // namespace mortwake
