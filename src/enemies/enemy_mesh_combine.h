#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class SkinnedMeshRenderer;

/// Merges an enemy's skinned body parts into one renderer when it wakes, so that a change of shader touches one.
class EnemyMeshCombine : public Component {
public:
    static constexpr const char* kCombinedName = "CombinedMesh";

    /// Every skinned part of the body; empty takes those found below the object.
    std::vector<Ref<SkinnedMeshRenderer>> allMeshes;

    /// The one renderer of the body: the only part unchanged, else a new renderer over all parts, which are then
    /// switched off.
    SkinnedMeshRenderer* CombineMesh();
    /// Switches the part at `index` off (a cut-off limb) or every part back on, and combines them again.
    SkinnedMeshRenderer* Recombine(int hiddenIndex);
};

}  // namespace mortwake
