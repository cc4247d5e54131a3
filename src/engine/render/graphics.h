#pragma once
// Draws the draw lists of cameras with GL.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera_view.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/lighting.h"

namespace mortwake {

class Material;
class Mesh;
class RenderTarget;
class Shader;
class Texture;

/// What a camera clears before it draws.
enum class ClearMode { Sky, SolidColor, DepthOnly, Nothing };

/// A full-screen effect applied to what a camera drew: the shader "PostEffects/<kind>" run over the picture, with
/// its named values as the shader's uniforms of the same names.
struct PostEffect {
    std::string kind;
    bool enabled = true;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
};

/// How one camera draws, besides what it sees.
struct ViewSettings {
    ClearMode clear = ClearMode::Sky;
    Color clearColor = Color::Black();
    bool fog = true;  ///< This camera shows the scene's fog (when the scene has fog on).
    std::vector<PostEffect> postEffects;
    const FogSettings* ownFog = nullptr;  ///< When set, the view's fog instead of the scene's, shown even without it.
};

/// Counts of one frame, for the performance notes and tests.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int views = 0;
};

/// Draws sorted draw lists into the window or a render target. Made once a context is current; it marks the
/// device ready for GPU objects and keeps GL's state between draws so that unchanged state is not sent again.
class Graphics {
public:
    Graphics();
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    /// Starts a frame over a window of `screenSize` pixels; `time` (seconds) feeds the shaders' u_Time.
    void BeginFrame(Vec2i screenSize, float time = 0);
    /// Sorts and draws one camera's list, into `target` or, when it is nullptr, the window.
    void DrawView(const CameraView& view, const ViewSettings& settings, DrawList& list, const Lighting& lighting,
                  RenderTarget* target = nullptr);
    /// Draws the depth of `casters` seen from the key light, travelling along `lightDirection`, over a square of
    /// `radius` metres about `focus`, into the shadow map. Returns the matrix from world to the map, for
    /// Lighting::shadowMatrix.
    Mat4 DrawShadowMap(const Vec3& lightDirection, const Vec3& focus, float radius, const DrawList& casters);

    /// The picture now in the window's back buffer (or the bound target), top row first.
    Image ReadPixels(Vec2i size) const;

    /// The context was lost or replaced: every GPU object is made again on its next use.
    void OnDeviceLost();

    const RenderStats& Stats() const { return stats_; }
    Vec2i ScreenSize() const { return screenSize_; }

private:
    struct Cache;
    void Clear(const ViewSettings& settings);
    void DrawSky(const CameraView& view, const Lighting& lighting);
    void Submit(const DrawItem& item, const CameraView& view, bool fog, const Lighting& lighting);
    void ApplyEffects(const std::vector<PostEffect>& effects, RenderTarget& source, RenderTarget* destination,
                      const ViewportRect& pixels);
    void FullScreen(Shader& shader, Texture& source);

    std::unique_ptr<Cache> cache_;
    Vec2i screenSize_{0, 0};
    float time_ = 0;
    Mat4 viewProjection_{1};  ///< Of the view being drawn.
    RenderStats stats_;
};

}  // namespace mortwake
