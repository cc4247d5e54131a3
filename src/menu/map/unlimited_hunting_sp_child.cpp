#include "menu/map/unlimited_hunting_sp_child.h"

#include "app/time_manager.h"
#include "app/ui_manager.h"
#include "engine/core/describe.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/map/ui_map_scene.h"

namespace mortwake {

DESCRIBE(UnlimitedHuntingSpChild, SpStageChild, FIELDS(timeTxt, curImg), METHODS(ClickThis));

bool UnlimitedHuntingSpChild::EntriesUsedUp() {
    // TODO: today's paid-entry step is End (UnlimitedHunting.ChallageConsumeType), once the mode's model is in;
    // until then no entry is ever used.
    return false;
}

void UnlimitedHuntingSpChild::ReInitTran() {
    FindAnchor(&UIMapScene::SearchUnlimitedHunting);
}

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
    // TODO: the label names today's challenge stage (UnlimitedHunting.challengeData) once the model is in.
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
    // TODO: also register Refresh with the mode's model (UnlimitedHunting.ResiterRefresh) once it is in.
    if (TimeManager* clock = TimeManager::Instance())
        clock->RegisterAction({this, &UnlimitedHuntingSpChild::CountDown});
}

void UnlimitedHuntingSpChild::OnDisable() {
    if (TimeManager* clock = TimeManager::Instance()) clock->RemoveAction({this, &UnlimitedHuntingSpChild::CountDown});
}

void UnlimitedHuntingSpChild::CountDown() {
    if (!EntriesUsedUp()) return;
    Label* time = timeTxt.TryGet();
    TimeManager* clock = TimeManager::Instance();
    if (!time || !clock) return;
    time->text = clock->GetNextDay();
    time->SetDirty();
}

}  // namespace mortwake
