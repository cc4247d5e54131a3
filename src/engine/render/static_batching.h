#pragma once
// Joining still meshes that share a material, to cut draw calls.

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
};

}  // namespace mortwake
