#pragma once

#include "battle/camera_shaker.h"
#include "stage/blast_prop.h"

namespace mortwake {

/// The anti-tank grenade: bursts on the first enemy it touches, or where it lies when its fuse runs out.
class GrenadeProp : public BlastProp {
public:
    CameraShakeArgs ShakeArgs;

    void Activate(const Vec3& direction) override;

protected:
    void OnWork() override;
    void OnContact(const SceneObject& other) override;
    /// What the burst leaves on the enemies it hurts; none for a plain grenade.
    virtual const PlayerDot* BlastDot() { return nullptr; }
    void Blast();
};

}  // namespace mortwake
