#pragma once

#include "stage/blast_prop.h"

namespace mortwake {

/// The mine: laid in front of the player, it bursts under the first enemy to step on it, or when its fuse runs out.
class LANDMINE : public BlastProp {
public:
    void Activate(const Vec3& direction) override;

protected:
    void OnWork() override;
    void OnContact(const SceneObject& other) override;
    virtual void SetOff(bool byContact);
};

}  // namespace mortwake
