#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/resources.h"
#include "engine/scene/routine.h"
#include "stage/game_prop.h"

namespace mortwake {

class AudioClip;
class SceneObject;

/// The kits that hang on the player and act on it: their effect on the player, made once and kept, and their end
/// once `Delay` seconds have passed.
class KitProp : public GameProp {
public:
    std::string obj_Effect;    ///< Template of the effect shown on the player.
    Ref<SceneObject> obj;      ///< The effect made from it, kept for reuse.
    Ref<SceneObject> objHide;  ///< Shown for `timeHide` seconds after use.
    float timeHide = 0;
    float timeShowEffect = 0;  ///< Seconds before the effect shows.
    Asset<AudioClip> audioClip;

protected:
    void OnFrame() override;
    /// When `Delay` seconds have passed, before the end.
    virtual void OnEffectOver() {}
    /// Starts the common part of a use: the object shown and the timer running.
    void Begin();
    /// Makes the effect on the player the first time, then shows it.
    void SetEffect();
    Routine SetEffectLater();
    Routine HideObj();
    Routine Suicide();
};

/// The vaccine kit: the player's own damage-over-time effects stand still for the rest of the battle.
class MEDKIT : public KitProp {
public:
    void Activate(const Vec3& direction) override;
};

/// The bandage: heals a share of maximum health at once.
class BANDAGE : public KitProp {
public:
    void Activate(const Vec3& direction) override;
};

/// The adrenaline shot: faster walking while it lasts.
class ADRENALINE : public KitProp {
public:
    float addValueSpeed = 0;  ///< Share of extra walking speed.
    float addValueCrite = 0;  ///< Carried by the template; no shot reads it.

    void Activate(const Vec3& direction) override;

protected:
    void OnEffectOver() override;
};

}  // namespace mortwake
