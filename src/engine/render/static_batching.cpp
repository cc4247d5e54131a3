/*
 * Gathers the mesh renderers under the given sources, splits them into sub-meshes and groups these
 * in a map by what one draw can hold only once. Append then copies each group's vertices into one
 * new mesh, already moved into the root's space, and a new child of the root draws it. Renderers
 * are marked as batched only after the meshes are built, and a later call passes over those
 * marked. Between calls nothing is kept but these marks and the new objects.
 */
#include "engine/render/static_batching.h"

#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace mortwake {
namespace {

/// What draws of one batch must share.
struct Key {
    // A bare pointer, used for comparing; the shared pointer in each Piece keeps the material
    // alive while the groups exist.
    Material* material;
    int layer;
    int lightmapIndex;
    int queue;
    int sortingOrder;
    auto operator<=>(const Key&) const = default;
};

/// One sub-mesh of one renderer, to be joined.
struct Piece {
    MeshRenderer* renderer;
    std::shared_ptr<Material> material;
    size_t subMesh;
};

/// Appends the piece in the space of `root`, whose child draws the batch.
void Append(const Piece& piece, const Mat4& toRoot, Mesh& into) {
    const Mesh& mesh = *piece.renderer->mesh;
    Mat4 pose = toRoot * piece.renderer->Owner().LocalToWorld();
    // The inverse transpose keeps normals at right angles to their surface when the pose scales
    // the axes unequally.
    glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(pose)));
    const Vec4& st = piece.renderer->lightmapScaleOffset;
    SubMesh run = mesh.GetSubMesh(piece.subMesh);
    // Only the vertices this sub-mesh uses, renumbered.
    std::map<uint32_t, uint32_t> renumbered;
    for (uint32_t i = run.indexStart; i < run.indexStart + run.indexCount; ++i) {
        uint32_t source = mesh.indices.at(i);
        // The new number is the size before the push, so it is the slot the vertex is about to
        // fill. With 100 positions already there, source indices 7, 9, 7 become 100, 101, 100.
        auto [it, added] = renumbered.try_emplace(source, static_cast<uint32_t>(into.positions.size()));
        if (added) {
            into.positions.push_back(Vec3(pose * Vec4(mesh.positions.at(source), 1)));
            into.normals.push_back(
                math::Normalize(turn * (source < mesh.normals.size() ? mesh.normals[source] : Vec3(0, 1, 0))));
            into.uvs.push_back(source < mesh.uvs.size() ? mesh.uvs[source] : Vec2(0));
            // The light-map scale and offset are baked in, since the batch draws with one of each.
            Vec2 uv2 = source < mesh.uvs2.size() ? mesh.uvs2[source] : Vec2(0);
            // For example, a scale of (0.5, 0.5) and an offset of (0.25, 0) take the corner (1, 1)
            // to (0.75, 0.5).
            into.uvs2.push_back(uv2 * Vec2(st.x, st.y) + Vec2(st.z, st.w));
            into.colors.push_back(source < mesh.colors.size() ? mesh.colors[source] : Vec4(1));
        }
        into.indices.push_back(it->second);
    }
}

}  // namespace

std::vector<MeshRenderer*> StaticBatching::Combine(SceneObject& root) {
    SceneObject* const self[] = {&root};
    return Combine(root, self);
}

std::vector<MeshRenderer*> StaticBatching::Combine(SceneObject& root, std::span<SceneObject* const> sources) {
    // Ordered by material address first, so the numbering of the batches can differ from run to
    // run.
    std::map<Key, std::vector<Piece>> groups;
    std::vector<MeshRenderer*> joined;
    std::vector<MeshRenderer*> renderers;
    std::set<MeshRenderer*> listed;  // a source inside another is joined once
    for (SceneObject* source : sources) {
        if (!source) continue;
        for (MeshRenderer* renderer : source->GetComponentsInChildren<MeshRenderer>()) {
            if (listed.insert(renderer).second) renderers.push_back(renderer);
        }
    }
    for (MeshRenderer* renderer : renderers) {
        if (!renderer->IsActiveAndEnabled() || !renderer->mesh || renderer->Batched()) continue;
        if (renderer->mesh->Skinned()) continue;
        for (size_t i = 0; i < renderer->mesh->SubMeshCount(); ++i) {
            const auto& list = renderer->SharedMaterials();
            // With fewer materials than sub-meshes the last one serves the rest: three sub-meshes
            // with two materials use 0, 1, 1.
            std::shared_ptr<Material> material =
                list.empty() ? Material::Fallback() : list[std::min(i, list.size() - 1)];
            // A negative queue on the renderer means that the material's own applies.
            int queue = renderer->renderQueue >= 0 ? renderer->renderQueue : material->RenderQueue();
            // Transparent draws are sorted one by one; joined, they could not be.
            if (queue >= queue::kFirstTransparent) continue;
            Key key{material.get(), renderer->Owner().Layer(), renderer->lightmapIndex, queue, renderer->sortingOrder};
            groups[key].push_back({renderer, material, i});
        }
        // Renderers with transparent sub-meshes are listed too; the last loop sorts them out.
        joined.push_back(renderer);
    }
    std::vector<MeshRenderer*> batches;
    int number = 0;
    for (const auto& [key, pieces] : groups) {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = fmt::format("Static Batch {}", number);
        Mat4 toRoot = root.WorldToLocal();
        for (const Piece& piece : pieces) Append(piece, toRoot, *mesh);
        mesh->MarkChanged();
        SceneObject& holder = root.AddChild(fmt::format("Static Batch {}", number++));
        holder.SetLayer(key.layer);
        auto& batch = holder.AddComponent<MeshRenderer>();
        batch.mesh = mesh;
        // Any piece would do, as the whole group has the same material.
        batch.SetSharedMaterial(pieces.front().material);
        batch.lightmapIndex = key.lightmapIndex;
        batch.renderQueue = key.queue;
        batch.sortingOrder = key.sortingOrder;
        batch.shadowCasting = ShadowCasting::Off;  // The pieces still cast their own.
        batches.push_back(&batch);
    }
    // Only renderers with every sub-mesh in a batch stop drawing themselves.
    for (MeshRenderer* renderer : joined) {
        bool all = true;
        const auto& list = renderer->SharedMaterials();
        for (size_t i = 0; i < renderer->mesh->SubMeshCount(); ++i) {
            // Material and queue are chosen as in the grouping loop above; change both together,
            // or a renderer could stop drawing a sub-mesh that no batch holds.
            const auto& material = list.empty() ? Material::Fallback() : list[std::min(i, list.size() - 1)];
            int queue = renderer->renderQueue >= 0 ? renderer->renderQueue : material->RenderQueue();
            all &= queue < queue::kFirstTransparent;
        }
        if (all) renderer->SetBatched(true);
    }
    log::Debug("static batching under {}: {} renderers into {} draws", root.Path(), joined.size(), batches.size());
    return batches;
}

}  // namespace mortwake
