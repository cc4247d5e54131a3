#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include "engine/core/math.h"
#include "engine/physics/layer_matrix.h"

namespace mortwake {

class Collider;

/// What a cast met. The collider's object gives its tag and layer.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;  ///< Metres from the cast's origin.
};

/// Casts into the current world's physics. They meet triggers unless told not to, and see every move made so far
/// this frame. A zero-length or not-a-number cast meets nothing.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr uint32_t kAllLayers = LayerMatrix::kAllLayers;

    static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                        uint32_t layerMask = kAllLayers, bool hitTriggers = true);
    /// Fills `hits` nearest first, one hit per collider, and returns how many; the nearest when there are more.
    static int RaycastAll(const Vec3& origin, const Vec3& direction, std::span<RaycastHit> hits,
                          float maxDistance = kInfinity, uint32_t layerMask = kAllLayers, bool hitTriggers = true);
    /// Colliders the sphere starts inside are not met.
    static bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, uint32_t layerMask = kAllLayers, bool hitTriggers = true);
    static bool Linecast(const Vec3& from, const Vec3& to, RaycastHit& hit, uint32_t layerMask = kAllLayers,
                         bool hitTriggers = true);

    static const LayerMatrix& Layers();
    static void SetLayers(const LayerMatrix& layers);
    static Vec3 Gravity();
    static void SetGravity(const Vec3& metresPerSecondSquared);
};

}  // namespace mortwake
