#pragma once
// What one camera draws in a frame, in the order it is drawn.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/camera_view.h"

namespace mortwake {

class Mesh;
class Material;

/// How a draw uses the stencil buffer, which the UI uses for masks.
enum class StencilMode : uint8_t {
    Off,
    /// Writes `stencilRef` where it draws (and draws no colour when the material says so).
    Write,
    /// Draws only where the stencil equals `stencilRef`.
    Test,
    /// Where the stencil equals `stencilRef`, raises it by one where it draws; a mask inside a mask so covers
    /// only where both do.
    Increment,
    /// Where the stencil equals `stencilRef`, lowers it by one where it draws.
    Decrement,
};

/// One mesh part drawn with one material. The mesh and material must outlive the frame.
struct DrawItem {
    Mesh* mesh = nullptr;
    uint32_t subMesh = 0;
    Material* material = nullptr;
    Mat4 model{1};
    int queue = 2000;      ///< The material's render queue unless a renderer overrides it.
    int sortingOrder = 0;  ///< Within a queue, lower first.
    float distance = 0;    ///< Depth in front of the camera, metres; filled in by DrawList::Sort.
    int lightmapIndex = -1;
    Vec4 lightmapScaleOffset{1, 1, 0, 0};
    Color tint = Color::White();          ///< Multiplies the material colour (u_Tint), without a material instance.
    bool receiveShadows = true;           ///< Darkened where the shadow map says the key light is blocked.
    std::optional<ViewportRect> scissor;  ///< Pixels from the bottom left of the target.
    StencilMode stencil = StencilMode::Off;
    uint8_t stencilRef = 0;
    bool colorWrite = true;
    /// Overrides the camera's view and projection, for 3D models shown inside a 2D page.
    std::optional<Mat4> viewProjection;
};

/// The draws of one camera. Sort orders them: queue first, then sorting order; in an opaque queue near things
/// come first (they hide what is behind them from the rasteriser), in a transparent queue far things come first so
/// that blending is right. Equal keys keep the order of submission, which the UI relies on.
class DrawList {
public:
    void Add(const DrawItem& item) { items_.push_back(item); }
    void Clear() { items_.clear(); }
    void Sort(const Vec3& cameraPosition, const Vec3& cameraForward);
    const std::vector<DrawItem>& Items() const { return items_; }
    std::vector<DrawItem>& Items() { return items_; }
    size_t Size() const { return items_.size(); }

private:
    std::vector<DrawItem> items_;
};

}  // namespace mortwake
