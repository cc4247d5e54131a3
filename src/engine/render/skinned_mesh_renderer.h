#pragma once
// Draws a mesh bent by bones that are scene objects.

#include <memory>
#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace mortwake {

class SceneObject;

/// Draws its mesh bent by `bones`, one scene object for each of the mesh's bind poses, with up to four
/// influences a vertex. Skinning is done on the CPU, so shaders stay the same for bent and rigid meshes: the
/// bounds before culling, so that they are those of the bent mesh, the vertices when a camera draws them; it is
/// done again only when a bone or the object moved.
class SkinnedMeshRenderer : public Renderer {
public:
    /// The mesh in its bind pose, with bind poses and bone names.
    std::shared_ptr<Mesh> mesh;
    std::vector<Ref<SceneObject>> bones;
    /// Skins even while no camera sees it; off, an unseen mesh keeps its last pose (moved with its object),
    /// which saves the work for people out of sight.
    bool updateWhenOffscreen = false;

    /// Points each bone at the object of the same name under `skeleton` (itself included), as when a model's
    /// clothes are put on another model's skeleton. Names that are not found keep their bone and are returned.
    std::vector<std::string> Rerig(SceneObject& skeleton);
    /// Becomes the union of `parts`: one mesh with one sub-mesh for each material of the parts (in the order they
    /// first appear, so parts that share a material are one draw), their bones one after another (bone indices
    /// offset, bind poses repeated for each part).
    void Combine(std::span<SkinnedMeshRenderer* const> parts);

    /// The bent mesh, in this object's space: its bounds as of the last Prepare, its vertices as of the last frame
    /// that drew it.
    const Mesh& SkinnedMesh() const { return skinned_; }
    Bounds WorldBounds() const override;
    void Prepare() override;
    void Collect(const Camera& camera, DrawList& list) override;

    /// Bends `source` by `palette` (bone-to-object matrix times bind pose, one a bone) into `target`.
    static void Skin(const Mesh& source, std::span<const Mat4> palette, Mesh& target);

private:
    /// For each vertex of `source`, the one bone that holds it whole, or a negative number: blended or unheld.
    static std::vector<int32_t> VertexKinds(const Mesh& source, size_t boneCount);
    /// The vertices the bounds are bent from, laid out for a quick pass: one of each place a bone (or blend)
    /// holds, which together have the bounds of all of them, in runs of one kind with their positions side by
    /// side, so that a frame that is not drawn reads a few kilobytes instead of the whole mesh.
    struct BoundingSet {
        struct Run {
            int32_t kind;
            uint32_t end;  ///< One past the run's last entry.
        };
        std::vector<Run> runs;
        std::vector<Vec3> positions;
        std::vector<uint32_t> vertices;  ///< Each entry's vertex in the mesh, which a blended one needs.
    };
    static BoundingSet BoundingVertices(const Mesh& source, std::span<const int32_t> kinds);
    /// The bounds of the bent bounding set.
    static Bounds SkinBounds(const Mesh& source, std::span<const Mat4> palette, const BoundingSet& set);
    /// The two halves of Skin: the positions with the bounds, and the normals.
    static void SkinPositions(const Mesh& source, std::span<const Mat4> palette, std::span<const int32_t> kinds,
                              Mesh& target);
    static void SkinNormals(const Mesh& source, std::span<const Mat4> palette, std::span<const int32_t> kinds,
                            Mesh& target);
    /// Whether the palette's shared slots were found for the present mesh and bones.
    bool PaletteSharingCurrent() const;
    void SharePalette();
    /// Bends the vertices by the palette of the last Prepare, when they lag behind its bounds.
    void BringVertices();

    Mesh skinned_;
    const Mesh* skinnedFrom_ = nullptr;
    std::vector<uint64_t> versions_;
    std::vector<uint64_t> versionsScratch_;
    std::vector<Mat4> palette_;              ///< Of the last Prepare.
    const Mesh* sharingFor_ = nullptr;       ///< The mesh the palette's sharing was found for.
    std::vector<const void*> paletteKeys_;   ///< The bone of each slot then, as its identity.
    std::vector<uint32_t> paletteFirst_;     ///< For each slot, the first slot of the same bone and bind pose.
    std::vector<uint32_t> paletteOwnSlots_;  ///< The slots that are their own first.
    std::vector<int32_t> vertexKinds_;       ///< Of the mesh skinned from.
    size_t kindsBones_ = 0;                  ///< The bones vertexKinds_ was read for.
    BoundingSet bounding_;
    bool verticesBehind_ = false;  ///< The bounds were bent in a frame that was not drawn.
};

}  // namespace mortwake
