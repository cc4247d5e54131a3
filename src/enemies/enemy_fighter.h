#pragma once

#include <memory>

#include "enemies/armed_enemy.h"

namespace mortwake {

class AnimatorGraph;
class EnemyShield;

/// A melee fighter with a hand weapon and a marker on the battle screen; a shielded one holds a shield before it
/// that takes the shots until it breaks, and fights on without it.
class EnemyFighter : public ArmedEnemy {
public:
    static constexpr const char* SHIELD_BREAK = "OnShieldBreak";
    static constexpr const char* kShieldTemplate = "Prefabs/EnemyWeapon/EnemyShield_0";
    static constexpr float kHitbackSpeed = 6;  ///< Metres a second, whatever the weapon's own.

    bool isShielded = false;
    Ref<SceneObject> shieldPoint;
    std::shared_ptr<AnimatorGraph> overrideController;   ///< The animation set while the shield stands.
    std::shared_ptr<AnimatorGraph> normalAniController;  ///< Without shield; the animator's own when left out.
    Ref<EnemyShield> enemyShield;

    void Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) override;
    void SetState(EnemyState* next) override;
    void SetAttackActionID() override;
    void OnHurt() override;
    void DoHurt(float dt) override;
    void OnDead(bool isRecycle) override;
    void DoEquipWeapon(EnemyWeapon* carried) override;
    void EquipShield();
    /// The shield's hit points ran out.
    virtual void OnShieldBroken();
    bool ShieldBroken() const { return shieldBroken_; }

    // Animation events.
    void OnShieldHurtOver() { OnActionEnd(StateKey::HURT); }
    void ChangeAnimatorController();
    void GetHurt() { SetState(HURT_STATE); }

protected:
    void OnWake() override;
    void ResetLife() override { shieldBroken_ = false; }
    void OnLeaveLife() override;
    void PlayAttackVoice() override;

private:
    void UseGraph(const std::shared_ptr<AnimatorGraph>& graph);
    void LetGoOfShield();
    bool shieldBroken_ = false;
};

}  // namespace mortwake
