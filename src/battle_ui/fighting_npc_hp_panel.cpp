/*
 * Keeps a row for each character shown in the battle and passes calls on to the rows. Init finds
 * or makes a row, Refresh and Rebrith work on the active ones, and GameInit destroys them all
 * between battles.
 */
#include "battle_ui/fighting_npc_hp_panel.h"

#include "battle_ui/fighting_npc_hp_child.h"
#include "battle_ui/ui_target_point.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "stage/scene_npc.h"

namespace mortwake {

DESCRIBE(FightingNPCHpPanel, Component, FIELDS(npcPre), METHODS(GameInit, Refresh, Rebrith));

void FightingNPCHpPanel::GameInit() {
    for (const Ref<FightingNPCHpChild>& entry : npcList) {
        FightingNPCHpChild* row = entry.TryGet();
        if (!row) continue;
        row->active = false;
        row->Owner().SetActive(false);
    }
    Hide();
    // Rows outlive their characters (a task's end, the scene's unload), so a new battle starts without any.
    for (const Ref<FightingNPCHpChild>& entry : npcList) {
        FightingNPCHpChild* row = entry.TryGet();
        if (!row) continue;
        // The marker is not a child of the row, so destroying the row alone would leave it behind.
        if (UITargetPoint* marker = row->curTargePoint.TryGet()) Destroy(marker->Owner());
        Destroy(row->Owner());
    }
    npcList.clear();
}

void FightingNPCHpPanel::Hide() {
    for (const Ref<FightingNPCHpChild>& entry : npcList) {
        if (FightingNPCHpChild* row = entry.TryGet()) row->ResetState();
    }
}

void FightingNPCHpPanel::Init(SceneNPC* npc, bool _isShow, bool tag) {
    if (!npc) return;
    for (const Ref<FightingNPCHpChild>& entry : npcList) {
        FightingNPCHpChild* row = entry.TryGet();
        // A known character gets its old row back, so repeated calls with other flags add no
        // second bar.
        if (row && row->curNpc.TryGet() == npc) {
            row->Init(npc, _isShow, tag);
            return;
        }
    }
    SceneObject* made = Template::Instantiate(npcPre, &Owner());
    FightingNPCHpChild* row = made ? made->GetComponent<FightingNPCHpChild>() : nullptr;
    // A template that fails to load or carries no row component adds nothing to the list.
    if (!row) return;
    made->SetLocalPosition(Vec3(0));
    made->SetLocalScale(Vec3(1));
    row->Init(npc, _isShow, tag);
    npcList.emplace_back(row);
}

void FightingNPCHpPanel::Refresh() {
    for (const Ref<FightingNPCHpChild>& entry : npcList) {
        FightingNPCHpChild* row = entry.TryGet();
        // A row whose character is gone shows nothing.
        if (row && row->active && !row->HasNpc()) row->ResetState();
        if (row && row->active && row->HasNpc()) row->Refresh();
    }
}

void FightingNPCHpPanel::Rebrith() {
    for (const Ref<FightingNPCHpChild>& entry : npcList) {
        FightingNPCHpChild* row = entry.TryGet();
        // The active flag decides who is revived, not whether the character is still alive, so a
        // row shown with isShow false is passed over.
        if (!row || !row->active) continue;
        if (SceneNPC* npc = row->curNpc.TryGet()) npc->DoRebirth();
    }
}

}  // namespace mortwake
