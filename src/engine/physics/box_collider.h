#pragma once

#include "engine/physics/collider.h"

namespace mortwake {

/// A box collider: crates, walls, the hit box of a limb.
class BoxCollider : public Collider {
public:
    Vec3 size{1};  ///< Edge lengths in its object's space, metres.

protected:
    Shape LocalShape() const override;
};

}  // namespace mortwake
