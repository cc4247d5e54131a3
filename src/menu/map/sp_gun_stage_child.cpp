/*
 * Draws the weapon kind of a stage's row on its map entrance, using the row's weapon type as an
 * index into the sprite list.
 */
#include "menu/map/sp_gun_stage_child.h"

#include "app/local_move_tool.h"
#include "data/stages/stage_data.h"
#include "engine/core/describe.h"
#include "engine/ui/ui_image.h"
#include "menu/map/ui_map_scene.h"

namespace mortwake {

DESCRIBE(SpGunStageChild, SpStageChild, FIELDS(imgMove, gunImg, GunSprArr));

void SpGunStageChild::ReInitTran() {
    FindAnchor(&UIMapScene::SearchInfiteSniper);
}

void SpGunStageChild::Refresh() {
    SpStageChild::Refresh();
    UiImage* image = gunImg.TryGet();
    if (!curStageData || !image) return;
    const auto type = static_cast<size_t>(curStageData->limiteGunType);
    // The cast to `size_t` turns a negative type into a huge index, so this one test covers both
    // ends; with 5 sprites, types 0 to 4 pass.
    if (type >= GunSprArr.size()) return;
    image->sprite = GunSprArr.at(type);
    image->SetDirty();
}

void SpGunStageChild::SetChoice(bool choice) {
    SpStageChild::SetChoice(choice);
    if (LocalMoveTool* move = imgMove.TryGet()) move->StartMove();
}

}  // namespace mortwake
