#pragma once

#include "engine/physics/collider.h"

namespace mortwake {

/// A capsule collider: bodies, arms and legs.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;   ///< From cap tip to cap tip, metres; never less than twice the radius.
    int direction = 1;  ///< The axis it lies along: 0 x, 1 y, 2 z.

protected:
    Shape LocalShape() const override;
};

}  // namespace mortwake
