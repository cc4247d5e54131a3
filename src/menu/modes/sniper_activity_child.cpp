/*
 * Draws one rung of the ladder and lets its reward be claimed, reading progress from the data
 * hub's SniperActivity at each Refresh. Init must come first, since it sets the rung number and
 * loads the candidate items. OnFrame then changes the shown item by a fade out, a new draw and a
 * fade in, with isAnim_ holding the timer during the fade out. A claim pays the reward the ladder
 * drew, not the item on show.
 */
#include "menu/modes/sniper_activity_child.h"

#include "app/common_item.h"
#include "app/game_audio_manager.h"
#include "app/ui_manager.h"
#include "data/data_manager.h"
#include "data/items/item_base_data_manage.h"
#include "data/stages/stage_data_system.h"
#include "engine/core/describe.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/modes/sniper_activity.h"

namespace mortwake {

DESCRIBE(SniperActivityChild, Component, FIELDS(pointImg, lineImg, cardImg, curIndexImg, rewardItem, allTime),
         METHODS(GetReward));

namespace {

SniperActivity* Ladder() {
    DataManager* hub = DataManager::Instance();
    return hub ? &hub->sniperActivity() : nullptr;
}

void Paint(const Ref<UiImage>& image, const std::vector<std::shared_ptr<Sprite>>& sprites, bool lit) {
    UiImage* target = image.TryGet();
    const size_t state = lit ? 1 : 0;
    if (!target || state >= sprites.size()) return;
    target->sprite = sprites.at(state);
    target->SetDirty();
}

}  // namespace

void SniperActivityChild::Init(int _index, std::vector<std::shared_ptr<Sprite>> points,
                               std::vector<std::shared_ptr<Sprite>> lines, std::vector<std::shared_ptr<Sprite>> cards) {
    index = _index;
    points_ = std::move(points);
    lines_ = std::move(lines);
    cards_ = std::move(cards);
    // GetRandomRewards leaves both arrays untouched when no table matches, so without the clearing
    // a second Init could show another rung's items.
    rewardIDArr.clear();
    rewardCountArr.clear();
    if (SniperActivity* ladder = Ladder()) ladder->GetRandomRewards(index, rewardIDArr, rewardCountArr);
}

void SniperActivityChild::Refresh() {
    SniperActivity* ladder = Ladder();
    isCanGet = ladder && ladder->CheckIsCanGet(index);
    const int current = ladder ? ladder->CurIndex() : 1;
    // With current at 3, rungs 1 to 3 are lit and the marker stands on 3. With every stage passed
    // current is 7, so rungs 1 to 6 are lit and none has the marker.
    const bool lit = current >= index;
    Paint(cardImg, cards_, lit);
    Paint(pointImg, points_, lit);
    for (const Ref<UiImage>& line : lineImg) Paint(line, lines_, lit);
    if (SceneObject* marker = curIndexImg.TryGet()) marker->SetActive(current == index);
    // A refresh may cut a fade out short; with isAnim_ left set, OnFrame would return early from
    // then on and the item would stop changing.
    isAnim_ = false;
    ResetAnim();
    SetCommitem();
}

void SniperActivityChild::SetCommitem() {
    CommonItem* cell = rewardItem.TryGet();
    // Ids and counts are paired by position up to the shorter array: 4 ids with 3 counts give 3
    // candidates.
    const int candidates = static_cast<int>(std::min(rewardIDArr.size(), rewardCountArr.size()));
    if (!cell) return;
    // A rung without a reward table shows no item rather than a stale one.
    cell->Owner().SetActive(candidates > 0);
    if (candidates == 0) return;
    // The pick ignores the table's weights and the item on show, so it says nothing of the odds
    // and may repeat.
    const size_t i = static_cast<size_t>(Random::Shared().Range(0, candidates));
    cell->Init(rewardIDArr.at(i), rewardCountArr.at(i), 0, true);
}

void SniperActivityChild::ResetAnim() {
    CommonItem* cell = rewardItem.TryGet();
    if (!cell) return;
    constexpr float kSnapSeconds = 0.01f;
    if (UiImage* icon = cell->icon.TryGet()) {
        Tween::KillTweensOf(*icon);
        Tween::Fade(Ref<IColorTarget>(icon), 1, kSnapSeconds);
    }
    if (Label* count = cell->count.TryGet()) {
        Tween::KillTweensOf(*count);
        Tween::Fade(Ref<IColorTarget>(count), 1, kSnapSeconds);
    }
}

void SniperActivityChild::OnFrame() {
    if (isAnim_ || std::min(rewardIDArr.size(), rewardCountArr.size()) < 2) return;
    // time_ starts at 1, so the first change comes after 1 s; with allTime at 1.8, later ones wait
    // 1.8 s after the 0.4 s fade out. The 0.6 s fade in runs inside that wait.
    time_ -= Time::Delta();
    if (time_ > 0) return;
    isAnim_ = true;
    time_ = allTime;
    CommonItem* cell = rewardItem.TryGet();
    if (!cell) return;
    if (UiImage* icon = cell->icon.TryGet())
        Tween::Fade(Ref<IColorTarget>(icon), 0, kFadeOutSeconds).OnComplete({this, &SniperActivityChild::OnIconFaded});
    else
        OnIconFaded();
    if (Label* count = cell->count.TryGet())
        Tween::Fade(Ref<IColorTarget>(count), 0, kFadeOutSeconds)
            .OnComplete({this, &SniperActivityChild::OnCountFaded});
}

void SniperActivityChild::OnIconFaded() {
    isAnim_ = false;
    // Sets icon and count together at the moment both should be faded out, so OnCountFaded has
    // just the number to bring back.
    SetCommitem();
    CommonItem* cell = rewardItem.TryGet();
    if (UiImage* icon = cell ? cell->icon.TryGet() : nullptr) Tween::Fade(Ref<IColorTarget>(icon), 1, kFadeInSeconds);
}

void SniperActivityChild::OnCountFaded() {
    CommonItem* cell = rewardItem.TryGet();
    if (Label* count = cell ? cell->count.TryGet() : nullptr) Tween::Fade(Ref<IColorTarget>(count), 1, kFadeInSeconds);
}

void SniperActivityChild::GetReward() {
    SniperActivity* ladder = Ladder();
    if (!isCanGet || !ladder) return;
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(UIEffect::Click);
    const std::string reward = ladder->GetRewardData(index, StageDataSystem::GetPassChapter());
    // A rung whose draw found nothing left to obtain gives nothing, and is claimed all the same.
    if (!reward.empty()) {
        if (UIManager* pages = UIManager::Instance()) pages->ShowAward(std::vector<std::string>{reward});
        ItemBaseDataManage::CollectData(reward);
    }
    ladder->ReciveReward(index);
    // isCanGet dates from the last Refresh, so it has to be read again here for the claim to show
    // and for a second tap to be refused.
    Refresh();
}

}  // namespace mortwake
