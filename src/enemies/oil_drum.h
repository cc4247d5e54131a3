#pragma once

#include <memory>
#include <string>

#include "battle/damage_info.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace mortwake {

class Animator;
class NavAgent;
class OilDrumPlayerTrigger;
class SceneObject;

/// The drum a boss rolls at the player. Shots count once it has rolled a second; it blows up when shot through
/// or when it meets a wall or the player, killing ordinary enemies about it, taking a share of elites' and bosses'
/// health and hurting the player when near.
class OilDrum : public Component {
public:
    static constexpr float kFloorSearch = 5;  ///< Metres searched for the walkable surface under the drum.
    static constexpr float kArmSeconds = 1;   ///< Seconds of rolling before shots count.
    static constexpr float kTurnRate = 3;

    float maxHp = 100;
    float attackradius = 5;     ///< Metres of the blast.
    float force = 20;           ///< Push given to enemies the blast hits.
    float damage2Elite = 0.5f;  ///< Share of an elite's maximum health the blast takes.
    float damage2BOSS = 0.1f;   ///< Share of a boss's.
    float damage2Player = 50;   ///< Factor on the player's maximum health; templates give a share such as 0.3.
    float dropSpeed = 2;        ///< Metres a second the body sinks to the floor.
    float forwardSpeed = 5;     ///< Metres a second of rolling.
    std::string effect;         ///< Template of the blast's effect.
    Ref<NavAgent> nav;
    Ref<SceneObject> anchor;  ///< The body; its local offset is its height above the floor.
    Ref<Animator> animator;
    Ref<OilDrumPlayerTrigger> playerTrigger;

    float hp = 0;
    bool canMove = false;
    Vec3 targetDir{0};

    bool IsActive() const { return isActive_; }
    bool Exploded() const { return exploded_; }
    /// Puts the carried drum down on the surface below it, the body kept where it was.
    void SetToFloor();
    /// Starts rolling along `dir`, a horizontal unit vector.
    void DoActive(const Vec3& dir);
    void OnHit(const DamageInfo& info);
    /// The blast; once only.
    void DoBomb();
    /// Sinks the body towards the floor.
    void CheckAnchorAxisY(float dt);

private:
    void OnWake() override;
    void OnFrame() override;
    Routine ArmAfterASecond();

    bool isActive_ = false;
    bool exploded_ = false;
};

}  // namespace mortwake
