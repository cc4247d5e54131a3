/*
 * Registers the outfit part marker's fields and place names, so that templates can carry them.
 */
#include "armoury/player_skin.h"

#include "engine/core/describe.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace mortwake {

DESCRIBE_ENUM(PlayerSkinPlaceHolder, None, Hat, Eye, Mouth, Back, Clothes, HeadClothes, BagBelt);
DESCRIBE(PlayerSkin, Component, FIELDS(mesh, bindSkinnedMesh, placeHolder));

}  // namespace mortwake
