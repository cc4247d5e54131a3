#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace mortwake {

enum class GamePropType;
class Player;
struct PlayerDot;

/// The base of the usable battle props: their numbers come from the prop table's row (unless the template is a
/// debug one) and the blast they share.
class GameProp : public Component {
public:
    bool isDebug = false;  ///< The template's own numbers stay; the table is not read.
    int ID = 0;            ///< The item id; the pool matches props by it.
    GamePropType Type{};
    float Value = 0;  ///< Blast multiplier or heal share.
    float Delay = 0;  ///< Seconds: fuse, or length of a kit's effect.
    float Duration = 0;
    float Range = 0;  ///< Metres: blast or lure radius.
    float Rate = 0;   ///< Seconds between the decoy's lure sweeps.
    float DamageConstant = 0;
    float ForceToEnemy = 20;
    bool isDelay = false;
    bool isEffect = false;
    float delay = 0, duration = 0, rate = 0;  ///< Elapsed seconds of the fuse, of the lure, since the last sweep.

    virtual void Activate(const Vec3& direction) { (void)direction; }
    /// Clears the counters, then copies the row's numbers.
    virtual void Init();
    /// Hurts every live enemy within `Range`, walls or not: `Value` times the strongest gun plus `DamageConstant`.
    void Explode(const PlayerDot* curDot);

protected:
    static Player* BattlePlayer();
    /// Counts the fuse (`delay` up to `Delay`) while `isDelay` is set; true once, in the frame it runs out, when it
    /// also clears the fuse.
    bool FuseRunsOut();
};

}  // namespace mortwake
