#pragma once
// The pages as draws for the renderer.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace mortwake {

class Camera;
class Canvas;
struct CanvasDrawList;
class CameraView;
class DrawList;
class Graphics;
class GlyphAtlas;
class Material;
class Mesh;
class RenderTarget;
class Shader;
class Texture;
class World;

/// Turns pages into draws: one mesh a page, one draw a batch. A page drawn by its camera sits in the world where
/// its canvas object is; a page without a camera is seen by its own orthographic view, which looks along +z over
/// it from kDepthReach units before its plane to as far behind, so page roots at z 0, -1000 and -2000 all show in
/// tree order. Masks use the stencil, which counts how many masks cover a pixel, so a mask inside another clips
/// by both shapes.
class UiPainter {
public:
    static constexpr float kDepthReach = 5000;
    /// Draws of one list keep their order through the renderer's sort: each takes the next sorting order, and a
    /// page's sort order counts in steps of this many.
    static constexpr int kDrawsPerPage = 1 << 16;
    /// A mask covers the pixels where its picture's alpha reaches this, so a round sprite masks a circle.
    static constexpr float kMaskAlphaClip = 0.5f;

    UiPainter();
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    /// Adds the page's draws. With `ownView` the page is drawn with its own orthographic view over the screen,
    /// whatever camera draws it; otherwise with the camera's, placed by the canvas object's pose.
    void AddDraws(Canvas& canvas, DrawList& list, bool ownView, const Camera* camera = nullptr);
    /// Adds the draws of any list of batches, known by `key` from frame to frame (a page, the immediate panels).
    /// Renderers inside the list draw only when a camera is given: they are asked for the draws that camera would
    /// make of them, moved into the list's view.
    void AddList(const void* key, const CanvasDrawList& batches, const Mat4& model, std::optional<Mat4> viewProjection,
                 int sortingOrder, DrawList& list, const Camera* camera = nullptr, const Mat4& worldToList = Mat4(1));
    /// The orthographic view over a page without a camera.
    static CameraView OwnView(const Canvas& canvas);
    /// Draws every page of the world straight into the target (the window when nullptr), over what is there.
    void Paint(World& world, Graphics& graphics, RenderTarget* target = nullptr);
    /// Draw calls of the last Paint, or added since the last ForgetUnused.
    int DrawCount() const { return draws_; }
    /// Drops the GPU copies of pages that were not drawn since the last call, and restarts the count.
    void ForgetUnused();

private:
    struct Page {
        std::shared_ptr<Mesh> mesh;
        uint64_t revision = 0;
        std::vector<std::shared_ptr<Material>> materials;  // one a batch
        bool used = false;
    };
    struct AtlasTexture {
        std::shared_ptr<Texture> texture;
        uint64_t version = ~0ull;
    };

    void Upload(const CanvasDrawList& list, Page& page);
    std::shared_ptr<Texture> TextureOf(const GlyphAtlas& atlas);

    std::shared_ptr<Shader> shader_;
    std::map<const void*, Page> pages_;
    std::map<const GlyphAtlas*, AtlasTexture> atlases_;
    int draws_ = 0;
};

}  // namespace mortwake
