#pragma once
// The mood of a scene: ambient light, fog, sky and baked light.

#include <memory>
#include <vector>

#include "engine/render/lighting.h"
#include "engine/scene/component.h"

namespace mortwake {

/// A scene's ambient light, fog, sky and light maps. The most recently enabled one is in force.
class Environment : public Component {
public:
    Color ambient{0.32f, 0.36f, 0.46f};
    FogSettings fog;
    SkySettings sky;
    std::vector<std::shared_ptr<Texture>> lightmaps;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mortwake
