/*
 * Gathers the body's skinned parts once, then builds a child object whose single renderer draws
 * them, and switches the parts off. Both entry points share Recombine, where -1 means that nothing
 * is hidden.
 */
#include "enemies/enemy_mesh_combine.h"

#include "engine/core/describe.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(EnemyMeshCombine, Component, FIELDS(allMeshes));

SkinnedMeshRenderer* EnemyMeshCombine::CombineMesh() {
    return Recombine(-1);
}

SkinnedMeshRenderer* EnemyMeshCombine::Recombine(int hiddenIndex) {
    if (allMeshes.empty()) {
        for (SkinnedMeshRenderer* part : Owner().GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
            // A combined body from an earlier pass is not a part; counting it would merge the same
            // skin twice.
            if (part->Owner().Name() != kCombinedName) allMeshes.emplace_back(part);
        }
    }
    std::vector<SkinnedMeshRenderer*> parts;
    for (size_t i = 0; i < allMeshes.size(); ++i) {
        SkinnedMeshRenderer* part = allMeshes[i].TryGet();
        // The index counts places in allMeshes, so a part that is gone keeps its slot and the
        // others keep their numbers.
        if (part && static_cast<int>(i) != hiddenIndex) parts.push_back(part);
    }
    // A lone part is returned untouched, or null when it no longer exists.
    if (allMeshes.size() == 1 && hiddenIndex < 0) return parts.empty() ? nullptr : parts.front();
    if (hiddenIndex < 0) {
        // A copy of an enemy that had combined already (a pool's copies of its template) carries that body too;
        // it would be drawn and bent beside the new one.
        for (const auto& child : Owner().Children()) {
            if (child->Name() == kCombinedName) GetWorld().Destroy(*child);
        }
    }
    SceneObject& holder = Owner().AddChild(kCombinedName);
    holder.SetLayer(Owner().Layer());
    auto& combined = holder.AddComponent<SkinnedMeshRenderer>();
    combined.Combine(parts);
    combined.updateWhenOffscreen = true;
    for (const Ref<SkinnedMeshRenderer>& part : allMeshes) {
        if (SkinnedMeshRenderer* renderer = part.TryGet()) renderer->SetEnabled(false);
    }
    return &combined;
}

}  // namespace mortwake
