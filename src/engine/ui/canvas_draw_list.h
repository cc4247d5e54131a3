#pragma once
// What a canvas hands to the painter: its page's triangles in drawing order, cut into as few draws as it can.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace mortwake {

class GlyphAtlas;
class Texture;

/// How a vertex is coloured: its tint times the picture, times glyph coverage, or the tint alone. One draw can mix
/// them, so text and plain panels never break a batch.
enum class VertexMode { Picture = 0, Glyph = 1, Solid = 2 };

/// A corner in the canvas's own space (units, y up; z as the objects have it).
struct CanvasVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
    float mode = 0;  ///< A VertexMode.
};

/// What a draw does to the stencil, which holds how many masks a pixel lies inside.
enum class StencilWrite { None, Increment, Decrement };

/// One draw call: a run of indices with one picture and one glyph atlas, drawn where the stencil equals
/// `stencilRef`.
struct CanvasBatch {
    std::shared_ptr<Texture> texture;   ///< nullptr when no vertex samples a picture.
    const GlyphAtlas* atlas = nullptr;  ///< nullptr when no vertex samples glyphs.
    uint32_t firstIndex = 0, indexCount = 0;
    int stencilRef = 0;
    StencilWrite stencil = StencilWrite::None;
    bool writesColor = true;
    std::optional<Rect> scissor;  ///< Screen pixels from the bottom left outside which nothing is drawn.
    /// A renderer of the world (a model, particles, a line) drawn here in the page's order instead of triangles.
    Ref<Component> embedded;
};

/// A whole page ready to draw.
struct CanvasDrawList {
    std::vector<CanvasVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<CanvasBatch> batches;
    bool usesStencil = false;
    uint64_t revision = 0;  ///< Counts rebuilds, so the painter uploads only what changed.

    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
        usesStencil = false;
    }
};

}  // namespace mortwake
