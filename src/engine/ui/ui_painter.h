#pragma once
// Drawing of the pages with the renderer.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace mortwake {

class Canvas;
class GlyphAtlas;
class Material;
class Mesh;
class Renderer;
class RenderTarget;
class Shader;
class Texture;
class World;

/// Draws every page of a world over what is already in the target: one mesh a page, one draw a batch, seen by an
/// orthographic view that looks along +z over the page, from 5000 units before its plane to 5000 behind it (so
/// page roots at z 0, -1000 and -2000 all show, in tree order). Masks use the stencil: a mask nested in another
/// is clipped by its own shape, which holds when it lies inside the outer one.
class UiPainter {
public:
    static constexpr float kDepthReach = 5000;

    UiPainter();
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    void Paint(World& world, Renderer& renderer, RenderTarget* target = nullptr);
    /// Draw calls of the last Paint.
    int DrawCount() const { return draws_; }

private:
    struct Page {
        std::shared_ptr<Mesh> mesh;
        uint64_t revision = 0;
        std::vector<std::shared_ptr<Material>> materials;  // one a batch
    };
    struct AtlasTexture {
        std::shared_ptr<Texture> texture;
        uint64_t version = ~0ull;
    };

    void Upload(Canvas& canvas, Page& page);
    std::shared_ptr<Texture> TextureOf(const GlyphAtlas& atlas);

    std::shared_ptr<Shader> shader_;
    std::map<const void*, Page> pages_;
    std::map<const GlyphAtlas*, AtlasTexture> atlases_;
    int draws_ = 0;
};

}  // namespace mortwake
