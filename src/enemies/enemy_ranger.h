#pragma once

#include <memory>

#include "enemies/armed_enemy.h"

namespace mortwake {

class EnemyActionController;
class EnemyHidePoints;
struct HidePoint;

/// The armed soldier: it runs at its target looking for cover on the way, hides behind a cover point and leans
/// out to fire bursts, fires in the open when no cover is near, pursues a target that steps out of range for a
/// few seconds and strikes at close range.
class EnemyRanger : public ArmedEnemy {
public:
    static EnemyState* const WALKHIDE;
    static EnemyState* const COVER;
    static EnemyState* const COVER_ATTACK;
    static constexpr float kCoverSearchRadius = 100;  ///< Squared metres.
    static constexpr float kCoverReached = 0.01f;     ///< Squared metres.
    static constexpr float kFirstHideChance = 0.5f;
    static constexpr float kPursuitMin = 3, kPursuitMax = 5;  ///< Seconds of pursuit.

    Ref<EnemyActionController> actionController;
    Vec2 shootInterval{0};       ///< Seconds (min, max) of one burst.
    Vec2 shootRest{0};           ///< Seconds (min, max) between bursts.
    Vec2 hideDecideInterval{0};  ///< Seconds (min, max) between two decisions in cover.
    float skillRadius = 3;       ///< Metres.
    float skillInterval = 5;     ///< Seconds.

    float curShootInterval = 0, curShootRest = 0;
    bool inShooting = false;
    float continueAttackTime = 0;
    float curHideInterval = 0;
    float hideProbability = kFirstHideChance;
    float curFindHidePoint = 0;
    float curSkillInterval = 0;
    std::shared_ptr<HidePoint> hidePoint;
    Ref<EnemyHidePoints> sceneHidePoints;
    bool arriveHidePoint = false;

    EnemyRanger() { gunWeaponName = "Gun_AK47"; }

    void Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) override;
    void LoadWeapon(const std::string& gunName) override;
    void SetMoveAction(bool) override {}
    void DoLogic(float dt) override;
    void ExitPatrol() override;
    void DoEnterAttack() override;
    bool CanContinueAttack() override { return !BlockedToTarget(); }
    void ContinueAttack() override;
    void DoAttack(float dt) override;
    void OnAttack() override {}
    void ExitAttack() override;
    void DoSkill(float) override {}
    void ExitSkill() override {}
    void EnterMove() override;
    void DoMove(float dt, bool isEscape) override;
    void ExitMove() override;
    void EnterWalkHide() override;
    void DoWalkToHide(float dt) override;
    void ExitWalkHide() override;
    void EnterCover() override;
    void DoCover(float dt) override;
    void ExitCover() override;
    void EnterCoverAttack() override;
    void DoCoverAttack(float dt) override;
    void ExitCoverAttack() override;
    void CaculateLinkData() override;
    void DoHurt(float) override {}
    void OnHurt() override;
    void ExitHurt() override;
    bool CanAttack() override;
    void SetAction(StateKey key, int actionID) override;
    void OnActionEnd(StateKey key) override;
    void OnDead(bool isRecycle) override;

    /// A shot of the firing clip.
    void OnPlayerShoot();
    /// The cover search of the chase; true when a point was taken.
    bool TryGetHidePoint(float dt);
    void OnHidePointExpose();
    void DestroyHidePoint();
    void DoAttackShoot(bool shooting);
    void DoAttackMove(float dt);
    void FindPathToHidePoint();
    void DoHideDecision();

protected:
    void OnWake() override;
    void ResetLife() override;
    void OnLeaveLife() override;

private:
    /// The chase's steps after the cover search, closing on `gait`.
    void RunStep(float dt, float gait);
    void SetMoveParams();
    EnemyHidePoints* HidePoints();
    static float Between(const Vec2& range);
};

}  // namespace mortwake
