/*
 * Ties one character to a health bar and a pooled screen marker. Init binds both and Refresh
 * redraws the bar. The marker lives under the pool's root, so ResetState and OnDisable have to
 * hide it separately.
 */
#include "battle_ui/fighting_npc_hp_child.h"

#include <string>

#include "app/ui_manager.h"
#include "app/ui_pool.h"
#include "battle_ui/ui_target_point.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"
#include "stage/process_asset.h"
#include "stage/scene_npc.h"

namespace mortwake {

DESCRIBE(FightingNPCHpChild, Component, FIELDS(curNpc, curTargePoint, hpBar, active));

namespace {

/// The marker sits a little under the character's origin.
const Vec3 kMarkerOffset{0, -0.1f, 0};

}  // namespace

void FightingNPCHpChild::Init(SceneNPC* npc, bool isShow, bool tag) {
    curNpc = npc;
    active = isShow;
    // Switching the row off can run OnDisable, which hides the marker, so the marker is set up
    // after this; it can show while the bar is hidden.
    Owner().SetActive(isShow);
    UITargetPoint* marker = Marker();
    // The row is already bound here, so having no pool costs only the marker.
    if (!marker) return;
    if (tag && npc) {
        marker->Init(TaskType::CHECK_MONSTER, &npc->Owner());
        marker->Owner().SetActive(true);
    } else {
        marker->Owner().SetActive(false);
    }
    marker->SetOffset(kMarkerOffset);
}

UITargetPoint* FightingNPCHpChild::Marker() {
    // The marker taken on first use is kept for the row's later Init calls.
    if (UITargetPoint* marker = curTargePoint.TryGet()) return marker;
    UIManager* pages = UIManager::Instance();
    UIPool* pool = pages ? pages->uiPool.TryGet() : nullptr;
    UITargetPoint* marker = pool ? pool->SetUIPool<UITargetPoint>(UIPoolRoot::FightingRoot, false) : nullptr;
    if (!marker) return nullptr;
    // Renamed, the pool never hands it out again and hiding the task markers passes it by.
    marker->Owner().SetName(marker->Owner().Name() + kMarkerSuffix);
    curTargePoint = marker;
    return marker;
}

void FightingNPCHpChild::ResetState() {
    Owner().SetActive(false);
    if (UITargetPoint* marker = curTargePoint.TryGet()) marker->Owner().SetActive(false);
}

void FightingNPCHpChild::Refresh() {
    SceneNPC* npc = curNpc.TryGet();
    UiImage* bar = hpBar.TryGet();
    if (!npc || !bar) return;
    float most = npc->MaxHP();
    // 30 of 120 fills 0.25; a maximum of 0 gives an empty bar.
    bar->SetFillAmount(most > 0 ? npc->HP() / most : 0);
}

void FightingNPCHpChild::OnDisable() {
    if (UITargetPoint* marker = curTargePoint.TryGet()) marker->Owner().SetActive(false);
}

}  // namespace mortwake
