/*
 * Shows the periodic activity's stages and progress, with one tab per kind. Opening or refreshing
 * goes back to the stored kind, while a click shows the kind clicked; both paths set the tabs and
 * then rebuild the stage list. Each rebuild clears the old items and makes new ones from the
 * table. Kinds count from 1 and tabs from 0, so callers pass kind - 1 to ShowActivityBtn.
 */
#include "menu/rewards/activity_pop.h"

#include <string>

#include "app/game_audio_manager.h"
#include "app/time_manager.h"
#include "app/ui_text.h"
#include "data/activity/periodic_activities_data_system.h"
#include "data/activity/periodic_activity_data.h"
#include "data/battle_kinds.h"
#include "data/recorder_keys.h"
#include "engine/core/describe.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/rewards/activity_item.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(ActivityPop, GamePage,
         FIELDS(content, activityItem, nowkilledCountText, activityInfo, allActivtyBtn, activityTime, avtivityBg,
                allActivtyInfoText, activityWeaponXianzhi),
         METHODS(OnClickActivity));

using store_ui::SetShown;

namespace {

int CurrentKind() {
    Preferences* store = Preferences::Current();
    // Kind 1 stands in both when there is no store and when nothing is saved yet.
    return store ? store->GetInt(PlayerRecorderKey::PERIODIC_ACTIVITY_TYPE, 1) : 1;
}

// Returns a pointer to the data system's own list, which the caller must not free; a number
// outside the listed kinds gives null.
const std::vector<PeriodicActivityData*>* StagesOf(PeriodicActivityType type) {
    switch (type) {
        case PeriodicActivityType::KillEnemy: return &PeriodicActivitiesDataSystem::KillEnemyActivityList();
        case PeriodicActivityType::HeadShot: return &PeriodicActivitiesDataSystem::HeadShotActivityList();
        case PeriodicActivityType::KillEliteAndBoss:
            return &PeriodicActivitiesDataSystem::KillEliteAndBossActivityList();
    }
    return nullptr;
}

}  // namespace

const char* ActivityPop::WeaponLimitKey(WeaponType type) {
    switch (type) {
        case WeaponType::AssaultRifle: return "Limlited_GuntypeAssaultRifle";
        case WeaponType::SubMachineGun: return "Limlited_GuntypeSubMachineGun";
        case WeaponType::MachineGun: return "Limlited_GuntypeMachineGun";
        case WeaponType::ShotGun: return "Limlited_GuntypeShotGun";
        case WeaponType::Sniper: return "Limlited_GuntypeSniper";
        // Weapon types without a case of their own share this key.
        default: return "Limlited_None";
    }
}

void ActivityPop::Show() {
    GamePage::Show();
    Refresh();
}

void ActivityPop::Refresh() {
    GamePage::Refresh();
    InitActicity();
}

void ActivityPop::OnUpdate() {
    if (TimeManager* clock = TimeManager::Instance()) store_ui::SetText(activityTime, clock->GetNextThreeDay());
}

void ActivityPop::OnBack() {
    store_ui::Play(UIEffect::Cancel);
    GamePage::OnBack();
}

void ActivityPop::InitActicity() {
    const int kind = CurrentKind();
    ShowActivityBtn(kind - 1);
    OnClickActivityBtn(static_cast<PeriodicActivityType>(kind));
}

void ActivityPop::OnClickActivity(int type) {
    ShowActivityBtn(type - 1);
    OnClickActivityBtn(static_cast<PeriodicActivityType>(type));
}

void ActivityPop::ShowActivityBtn(int id) {
    // For id 1 the second tab stays active with picture huang2, the others are switched off with
    // hui1, hui3 and so on, and the background becomes bgt2. An id that matches no tab switches
    // all of them off and leaves the background alone.
    for (size_t i = 0; i < allActivtyBtn.size(); ++i) {
        SceneObject* tab = allActivtyBtn.at(i).TryGet();
        const bool current = static_cast<int>(i) == id;
        if (tab) {
            tab->SetActive(current);
            if (auto* picture = tab->GetComponent<UiImage>()) {
                picture->sprite = store_ui::NamedSprite((current ? "huang" : "hui") + std::to_string(i + 1));
                picture->SetDirty();
            }
        }
        if (i < allActivtyInfoText.size()) SetShown(allActivtyInfoText.at(i), current);
        if (current) store_ui::SetSprite(avtivityBg, store_ui::NamedSprite("bgt" + std::to_string(id + 1)));
    }
}

void ActivityPop::OnClickActivityBtn(PeriodicActivityType activityType) {
    if (activityType == PeriodicActivityType::KillEnemy) {
        if (UIText* label = activityWeaponXianzhi.TryGet()) {
            // The new key shows at the label's next redraw.
            label->key = WeaponLimitKey(PeriodicActivitiesDataSystem::WeaponLimit());
            label->Owner().SetActive(true);
        }
    } else {
        SetShown(activityWeaponXianzhi, false);
    }
    // Cleared before the checks below, so a kind without stages leaves an empty list rather than
    // the last kind's items.
    ClearContent();
    // One count serves the heading and each stage, so they cannot disagree.
    nowkilledCount = PeriodicActivitiesDataSystem::GetActivetykillCountByTpye(activityType);
    store_ui::SetText(nowkilledCountText, std::to_string(nowkilledCount));
    const std::vector<PeriodicActivityData*>* stages = StagesOf(activityType);
    SceneObject* prefab = activityItem.TryGet();
    SceneObject* parent = content.TryGet();
    if (!stages || !prefab || !parent) return;
    for (size_t k = 0; k < stages->size(); ++k) {
        const PeriodicActivityData* row = stages->at(k);
        // A null row is skipped but still uses up its number: with the second of three rows null,
        // the copies are Stage1 and Stage3.
        if (!row) continue;
        SceneObject* copy = Instantiate(*prefab, parent);
        if (!copy) continue;
        copy->SetLocalPosition(Vec3(0));
        copy->SetName("Stage" + std::to_string(k + 1));
        if (auto* item = copy->GetComponent<ActivityItem>()) {
            // The fields must be set before the item's first frame, because ActivityItem draws
            // itself once from them in OnStart.
            item->jieDuan = static_cast<int>(k) + 1;
            item->rewardType = row->curRewardType;
            item->jieDuanCount = row->killNeed;
            item->rewardCount = row->curRewardCount;
            item->nowkilledCount = nowkilledCount;
        }
        copy->SetActive(true);
    }
}

void ActivityPop::ClearContent() {
    SceneObject* parent = content.TryGet();
    if (!parent) return;
    // Runs backwards so that removing a child leaves the indices still to be visited unchanged.
    for (int i = parent->ChildCount() - 1; i >= 0; --i) {
        SceneObject* child = parent->Child(i);
        // A child already being destroyed can still be listed, as when two rebuilds fall in one
        // frame.
        if (!child || child->IsEnding()) continue;
        // Hidden at once, so the layout of this frame already leaves the old build out.
        child->SetActive(false);
        GetWorld().Destroy(*child);
    }
}

}  // namespace mortwake
