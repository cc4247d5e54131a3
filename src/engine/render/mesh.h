#pragma once
// Triangle meshes: the vertex data kept in memory and its copy on the GPU.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bounds.h"

namespace mortwake {

/// A run of indices drawn with one material.
struct SubMesh {
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
};

/// Triangles with optional normals, texture coordinates (v = 0 is a picture's top row), colours and up to four
/// bone influences a vertex. Edit the lists, then call MarkChanged so that the GPU copy follows. A mesh with
/// bones carries one bind pose (the inverse of the bone's model-space pose) and one bone name a bone.
class Mesh {
public:
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Vec2> uvs2;  ///< Light-map coordinates.
    std::vector<Vec4> colors;
    std::vector<glm::u16vec4> boneIndices;
    std::vector<Vec4> boneWeights;
    std::vector<Mat4> bindPoses;
    std::vector<std::string> boneNames;
    std::vector<uint32_t> indices;
    /// Empty means one sub-mesh over all indices.
    std::vector<SubMesh> subMeshes;

    Mesh() = default;
    ~Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    size_t SubMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
    SubMesh GetSubMesh(size_t index) const;
    size_t TriangleCount() const { return indices.size() / 3; }
    bool Skinned() const { return !bindPoses.empty() && boneIndices.size() == positions.size(); }

    const Bounds& LocalBounds() const { return bounds_; }
    void RecalculateBounds();
    /// Call after editing the lists. Also recalculates the bounds.
    void MarkChanged();
    /// The same when the caller already knows the bounds of the positions, as skinning does.
    void MarkChanged(const Bounds& bounds);
    /// Marks the vertex data as changing every frame (skinning, particles, lines), which keeps it in a buffer
    /// that is rewritten in place.
    void SetDynamic(bool dynamic) { dynamic_ = dynamic; }

    /// Makes the GPU copy current and binds it. Needs a current context. Returns false for an empty mesh.
    bool Bind();

    /// A flat-shaded box of `size` centred on the origin, one colour a face pair.
    static std::shared_ptr<Mesh> Box(const Vec3& size, const Color& color = Color::White());
    /// A flat quad on the xz plane facing +y, `size` wide and deep.
    static std::shared_ptr<Mesh> Plane(const Vec2& size, const Color& color = Color::White());
    /// A quad on the xy plane facing -z (towards a camera that looks along +z), from -0.5 to 0.5.
    static std::shared_ptr<Mesh> Quad();
    /// A flat-shaded cylinder or cone (topRadius 0) standing on the origin.
    static std::shared_ptr<Mesh> Cylinder(float bottomRadius, float topRadius, float height, int sides,
                                          const Color& color = Color::White());

private:
    void Upload();
    void Release();

    Bounds bounds_;
    bool dynamic_ = false;
    bool dirty_ = true;
    unsigned generation_ = 0;
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    size_t uploadedVertices_ = 0;
    size_t uploadedIndices_ = 0;
};

}  // namespace mortwake
