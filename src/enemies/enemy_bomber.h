#pragma once

#include "enemies/base_enemy.h"

namespace mortwake {

/// The bomber a boss throws in: it falls to the ground sliding forward, walks at the player and bursts when it is
/// killed, when its burst clip's key frame comes or when it is recycled. The burst hurts only the player.
class EnemyBomber : public BaseEnemy {
public:
    static constexpr const char* effectPath = "Prefabs/Effects/BomberEffect";
    static constexpr float kFloorSearch = 5;  ///< Metres searched for the walkable surface under a throw.

    Ref<SceneObject> bombEffectRoot;  ///< Where the burst's effect stands.
    float bombRadius = 3.5f;          ///< Metres.
    Ref<SceneObject> aniAnchor;       ///< The body above the bomber's ground point; its height is the fall left.
    float dropSpeed = 1;              ///< Metres a second, set again by the thrower.
    float forwardSpeed = 1;

    /// Stands the bomber on the surface under `position`, the body kept where it was thrown.
    void SetPosition(const Vec3& position);
    void InitAppearSpeed(float drop, float forward);
    void Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) override;
    /// The burst clip's key frame.
    virtual void DoBomb();
    void DoBombEffect();
    int Bursts() const { return bursts_; }

    void DoWakeUp() override;
    void DoAppear(float dt) override;
    void DoHurt(float dt) override;
    void OnHit(const DamageInfo& hit) override;
    void OnDead(bool isRecycle) override;
    void FindHumanBones() override;

protected:
    void OnWake() override;

private:
    int bursts_ = 0;
};

}  // namespace mortwake
