#pragma once
// Joining still meshes that share a material, to cut draw calls.

#include <span>
#include <vector>

namespace mortwake {

class MeshRenderer;
class SceneObject;

/// Static batching: the mesh renderers below a root that never move are joined, per material, layer and light
/// map, into one mesh each, drawn by a new object under the root (so the root may still be moved as a whole). The
/// joined renderers stop drawing but keep their bounds and visibility notices. Software rasterisers pay for each draw
/// call, so a street of props becomes a few draws. A renderer with a transparent sub-mesh keeps drawing itself whole.
class StaticBatching {
public:
    /// Joins the active, enabled, unbatched mesh renderers below `root` (itself included). Returns the renderers
    /// of the new batch objects.
    static std::vector<MeshRenderer*> Combine(SceneObject& root);
    /// The same for the renderers below `sources` only (each included), drawn by new objects under `root`: what
    /// else lies below the root, things that move or hide, keeps drawing itself.
    static std::vector<MeshRenderer*> Combine(SceneObject& root, std::span<SceneObject* const> sources);
};

}  // namespace mortwake
