/*
 * Gives the map's unlimited hunting entrance one of two looks, chosen by EntriesUsedUp: open with
 * the current stage's name, or gray with a countdown. While enabled it is registered with both the
 * hunt and the clock: the hunt's callback redraws through Refresh, the clock's goes to CountDown,
 * which rewrites the time label alone. A press opens the mode's pop-up or, once the entries are
 * spent, shows a tip.
 */
#include "menu/map/unlimited_hunting_sp_child.h"

#include "app/time_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/data_manager.h"
#include "data/stages/stage_data.h"
#include "engine/core/describe.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/map/ui_map_scene.h"
#include "menu/modes/unlimited_hunting.h"

namespace mortwake {

DESCRIBE(UnlimitedHuntingSpChild, SpStageChild, FIELDS(timeTxt, curImg), METHODS(ClickThis));

namespace {

/// The hunt of the data hub, when the game has one: an entrance does not start the data hub itself.
UnlimitedHunting* Hunting() {
    World* world = World::TryCurrent();
    DataManager* hub = world ? world->FindComponent<DataManager>() : nullptr;
    return hub ? &hub->unlimitedHunting() : nullptr;
}

}  // namespace

// False without a hunt, so the entrance then takes its open look.
bool UnlimitedHuntingSpChild::EntriesUsedUp() {
    const UnlimitedHunting* hunting = Hunting();
    return hunting && hunting->ChallageConsumeType() == UnlimitedHunting::HuntingChallgeType::End;
}

void UnlimitedHuntingSpChild::ReInitTran() {
    FindAnchor(&UIMapScene::SearchUnlimitedHunting);
}

// A PassedChapter() of 1 still hides the entrance; 2 is the first value that shows it.
void UnlimitedHuntingSpChild::Show() {
    if (PassedChapter() <= 1) {
        Hide();
        return;
    }
    SpStageChild::Show();
}

void UnlimitedHuntingSpChild::Refresh() {
    SpStageChild::Refresh();
    const bool usedUp = EntriesUsedUp();
    Tint(curImg, usedUp);
    if (Label* time = timeTxt.TryGet()) time->Owner().SetActive(usedUp);
    if (usedUp) return;
    const UnlimitedHunting* hunting = Hunting();
    const StageData* stage = hunting ? hunting->CurChallengeData() : nullptr;
    if (UIText* name = stageNameTxt.TryGet(); name && stage) name->SetText(stage->name);
}

void UnlimitedHuntingSpChild::ClickThis() {
    PlayClick();
    if (EntriesUsedUp()) {
        if (UIManager* pages = UIManager::Instance()) pages->ShowTip("TimeIsNotOver");
        return;
    }
    ShowPop("UnlimitedHuntingPop");
}

void UnlimitedHuntingSpChild::OnEnable() {
    if (UnlimitedHunting* hunting = Hunting()) hunting->ResiterRefresh({this, &UnlimitedHuntingSpChild::Refresh});
    if (TimeManager* clock = TimeManager::Instance())
        clock->RegisterAction({this, &UnlimitedHuntingSpChild::CountDown});
}

// Removes the same two pairs that OnEnable registered, so that neither the hunt nor the clock
// keeps calling a disabled entrance.
void UnlimitedHuntingSpChild::OnDisable() {
    if (UnlimitedHunting* hunting = Hunting()) hunting->RemoveRefresh({this, &UnlimitedHuntingSpChild::Refresh});
    if (TimeManager* clock = TimeManager::Instance()) clock->RemoveAction({this, &UnlimitedHuntingSpChild::CountDown});
}

// Does nothing while entries remain, since Refresh hides the label then; showing it is left to
// Refresh as well.
void UnlimitedHuntingSpChild::CountDown() {
    if (!EntriesUsedUp()) return;
    Label* time = timeTxt.TryGet();
    TimeManager* clock = TimeManager::Instance();
    if (!time || !clock) return;
    time->text = clock->GetNextDay();
    time->SetDirty();
}

}  // namespace mortwake
