#pragma once

#include "app/three_point_bezier.h"
#include "engine/core/ref.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace mortwake {

class Animator;
class AudioClip;
class BoxCollider;
class HelicopterContainer;
class ParticleSystem;
class SceneObject;

/// A thrown enemy projectile: it flies a curve from where it was launched to a point above its target, hurts
/// what it touches and bursts; the player may shoot it down when its template allows.
class EnemyBullet : public Component, public TriggerListener {
public:
    static constexpr float kArcLift = 0.5f;  ///< Metres the curve's middle rises over the straight line.

    float flyTime = 1;      ///< Curve parameter per second: the end is reached after 1 / flyTime seconds.
    bool isDestroy = true;  ///< Any contact destroys the object.
    bool canBeAttack = false;
    int AttackNum = 5;  ///< Hits it takes before it bursts.
    int curAttackNum = 0;
    Ref<ParticleSystem> ExplodeParticle;
    Ref<SceneObject> bulletObj;  ///< The visible body.
    bool isCar = false;          ///< The curve follows `endPoint`, which moves.
    Ref<Animator> curAni;
    std::shared_ptr<AudioClip> curBoom;
    float damage = 0;
    ThreePointBezier bezier;
    float startTime = 0;
    bool stopMove = false;
    bool isBigCar = false;  ///< A contact also shakes the player's helicopter.
    Ref<SceneObject> endPoint;

    /// Launches from where it stands towards `bezierEnd`.
    EnemyBullet& Init(float damageOnContact, const Vec3& bezierEnd);
    void SetPoint(SceneObject* end) { endPoint = end; }
    /// One of the player's hits on it.
    void HurtThis();
    virtual void SetParam(float, float) {}
    bool Bursting() const { return bursting_; }
    /// How far along its curve it has flown: 1 at its end.
    float FlightShare() const;
    /// Bursts where it is, touching nothing.
    void BurstInTheAir() { StartBurst(); }

protected:
    void OnFrame() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    /// A curve from `from` to `to` with its middle raised.
    static ThreePointBezier ArcBetween(const Vec3& from, const Vec3& to);
    BoxCollider* Box() const;

private:
    void StartBurst();
    Routine Burst();
    /// The player's helicopter, found once, for a big car's shake.
    HelicopterContainer* Helicopter();

    Ref<HelicopterContainer> helicopter_;
    RoutineId burst_{};
    bool bursting_ = false;
};

}  // namespace mortwake
