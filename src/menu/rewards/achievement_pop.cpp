/*
 * Builds one item per achievement row and keeps the list ordered by what can be claimed. Init
 * makes the items, Show and a claim both lead to Refresh, and Refresh sorts them and puts the
 * scene in the same order. Init adds to the list without clearing it, so it should run once.
 */
#include "menu/rewards/achievement_pop.h"

#include <algorithm>
#include <string>

#include "app/game_audio_manager.h"
#include "app/ui_text.h"
#include "data/task/achievement_data.h"
#include "data/task/achievement_data_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "menu/rewards/achievement_item.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(AchievementPop, GamePage, FIELDS(itemsTran, itemPre, title));

namespace {

/// Claimable first, then under way, then done.
int Rank(const Ref<AchievementItem>& item) {
    const AchievementItem* shown = item.TryGet();
    // An item that is gone or has no row ranks last, so the sort does not read through a null
    // pointer.
    if (!shown || !shown->achieveData) return 3;
    switch (shown->achieveData->saveData.state) {
        case AchieveState::CanGet: return 0;
        case AchieveState::Unfinish: return 1;
        case AchieveState::Recieved: return 2;
    }
    return 3;
}

}  // namespace

void AchievementPop::Init() {
    GamePage::Init();
    AchievementItem* prefab = itemPre.TryGet();
    SceneObject* parent = itemsTran.TryGet();
    if (prefab && parent) {
        for (const auto& row : AchievementDataSystem::GetList()) {
            SceneObject* copy = Instantiate(prefab->Owner(), parent);
            if (!copy) continue;
            copy->SetLocalScale(Vec3(1));
            copy->SetLocalPosition(Vec3(0));
            copy->SetName("Achievement_" + std::to_string(row->id));
            auto* item = copy->GetComponent<AchievementItem>();
            if (!item) continue;
            // The item borrows the row; the table keeps owning it and must outlive the item.
            item->Init(row.get());
            copy->SetActive(true);
            items.emplace_back(item);
        }
    }
    store_ui::SetKey(title, "Achievement_Title");
}

void AchievementPop::Show() {
    GamePage::Show();
    Refresh();
}

void AchievementPop::Refresh() {
    GamePage::Refresh();
    // Ranks 1, 0, 2, 0 become 0, 0, 1, 2, and items of equal rank keep the order they last had.
    std::stable_sort(items.begin(), items.end(),
                     [](const Ref<AchievementItem>& a, const Ref<AchievementItem>& b) { return Rank(a) < Rank(b); });
    for (const auto& entry : items) {
        if (AchievementItem* item = entry.TryGet()) {
            // Moving each item to the end in turn leaves the siblings in list order.
            item->Owner().SetAsLastSibling();
            item->Refresh();
        }
    }
}

void AchievementPop::OnBack() {
    store_ui::Play(UIEffect::Cancel);
    GamePage::OnBack();
}

void AchievementPop::Choice(AchievementItem& item) {
    for (const auto& entry : items)
        if (AchievementItem* other = entry.TryGet()) other->SetChoice(other == &item);
}

}  // namespace mortwake
