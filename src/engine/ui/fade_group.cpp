/*
 * Walks from an object up through its ancestors and combines the enabled fade groups it meets, so
 * one refusing group is enough to turn the answer false and no groups at all gives true.
 */
#include "engine/ui/fade_group.h"

#include "engine/core/describe.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(FadeGroup, Component, FIELDS(alpha, interactable, blocksRaycasts, ignoreParentGroups));
namespace {

template <typename Visit>
void ForEachGroup(const SceneObject& object, Visit&& visit) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        for (FadeGroup* group : at->GetComponents<FadeGroup>()) {
            // A disabled group is skipped whole, so its ignoreParentGroups does not stop the walk
            // either.
            if (!group->IsActiveAndEnabled()) continue;
            visit(*group);
            if (group->ignoreParentGroups) return;
        }
    }
}

}  // namespace

bool FadeGroup::InteractableAt(const SceneObject& object) {
    bool interactable = true;
    ForEachGroup(object, [&](const FadeGroup& group) { interactable = interactable && group.interactable; });
    return interactable;
}

bool FadeGroup::BlocksRaycastsAt(const SceneObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](const FadeGroup& group) { blocks = blocks && group.blocksRaycasts; });
    return blocks;
}

}  // namespace mortwake
