#include "engine/render/skinned_mesh_renderer.h"

#include <limits>
#include <numeric>
#include <tuple>

#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(SkinnedMeshRenderer, Renderer, FIELDS(mesh, bones, updateWhenOffscreen));
namespace {

SceneObject* FindNamed(SceneObject& root, const std::string& name) {
    if (root.Name() == name) return &root;
    return root.FindDeep(name);
}

}  // namespace

namespace {

constexpr int32_t kBlended = -1;  ///< A vertex's kind: held by several bones, or by one at less than full weight.
constexpr int32_t kUnheld = -2;   ///< Held by no bone: it stays where the bind pose put it.

/// The matrix that moves vertex `v` of kind `kind`: its one bone's as it stands, or the weighted blend of its
/// bones' (divided by their total weight), or the identity.
const Mat4& VertexMatrix(const Mesh& source, std::span<const Mat4> palette, int32_t kind, size_t v, Mat4& blend) {
    static const Mat4 kIdentity(1);
    if (kind >= 0) return static_cast<size_t>(kind) < palette.size() ? palette[static_cast<size_t>(kind)] : kIdentity;
    if (kind == kUnheld) return kIdentity;
    const Vec4& weights = source.boneWeights[v];
    const glm::u16vec4& indices = source.boneIndices[v];
    blend = Mat4(0);
    float total = 0;
    for (int i = 0; i < 4; ++i) {
        if (weights[i] <= 0 || indices[i] >= palette.size()) continue;
        blend += palette[indices[i]] * weights[i];
        total += weights[i];
    }
    if (std::abs(total - 1) > 1e-3f) blend /= total;
    return blend;
}

}  // namespace

std::vector<int32_t> SkinnedMeshRenderer::VertexKinds(const Mesh& source, size_t boneCount) {
    std::vector<int32_t> kinds(source.positions.size(), kUnheld);
    for (size_t v = 0; v < kinds.size() && v < source.boneIndices.size() && v < source.boneWeights.size(); ++v) {
        const Vec4& weights = source.boneWeights[v];
        const glm::u16vec4& indices = source.boneIndices[v];
        int held = 0;
        int only = 0;
        for (int i = 0; i < 4; ++i) {
            if (weights[i] > 0 && indices[i] < boneCount) {
                ++held;
                only = i;
            }
        }
        // Most vertices of a jointed body follow one bone whole: its matrix is used as it stands.
        if (held == 1 && weights[only] == 1)
            kinds[v] = indices[only];
        else if (held > 0)
            kinds[v] = kBlended;
    }
    return kinds;
}

SkinnedMeshRenderer::BoundingSet SkinnedMeshRenderer::BoundingVertices(const Mesh& source,
                                                                       std::span<const int32_t> kinds) {
    // A flat-shaded body repeats each corner for every face that meets there; a corner held by one bone bends
    // the same however often it is repeated, so one of each is enough for the bounds. Blended vertices all count.
    std::vector<uint32_t> order(std::min(kinds.size(), source.positions.size()));
    std::iota(order.begin(), order.end(), 0u);
    auto key = [&](uint32_t v) {
        const Vec3& p = source.positions[v];
        return std::tuple(kinds[v], kinds[v] == kBlended ? v : 0u, p.x, p.y, p.z);
    };
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return key(a) < key(b); });
    order.erase(std::unique(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return key(a) == key(b); }),
                order.end());
    BoundingSet set;
    set.positions.reserve(order.size());
    for (uint32_t v : order) {
        if (set.runs.empty() || set.runs.back().kind != kinds[v]) set.runs.push_back({kinds[v], 0});
        set.positions.push_back(source.positions[v]);
        set.runs.back().end = static_cast<uint32_t>(set.positions.size());
    }
    set.vertices = std::move(order);
    return set;
}

Bounds SkinnedMeshRenderer::SkinBounds(const Mesh& source, std::span<const Mat4> palette, const BoundingSet& set) {
    if (set.positions.empty()) return {};
    Vec3 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
    // The same sums as SkinPositions, so that the bounds agree to the bit.
    auto take = [&](const Mat4& m, const Vec3& p) {
        Vec3 moved = Vec3(m[0]) * p.x + Vec3(m[1]) * p.y + Vec3(m[2]) * p.z + Vec3(m[3]);
        least = glm::min(least, moved);
        most = glm::max(most, moved);
    };
    Mat4 blend;
    uint32_t begin = 0;
    for (const BoundingSet::Run& run : set.runs) {
        if (run.kind == kBlended) {
            for (uint32_t i = begin; i < run.end; ++i)
                take(VertexMatrix(source, palette, run.kind, set.vertices[i], blend), set.positions[i]);
        } else {
            // A run of one bone (or of none) shares one matrix.
            const Mat4 m = VertexMatrix(source, palette, run.kind, 0, blend);
            for (uint32_t i = begin; i < run.end; ++i) take(m, set.positions[i]);
        }
        begin = run.end;
    }
    return Bounds::FromMinMax(least, most);
}

void SkinnedMeshRenderer::SkinPositions(const Mesh& source, std::span<const Mat4> palette,
                                        std::span<const int32_t> kinds, Mesh& target) {
    const size_t count = source.positions.size();
    target.positions.resize(count);
    Vec3 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
    Mat4 blend;
    for (size_t v = 0; v < count; ++v) {
        const Mat4& m = VertexMatrix(source, palette, kinds[v], v, blend);
        const Vec3& p = source.positions[v];
        Vec3 moved = Vec3(m[0]) * p.x + Vec3(m[1]) * p.y + Vec3(m[2]) * p.z + Vec3(m[3]);
        target.positions[v] = moved;
        least = glm::min(least, moved);
        most = glm::max(most, moved);
    }
    target.MarkChanged(count > 0 ? Bounds::FromMinMax(least, most) : Bounds());
}

void SkinnedMeshRenderer::SkinNormals(const Mesh& source, std::span<const Mat4> palette, std::span<const int32_t> kinds,
                                      Mesh& target) {
    const size_t count = std::min(source.normals.size(), source.positions.size());
    target.normals.resize(source.normals.size());
    Mat4 blend;
    for (size_t v = 0; v < count; ++v) {
        const Mat4& m = VertexMatrix(source, palette, kinds[v], v, blend);
        const Vec3& n = source.normals[v];
        // As math::Normalize, written out so that it is done in the loop rather than called for every vertex.
        const Vec3 bent = Vec3(m[0]) * n.x + Vec3(m[1]) * n.y + Vec3(m[2]) * n.z;
        const float length = glm::length(bent);
        target.normals[v] = length > math::kEpsilon ? bent / length : Vec3(0);
    }
    target.MarkChanged(target.LocalBounds());
}

void SkinnedMeshRenderer::Skin(const Mesh& source, std::span<const Mat4> palette, Mesh& target) {
    const std::vector<int32_t> kinds = VertexKinds(source, palette.size());
    SkinPositions(source, palette, kinds, target);
    SkinNormals(source, palette, kinds, target);
}

std::vector<std::string> SkinnedMeshRenderer::Rerig(SceneObject& skeleton) {
    std::vector<std::string> missing;
    if (!mesh) return missing;
    bones.resize(mesh->boneNames.size());
    for (size_t i = 0; i < mesh->boneNames.size(); ++i) {
        if (SceneObject* bone = FindNamed(skeleton, mesh->boneNames[i])) {
            bones[i] = bone;
        } else {
            missing.push_back(mesh->boneNames[i]);
        }
    }
    if (!missing.empty()) log::Warning("{}: {} bones not found under {}", Path(), missing.size(), skeleton.Path());
    versions_.clear();
    return missing;
}

void SkinnedMeshRenderer::Combine(std::span<SkinnedMeshRenderer* const> parts) {
    auto combined = std::make_shared<Mesh>();
    combined->name = "Combined";
    std::vector<Ref<SceneObject>> allBones;
    // One run of triangles for each material, in the order the materials first appear: parts that share a
    // material are drawn in one call.
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<std::vector<uint32_t>> runs;
    auto runOf = [&](const std::shared_ptr<Material>& material) -> std::vector<uint32_t>& {
        for (size_t i = 0; i < materials.size(); ++i) {
            if (materials[i] == material) return runs[i];
        }
        materials.push_back(material);
        return runs.emplace_back();
    };
    for (const SkinnedMeshRenderer* part : parts) {
        if (!part || !part->mesh) continue;
        const Mesh& source = *part->mesh;
        uint32_t firstVertex = static_cast<uint32_t>(combined->positions.size());
        uint16_t firstBone = static_cast<uint16_t>(combined->bindPoses.size());
        size_t count = source.positions.size();
        auto append = [count](auto& into, const auto& from, auto fill) {
            for (size_t i = 0; i < count; ++i) into.push_back(i < from.size() ? from[i] : fill);
        };
        append(combined->positions, source.positions, Vec3(0));
        append(combined->normals, source.normals, Vec3(0, 1, 0));
        append(combined->uvs, source.uvs, Vec2(0));
        append(combined->uvs2, source.uvs2, Vec2(0));
        append(combined->colors, source.colors, Vec4(1));
        append(combined->boneWeights, source.boneWeights, Vec4(0));
        for (size_t i = 0; i < count; ++i) {
            glm::u16vec4 local = i < source.boneIndices.size() ? source.boneIndices[i] : glm::u16vec4(0);
            combined->boneIndices.push_back(local + glm::u16vec4(firstBone));
        }
        const auto& partMaterials = part->SharedMaterials();
        for (size_t s = 0; s < source.SubMeshCount(); ++s) {
            const std::shared_ptr<Material>& material =
                partMaterials.empty() ? Material::Fallback() : partMaterials[std::min(s, partMaterials.size() - 1)];
            std::vector<uint32_t>& run = runOf(material);
            SubMesh sub = source.GetSubMesh(s);
            for (uint32_t i = sub.indexStart; i < sub.indexStart + sub.indexCount && i < source.indices.size(); ++i)
                run.push_back(source.indices[i] + firstVertex);
        }
        for (size_t b = 0; b < source.bindPoses.size(); ++b) {
            combined->bindPoses.push_back(source.bindPoses[b]);
            combined->boneNames.push_back(b < source.boneNames.size() ? source.boneNames[b] : "");
            allBones.push_back(b < part->bones.size() ? part->bones[b] : Ref<SceneObject>());
        }
    }
    for (const std::vector<uint32_t>& run : runs) {
        combined->subMeshes.push_back(
            {static_cast<uint32_t>(combined->indices.size()), static_cast<uint32_t>(run.size())});
        combined->indices.insert(combined->indices.end(), run.begin(), run.end());
    }
    combined->MarkChanged();
    mesh = combined;
    bones = std::move(allBones);
    SetSharedMaterials(std::move(materials));
    versions_.clear();
}

bool SkinnedMeshRenderer::PaletteSharingCurrent() const {
    if (sharingFor_ != mesh.get() || paletteFirst_.size() != mesh->bindPoses.size()) return false;
    for (size_t i = 0; i < paletteKeys_.size(); ++i) {
        if (paletteKeys_[i] != (i < bones.size() ? bones[i].Key() : nullptr)) return false;
    }
    return true;
}

void SkinnedMeshRenderer::SharePalette() {
    // Parts combined on one skeleton list its bones again, each with the same bind pose; such a slot takes the
    // matrix of the first slot like it instead of working it out again.
    const size_t count = mesh->bindPoses.size();
    sharingFor_ = mesh.get();
    versions_.clear();
    paletteKeys_.resize(count);
    paletteFirst_.resize(count);
    paletteOwnSlots_.clear();
    for (size_t i = 0; i < count; ++i) {
        paletteKeys_[i] = i < bones.size() ? bones[i].Key() : nullptr;
        paletteFirst_[i] = static_cast<uint32_t>(i);
        for (uint32_t j : paletteOwnSlots_) {
            if (paletteKeys_[j] == paletteKeys_[i] && mesh->bindPoses[j] == mesh->bindPoses[i]) {
                paletteFirst_[i] = j;
                break;
            }
        }
        if (paletteFirst_[i] == i) paletteOwnSlots_.push_back(static_cast<uint32_t>(i));
    }
}

void SkinnedMeshRenderer::Prepare() {
    if (!mesh) return;
    if (!updateWhenOffscreen && !IsVisible() && skinnedFrom_ == mesh.get()) return;
    if (!PaletteSharingCurrent()) SharePalette();
    // Skins again only when the mesh, the object or a bone moved since the last time.
    versionsScratch_.clear();
    versionsScratch_.push_back(Owner().TransformVersion());
    for (uint32_t slot : paletteOwnSlots_) {
        const Ref<SceneObject>* bone = slot < bones.size() ? &bones[slot] : nullptr;
        versionsScratch_.push_back(bone && *bone ? (*bone)->TransformVersion() : 0);
    }
    if (skinnedFrom_ == mesh.get() && versionsScratch_ == versions_) return;
    std::swap(versions_, versionsScratch_);
    if (skinnedFrom_ != mesh.get()) {
        skinned_ = *mesh;
        skinned_.SetDynamic(true);
        skinnedFrom_ = mesh.get();
        vertexKinds_.clear();
    }
    // A mesh edited in place may have gained vertices or bones since its kinds were read.
    if (vertexKinds_.empty() || vertexKinds_.size() != mesh->positions.size() ||
        kindsBones_ != mesh->bindPoses.size()) {
        vertexKinds_ = VertexKinds(*mesh, mesh->bindPoses.size());
        kindsBones_ = mesh->bindPoses.size();
        bounding_ = BoundingVertices(*mesh, vertexKinds_);
    }
    Mat4 toObject = Owner().WorldToLocal();
    palette_.resize(mesh->bindPoses.size());
    for (uint32_t slot : paletteOwnSlots_) {
        const Ref<SceneObject>& bone = slot < bones.size() ? bones[slot] : Ref<SceneObject>();
        // A missing bone leaves its vertices in the bind pose.
        palette_[slot] = bone ? toObject * bone->LocalToWorld() * mesh->bindPoses[slot] : Mat4(1);
    }
    for (size_t i = 0; i < palette_.size(); ++i) palette_[i] = palette_[paletteFirst_[i]];
    // Culling needs the bounds in every frame; the vertices only a camera that draws them, so they wait for it.
    skinned_.MarkChanged(SkinBounds(*mesh, palette_, bounding_));
    verticesBehind_ = true;
}

void SkinnedMeshRenderer::BringVertices() {
    if (!verticesBehind_ || skinnedFrom_ != mesh.get()) return;
    SkinPositions(*mesh, palette_, vertexKinds_, skinned_);
    SkinNormals(*mesh, palette_, vertexKinds_, skinned_);
    verticesBehind_ = false;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    const Mesh* drawn = skinnedFrom_ ? &skinned_ : mesh.get();
    if (!drawn) return {Owner().Position(), Vec3(0)};
    return drawn->LocalBounds().Transformed(Owner().LocalToWorld());
}

void SkinnedMeshRenderer::Collect(const Camera&, DrawList& list) {
    if (!skinnedFrom_) return;
    BringVertices();
    for (size_t i = 0; i < skinned_.SubMeshCount(); ++i) {
        DrawItem item = MakeItem(i);
        item.mesh = &skinned_;
        item.subMesh = static_cast<uint32_t>(i);
        list.Add(item);
    }
}

}  // namespace mortwake
