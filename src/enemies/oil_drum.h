#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace mortwake {

/// The drum a boss rolls at the player; it blows up when shot.
// TODO: the roll, the shots and the blast; here is what the thrower calls.
class OilDrum : public Component {
public:
    Vec3 targetDir{0};

    bool IsActive() const { return isActive_; }
    /// Puts the carried drum down below it, out of the hand.
    void SetToFloor();
    /// Starts rolling along `dir`, a horizontal unit vector.
    void DoActive(const Vec3& dir) {
        targetDir = dir;
        isActive_ = true;
    }

private:
    bool isActive_ = false;
};

}  // namespace mortwake
