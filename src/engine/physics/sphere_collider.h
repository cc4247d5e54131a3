#pragma once

#include "engine/physics/collider.h"

namespace mortwake {

/// A sphere collider: heads, balls, blast volumes.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;  ///< Metres in its object's space; the largest axis of the object's scale applies.

protected:
    Shape LocalShape() const override;
};

}  // namespace mortwake
