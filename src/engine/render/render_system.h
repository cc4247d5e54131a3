#pragma once
// The render layer's part in the frame: culling, visibility notices and drawing every camera.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/render/bounds.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/lighting.h"
#include "engine/scene/system.h"

namespace mortwake {

class Camera;
class Environment;
class Light;
class Material;
class Mesh;
class Renderer;

/// Something that adds draws to the cameras that see its layer without being a renderer of the world: the
/// interface's canvases, debug panels. Register it with RenderSystem::AddSource.
class DrawSource {
public:
    virtual ~DrawSource() = default;
    /// Adds draws for `camera`. Items may carry a scissor rectangle, a stencil mode and their own
    /// view-projection (a 3D model inside a 2D page).
    virtual void CollectDraws(const Camera& camera, DrawList& list) = 0;
};

/// Culls every renderer against every camera in the Culling phase (firing became-visible notices with or without
/// a window), then, in the Drawing phase and when a window is open, draws each camera by depth. It survives a
/// resized window (targets follow the size) and a lost surface (GPU objects are made again).
class RenderSystem : public System {
public:
    static constexpr Vec2i kDefaultScreenSize{1280, 720};

    RenderSystem();
    ~RenderSystem() override;

    std::vector<Phase> Phases() const override { return {Phase::Culling, Phase::Drawing}; }
    void Run(Phase phase) override;

    /// The window's drawable size; without one, the size set here, else the application's, else the default.
    Vec2i ScreenSize() const;
    void SetScreenSize(Vec2i size) { screenSize_ = size; }

    /// Enabled cameras, by depth and then the order they were enabled in.
    const std::vector<Camera*>& Cameras() const { return cameras_; }
    const std::vector<Renderer*>& Renderers() const { return renderers_; }

    /// The ambient light, fog, sky and lights that a camera at `cameraPosition` draws with.
    Lighting GatherLighting(const Vec3& cameraPosition) const;

    /// Draws every camera now (the Drawing phase does this each frame). Returns false without a window.
    bool DrawFrame();
    /// The picture last drawn, read from the back buffer (call before the window swaps). Empty without a window.
    Image ReadFrame() const;
    /// Writes ReadFrame as a PNG file.
    bool Screenshot(const std::string& path) const;
    /// Counts of the last frame drawn.
    RenderStats Stats() const;

    void AddSource(DrawSource& source);
    void RemoveSource(DrawSource& source);

    // Called by the components as they are enabled and disabled.
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    void AddRenderer(Renderer& renderer);
    void RemoveRenderer(Renderer& renderer);
    void AddLight(Light& light);
    void RemoveLight(Light& light);
    void AddEnvironment(Environment& environment);
    void RemoveEnvironment(Environment& environment);

private:
    void Cull();
    void AttachWindow();
    static bool BlobFits(const Bounds& bounds);
    /// The patch under `bounds`, as a matrix that places the unit quad.
    static Mat4 BlobPlacement(const Bounds& bounds);
    /// The patches under what a camera sees, as one draw: the quads far first, as separate draws would be sorted.
    void AddBlobShadows(const std::vector<const Renderer*>& seen, const CameraView& view, DrawList& list);
    void DrawShadowMap(const Camera& camera, const CameraView& view, Lighting& lighting);

    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<Environment*> environments_;
    std::vector<DrawSource*> sources_;
    std::unique_ptr<Graphics> graphics_;
    void* window_ = nullptr;  ///< The Window the graphics were made for, to notice a new one.
    Action<> onSurfaceLost_;
    std::optional<Vec2i> screenSize_;  ///< Set by hand; else the application's, else the default.
    std::shared_ptr<Mesh> blobMesh_;
    std::unique_ptr<Mesh> blobBatch_;  ///< The patches of the camera being drawn, in world space.
    std::shared_ptr<Material> blobMaterial_;
    DrawList list_;
};

}  // namespace mortwake
