#pragma once
// The camera component: what part of the world is drawn, where on the screen, and how.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/action.h"
#include "engine/render/camera_view.h"
#include "engine/render/graphics.h"
#include "engine/scene/component.h"

namespace mortwake {

/// Draws the objects on its layers, seen from its object's pose, into its rectangle of the screen. Cameras draw
/// by depth, lowest first; the interface is drawn by a camera too.
class Camera : public Component {
public:
    static constexpr int kLayerCount = 32;

    float depth = 0;
    uint32_t cullingMask = 0xffffffffu;  ///< Bit n draws layer n.
    float fieldOfView = 60;              ///< Vertical, degrees.
    float nearClip = 0.3f;
    float farClip = 1000;
    bool orthographic = false;
    float orthographicSize = 5;
    ViewportRect rect;  ///< 0..1 of the screen, from the bottom left.
    ClearMode clearFlags = ClearMode::Sky;
    Color backgroundColor = Color::Black();
    /// Per layer, metres beyond which its objects are not drawn; 0 uses the far clip.
    std::array<float, kLayerCount> layerCullDistances{};
    bool fog = true;  ///< Shows the scene's fog.
    /// Draws with `ownFogSettings` instead of the scene's fog, as a haze of the camera's own (a boss's lair).
    bool ownFog = false;
    FogSettings ownFogSettings;
    std::vector<PostEffect> postEffects;
    /// Called just before the camera draws, after culling.
    Event<> beforeRender;

    /// The enabled camera tagged "MainCamera", or nullptr.
    static Camera* Main();

    /// The view as of now: the object's pose and the screen's size.
    CameraView View() const;
    bool SeesLayer(int layer) const { return layer >= 0 && layer < kLayerCount && (cullingMask >> layer) & 1u; }
    /// Whether the box is on a layer this camera draws, within the layer's distance and inside the frustum.
    bool Sees(const Bounds& bounds, int layer) const;
    bool Sees(const Bounds& bounds, int layer, const CameraView& view, const Frustum& frustum) const;

    Vec3 WorldToScreenPoint(const Vec3& world) const { return View().WorldToScreenPoint(world); }
    Vec3 WorldToViewportPoint(const Vec3& world) const { return View().WorldToViewportPoint(world); }
    Vec3 ScreenToWorldPoint(const Vec3& screen) const { return View().ScreenToWorldPoint(screen); }
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const { return View().ViewportToWorldPoint(viewport); }
    Vec3 ScreenToViewportPoint(const Vec3& screen) const { return View().ScreenToViewportPoint(screen); }
    Vec3 ViewportToScreenPoint(const Vec3& viewport) const { return View().ViewportToScreenPoint(viewport); }
    Ray ScreenPointToRay(const Vec2& screen) const { return View().ScreenPointToRay(screen); }
    float Aspect() const { return View().Aspect(); }
    /// The camera's rectangle in pixels.
    ViewportRect PixelRect() const { return View().PixelRect(); }

    /// The effect of that kind, added (enabled) when missing.
    PostEffect& Effect(std::string_view kind);
    /// The effect of that kind, or nullptr.
    PostEffect* FindEffect(std::string_view kind);
    void SetEffectFloat(std::string_view kind, const std::string& name, float value);
    void SetEffectEnabled(std::string_view kind, bool enabled);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mortwake
