#pragma once

#include "battle/player_dot.h"
#include "stage/blast_prop.h"

namespace mortwake {

/// The fire bomb: bursts on the first wall, floor or enemy it touches, or when its fuse runs out, and sets the
/// enemies it hurts burning.
class FIRE_BOMB : public BlastProp {
public:
    float damage = 100;  ///< Burning per tick, as a multiple of a gun's base damage.
    float damageConstant = 100;
    float dotInterval = 1;
    float dotDuration = 3;

    void Init() override;
    void Activate(const Vec3& direction) override;

protected:
    void OnWork() override;
    void OnContact(const SceneObject& other) override;

private:
    /// `gunDamage`: the base damage the burning is measured by.
    void Blast(float gunDamage);

    PlayerDot burning_;
};

}  // namespace mortwake
