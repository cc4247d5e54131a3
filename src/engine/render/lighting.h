#pragma once
// What lights a view: the key light, point lights, ambient light, fog, sky and light maps.

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace mortwake {

/// Linear fog: none up to `start` metres from the camera, all fog colour from `end`.
struct FogSettings {
    bool enabled = false;
    Color color{0.45f, 0.52f, 0.62f};
    float start = 20;
    float end = 80;
};

/// A vertical gradient behind everything, by the height of the view direction.
struct SkySettings {
    Color top{0.16f, 0.2f, 0.34f};
    Color horizon{0.86f, 0.58f, 0.42f};
    Color bottom{0.3f, 0.3f, 0.34f};
    Color tint = Color::White();  ///< Multiplies the whole sky, for chapter moods and flashes.
};

/// The light of one view, gathered from the scene's lights before drawing.
struct Lighting {
    static constexpr int kMaxPointLights = 4;

    /// The key light: the sun or the moon.
    struct Directional {
        Vec3 direction{0.3f, -0.8f, 0.5f};  ///< Where the light travels; need not be unit length.
        Color color{1, 0.85f, 0.65f};
        float intensity = 1;
    };
    /// A lamp, a fire, a muzzle flash.
    struct Point {
        Vec3 position{0};
        Color color = Color::White();
        float intensity = 1;
        float range = 10;  ///< Metres at which the light has faded out.
    };

    bool hasDirectional = true;
    Directional directional;
    std::vector<Point> points;  ///< The nearest kMaxPointLights are used.
    Color ambient{0.32f, 0.36f, 0.46f};
    FogSettings fog;
    SkySettings sky;
    /// Baked light, picked by a renderer's light-map index.
    std::vector<std::shared_ptr<Texture>> lightmaps;
    /// Set when Graphics::DrawShadowMap drew the key light's shadow map for this view; the matrix takes world
    /// positions to the map's clip space.
    bool shadowMap = false;
    Mat4 shadowMatrix{1};
};

}  // namespace mortwake
