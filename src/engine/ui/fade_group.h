#pragma once
// Fading and switching off a whole subtree of the interface at once.

#include "engine/scene/color_target.h"
#include "engine/scene/component.h"

namespace mortwake {

class SceneObject;

/// Multiplies the alpha of every graphic below it, and can make the subtree ignore pointers or stop its widgets
/// from reacting. Groups multiply down the tree unless one ignores those above it.
class FadeGroup : public Component, public IColorTarget {
public:
    float alpha = 1;  ///< 0..1.
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// Fades act on the alpha alone.
    Color TweenColor() const override { return {1, 1, 1, alpha}; }
    void SetTweenColor(const Color& color) override { alpha = color.a; }

    /// False when an enabled group from `object` up is not interactable.
    static bool InteractableAt(const SceneObject& object);
    /// False when an enabled group from `object` up lets pointers through.
    static bool BlocksRaycastsAt(const SceneObject& object);
};

}  // namespace mortwake
