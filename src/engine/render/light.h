#pragma once
// Lights of the scene.

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace mortwake {

enum class LightType { Directional, Point };

/// A light at its object: a directional light shines along the object's forward, a point light from its
/// position out to `range` metres. The brightest directional light is the key light; the nearest point lights
/// to each camera are used, up to four.
class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color{1, 0.86f, 0.7f};
    float intensity = 1;
    float range = 10;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mortwake
