#pragma once

#include <string>

#include "app/game_message_type.h"
#include "enemies/boss_enemy.h"

namespace mortwake {

class EnemyBomber;
class NavMeshBreaker;
class OilDrum;

/// The twins: a chapter boss that slides into the street, walks after the player and strikes, and between blows
/// throws oil drums that roll at the player and live bombers that join the fight. A breaker in the navigation
/// surface follows it. Once a stage trigger says it reached its position, its blow kills outright.
class EnemyTwins : public BossEnemy, public IMessageHandler {
public:
    enum class SKILL_TWINS { NONE = -1, BOMBER = 0, OILDRUM = 1 };
    static constexpr float kWoundedGaitSeconds = 3;  ///< Game seconds of the wounded gait after a hit.
    static constexpr float kGaitDamping = 0.3f;

    float appearSpeed = 1;  ///< Metres a second of the sideways entrance.
    float hurtHpPercent = 0.2f;
    float dropSpeed = 1, forwardSpeed = 1;  ///< Given to each thrown bomber.
    float bomberCD = 8;                     ///< Seconds of walking between bomber throws.
    float oilDrumCD = 3;                    ///< Seconds of walking between drum throws.
    std::string breaker;                    ///< Template of the breaker that follows it.
    Ref<SceneObject> bomberMesh;            ///< The bomber in its hand; hidden while a thrown one is out.
    std::string oilDrum;                    ///< Template of the drum it throws.
    Ref<SceneObject> bomberAnchor, oilDrumAnchor;

    float hurtHp = 0;
    Ref<OilDrum> drumCopy;  ///< The drum in its hand.
    float bomberCDCounter = 0, oilDrumCDCounter = 0;
    SKILL_TWINS curSkill = SKILL_TWINS::NONE;
    bool isArrive = false;
    float normalDamage = 0;  ///< The table's damage, dealt before arrival.
    Ref<NavMeshBreaker> breakerCopy;

    void Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) override;
    void DoLogic(float dt) override;
    void DoAppear(float dt) override;
    void OnAttack() override;
    void DoMove(float dt, bool isEscape) override;
    void DoHurt(float dt) override;
    void OnHit(const DamageInfo& hit) override;
    void SetAction(StateKey key, int actionID) override;
    void OnActionEnd(StateKey key) override;
    void OnDead(bool isRecycle) override;
    void FindHumanBones() override {}
    void HandleMessage(GameMessageType type) override;

    /// Starts a throw of that kind.
    void DoSkill(SKILL_TWINS skill);
    // Key frames of the throws.
    void DoGetOilDrum();
    void DoThrowOilDrum();
    void DoThrowBomber();

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnBomberMade(SceneObject& made);
};

}  // namespace mortwake
