#pragma once
// Draws a mesh where its object is.

#include <memory>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace mortwake {

/// Draws its mesh at its object's pose, sub-mesh n with material slot n (the last slot serves the rest).
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;

    Bounds WorldBounds() const override;
    void Collect(const Camera& camera, DrawList& list) override;
    /// Set by static batching: a batch draws this mesh now, and this renderer only keeps its bounds and notices.
    void SetBatched(bool batched) { batched_ = batched; }
    bool Batched() const { return batched_; }

private:
    bool batched_ = false;
};

}  // namespace mortwake
