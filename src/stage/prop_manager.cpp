/*
 * Turns drop results into visible pick-ups taken from a reusable pool. ShowDropItems asks the
 * battle data for item ids and passes each to CreateDropProp, which looks for a free pick-up of
 * the right kind, or has Make add one, then loads, places and enables it. The pool only grows;
 * RecycleDrops hides its pick-ups for later use.
 */
#include "stage/prop_manager.h"

#include <string>

#include "app/debug_darove.h"
#include "data/battle_kinds.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "stage/fighting_data_manager.h"
#include "stage/prop_data_manager.h"

namespace mortwake {

DESCRIBE(PropManager, Component);

void PropManager::OnWake() {
    GetWorld().KeepAcrossLoads(Owner());
    PropDataManager::Props();  // the prop rows answer item lookups of the pick-ups from here on
    // NUM is the end mark and gets no pick-ups; the kinds from GOLD up to the one before it get
    // three each.
    for (int kind = static_cast<int>(DropType::GOLD); kind < static_cast<int>(DropType::NUM); ++kind) {
        for (int i = 0; i < kMadeInAdvance; ++i) Make(static_cast<DropType>(kind));
    }
    RecycleDrops();
}

DropProp* PropManager::Make(DropType kind) {
    // The kind's enum name is also its template's file name, so renaming an enumerator needs a
    // renamed template. A number without a name yields nullptr.
    const EnumInfo* names = Types::EnumOf<DropType>();
    const std::string* name = names ? names->NameOf(static_cast<int>(kind)) : nullptr;
    if (!name) return nullptr;
    SceneObject* made = Template::Instantiate(kTemplateFolder + *name, &Owner());
    DropProp* drop = made ? made->GetComponent<DropProp>() : nullptr;
    if (!drop) {
        log::Error("the pick-up template {}{} holds no DropProp", kTemplateFolder, *name);
        return nullptr;
    }
    pool.emplace_back(drop);
    return drop;
}

void PropManager::ShowDropItems(const SceneObject& point, StagePropTargetType type, int id) {
    FightingDataManager* battle = FightingDataManager::Instance();
    if (!battle || !FightingDataManager::PlayingStage()) return;
    DropMode mode = DropMode::PLACED;
    switch (type) {
        case StagePropTargetType::Normal:
        case StagePropTargetType::Elite:
        case StagePropTargetType::Boss: mode = DropMode::MONSTER; break;
        case StagePropTargetType::Box:
        case StagePropTargetType::Pot: mode = DropMode::CHEST; break;
    }
    // An id that occurs twice in the result gives two separate pick-ups.
    for (int item : battle->GetRandomDrop(type, id)) CreateDropProp(item, point, mode);
}

void PropManager::CreateDropProp(int id, const SceneObject& point, DropMode mode) {
    const DropType kind = FightingDataManager::ItemIDToDropType(id);
    if (kind == DropType::NONE) {
        DebugDarove::LogError("当前掉落 “空” 物品ID 为 " + std::to_string(id));
        return;
    }
    DropProp* drop = nullptr;
    for (const Ref<DropProp>& pooled : pool) {
        DropProp* candidate = pooled.TryGet();
        // Both tests must hold: a pick-up that is still switched on, or whose state is not back to
        // NONE, counts as in use.
        if (candidate && candidate->Type == kind && candidate->state() == GamePropState::NONE &&
            !candidate->Owner().ActiveSelf()) {
            drop = candidate;
            break;
        }
    }
    // If all three gold pick-ups are out, a fourth is made here and stays in the pool.
    if (!drop) drop = Make(kind);
    if (!drop) return;
    // Item and mode are set before SetActive, because Prop runs Init when its object is enabled.
    drop->Preset(id, mode);
    Vec3 at = point.Position();
    if (mode == DropMode::MONSTER) at.y += kMonsterLift;
    SceneObject& object = drop->Owner();
    object.SetPosition(at);
    object.SetRotation(point.Rotation());
    object.SetActive(true);
}

void PropManager::RecycleDrops() {
    for (const Ref<DropProp>& pooled : pool) {
        if (DropProp* drop = pooled.TryGet()) drop->OnHide();
    }
}

}  // namespace mortwake
