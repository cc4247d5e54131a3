#pragma once

#include <memory>
#include <vector>

#include "enemies/enemy_big_saw.h"

namespace mortwake {

class AudioClip;
class EnemyBullet;
class EnemyCollider;
class HelicopterContainer;

/// The big saw against a player in the helicopter: it throws cars at the helicopter's two attack points, strikes it
/// for a share of its health, or sweeps, by cooldowns. Its health locks at set shares until pairs of glowing weak
/// points on its body are shot away, each pair taking its share off at once; shooting out its eye stuns it. Every
/// hit tells the fighting page whether the health is locked.
class EnemyBigSawHard : public EnemyBigSaw {
public:
    static constexpr int kPointsPerStage = 2;  ///< Weak points opened by each lock stage.

    float attack01Cd = 15, curAttack01Cd = 0;
    float attack01Damage = 10;
    float attack02Cd = 10, curAttack02Cd = 0;
    float attack02hpPercent = 0.07f;  ///< Share of max HP of damage taken that arms the grabbed car.
    float curAttack02HurtNum = 0;
    float attack02Damage = 10;
    float attack03CdMin = 30, attack03CdMax = 40, attack03Rand = 0;
    float attack03PercentHp = 0.2f;  ///< Share of the helicopter's max HP its blow takes.
    float curAttack03Cd = 0;
    float attack04CdMin = 3, attack04CdMax = 6, attack04Rand = 0;
    float curAttack04Cd = 0;
    Ref<SceneObject> obj_Show;
    std::shared_ptr<AudioClip> show_Audio;
    std::vector<std::shared_ptr<AudioClip>> attack_Audios;
    Ref<HelicopterContainer> helicopter;
    int attackIndex = 0;  ///< 0 the thrown car, 1 the grabbed car, 2 the blow, 3 the sweep.
    std::vector<Ref<SceneObject>> transThrow;
    Ref<EnemyBullet> curBullet;  ///< The car held for the grabbed throw.
    int a = -1;                  ///< The car pool the current car came from.
    bool canCreat = false;
    bool attackDamageOpen = false;
    std::vector<Ref<EnemyCollider>> listAttackCol;  ///< The weak points, in order.
    float ElelicHpPercent = 0.05f;                  ///< Share of max HP each weak point holds and takes off.
    Ref<EnemyCollider> eyeCollider;
    float eyeHpPercent = 0.03f;
    int ColliderNum = 0;     ///< Weak points destroyed and not yet taken off the health.
    int AllColliderNum = 0;  ///< Weak points not yet taken off.
    bool isLockHp = false;
    std::vector<float> lockHpArray;  ///< Shares of max HP at which the health locks, one per stage.
    int lockIndex = 0;
    bool isStun = false;
    bool waitHurt = false;  ///< A flinch is owed until the clip leaves "Move".

    bool UsesBossBar() const override { return true; }
    void Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) override;
    void DoLogic(float dt) override;
    void DoMove(float dt, bool isEscape) override;
    void DoAttack(float dt) override;
    void OnAttack() override;
    void DoHurt(float) override {}
    void OnHit(const DamageInfo& hit) override;
    void OnActionEnd(StateKey key) override;
    void OnDead(bool isRecycle) override;
    void HideHp() override {}

    // Key frames of the attack clips.
    void CreatBullet();
    void OpenBullet();
    void OpenShow();
    void OpenDamage() { attackDamageOpen = true; }
    void PlayAttackAudio(int id);
    void DoRotate(float dt) { RotateToTarget(dt); }

    /// Opens (with `isClose` true) or closes the weak points the present lock stage allows.
    void SetListCol(bool isClose);
    /// Counts the destroyed weak points, and takes a pair's share off the health.
    void CheckListCol();
    /// Opens and lights the weak points the present lock stage allows.
    void CheckLockTip();

protected:
    void OnWake() override;

private:
    HelicopterContainer* FindHelicopter();
    SceneObject* CarPoint(bool second);
    void ReturnHeldCar();
    void StunByEye();
    void ReactToHurt();
    void ResetWeakPoints();
};

}  // namespace mortwake
