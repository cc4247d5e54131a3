#pragma once

#include "armoury/player_skin_place_holder.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class SkinnedMeshRenderer;

/// Marks the root of an outfit part's template: the mesh it brings and whether it is bent by the character's
/// skeleton or hung, rigid, on the head bone.
class PlayerSkin : public Component {
public:
    Ref<SkinnedMeshRenderer> mesh;
    bool bindSkinnedMesh = true;
    PlayerSkinPlaceHolder placeHolder = PlayerSkinPlaceHolder::None;
};

}  // namespace mortwake
