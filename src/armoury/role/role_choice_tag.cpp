/*
 * Sets the tab's captions in Init and redraws its two marks in Refresh, from the role given by
 * SetData and the player's current roleID.
 */
#include "armoury/role/role_choice_tag.h"

#include "app/ui_text.h"
#include "armoury/role/role_page_kit.h"
#include "data/player/player_data_system.h"
#include "data/role/role_data.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(RoleChoiceTag, ChoiceTag, FIELDS(lockObj, lockTxt, selectObj, selectTxt));

void RoleChoiceTag::Init() {
    ChoiceTag::Init();
    if (UIText* lock = lockTxt.TryGet()) lock->SetText("LOCK");
    if (UIText* select = selectTxt.TryGet()) select->SetText("SELECT_FIGHT");
}

void RoleChoiceTag::Refresh() {
    ChoiceTag::Refresh();
    // SetData only stores the role; the marks change with the next Refresh.
    if (!curRoleData) return;
    role_page::SetShown(lockObj, !curRoleData->saveData.isUnlock);
    role_page::SetShown(selectObj, curRoleData->itemID == PlayerDataSystem::Player().roleID);
}

}  // namespace mortwake
