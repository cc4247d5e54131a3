/*
 * Fills the pop-up from the DailyChallenge model and turns a press on a slot into a battle. Show
 * takes the model from the data hub and binds RefreshTime and RefreshGun to it, so the model can
 * push the countdown and new conditions while the pop-up is open. A start runs in two halves:
 * StartGame checks the slot and takes the energy, then EnterStage, called back by the black panel,
 * records the slot and loads the stage. Between the halves isClick is false, which blocks the
 * refresh, Back, Close and a second start.
 */
#include "menu/modes/daily_challenge_pop.h"

#include <algorithm>
#include <string>

#include "app/common_item.h"
#include "app/game_audio_manager.h"
#include "app/time_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/weapon/weapon_page.h"
#include "data/data_manager.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/items/energy_system.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/map/map_page.h"
#include "menu/modes/daily_challenge.h"
#include "stage/fighting_data_manager.h"
#include "stage/loading_page.h"

namespace mortwake {

DESCRIBE(DailyChallengePop, GamePage,
         FIELDS(timeTxt, refreshBtn, refreshBtnTxt, priceTypeImg, priceTxt, titleTxt, first, second, third, startbtns,
                startBtnTxts, wariningBtns, warningBtnTxts, limitedGunTxts, limitedGunImgs, spRewardAddTxts,
                limitedGunSprs, allowedColor, refusedColor),
         METHODS(RefreshClick, StartGame, GotoWeaponPage));

namespace {

void SetKey(const Ref<UIText>& label, std::string_view key) {
    if (UIText* text = label.TryGet()) text->SetText(key);
}

// Gives nullptr for an index outside the list as well as for an unset reference, so a layout with
// fewer widgets than slots needs no checks of its own.
template <typename T>
T* At(const std::vector<Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list.at(static_cast<size_t>(i)).TryGet() : nullptr;
}

// Accepts nullptr, so a result of At can be passed straight in.
template <typename T>
void SetShown(T* widget, bool shown) {
    if (widget) widget->Owner().SetActive(shown);
}

void PlaySound(UIEffect effect) {
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(effect);
}

// A dynamic_cast of nullptr yields nullptr, so having no gun and having an item that is not a
// weapon both come out as None.
WeaponType TypeOf(const ItemBaseData* gun) {
    const auto* weapon = dynamic_cast<const WeaponBaseData*>(gun);
    return weapon ? weapon->weaponType : WeaponType::None;
}

MapPage* Map() {
    UIManager* pages = UIManager::Instance();
    return pages ? pages->GetPage<MapPage>() : nullptr;
}

}  // namespace

void DailyChallengePop::Init() {
    GamePage::Init();
    SetKey(refreshBtnTxt, "Refresh_Txt");
    SetKey(titleTxt, "DailyChallenge");
    for (const Ref<UIText>& label : startBtnTxts) SetKey(label, "Challenge");
    for (const Ref<UIText>& label : spRewardAddTxts) SetKey(label, "Reward_Pre_Add50");
    if (Label* price = priceTxt.TryGet()) {
        price->text = std::to_string(refreshDiamondNum);
        price->SetDirty();
    }
}

void DailyChallengePop::Show() {
    GamePage::Show();
    isClick = true;
    DataManager* hub = DataManager::Instance();
    model_ = hub ? &hub->dailyChallenge() : nullptr;
    if (!model_) return;
    model_->BindActions({this, &DailyChallengePop::RefreshTime}, {this, &DailyChallengePop::RefreshGun});
    // RemainSeconds counts up from the last hourly mark while the label shows what is left: 600
    // seconds into the hour gives 3600 - 600 = 3000. Both redraws are called by hand here so that
    // the page does not wait for the model's next callback.
    RefreshTime(DailyChallenge::SEC_PER_HOUR - model_->RemainSeconds());
    RefreshGun(model_->LimitWeapon());
}

void DailyChallengePop::RefreshTime(int _seconds) {
    if (Label* label = timeTxt.TryGet()) {
        label->text = TimeManager::SecondToTime(_seconds, false);
        label->SetDirty();
    }
}

const std::vector<Ref<CommonItem>>& DailyChallengePop::RewardCells(int slot) const {
    return slot == 0 ? first : slot == 1 ? second : third;
}

// Works in two passes: the first sets each slot's condition and chooses between its start and
// warning buttons, the second fills the reward cells for the chapter the player has reached. It
// reads the carried guns anew on each call.
void DailyChallengePop::RefreshGun(std::array<WeaponType, kSlots> _gunTypes) {
    const PlayerData& player = PlayerDataSystem::Player();
    const std::array<WeaponType, 3> carried = {TypeOf(player.GetFirstGun()), TypeOf(player.GetSecondGun()),
                                               TypeOf(player.GetSniperGun())};
    for (int i = 0; i < kSlots; ++i) {
        const WeaponType condition = _gunTypes.at(static_cast<size_t>(i));
        // The slot is put back to startable first, because an earlier call may have left the
        // warning showing; the end of the loop swaps them again if the gun is missing.
        SetShown(At(startbtns, i), true);
        SetShown(At(wariningBtns, i), false);
        UIText* label = At(limitedGunTxts, i);
        UiImage* image = At(limitedGunImgs, i);
        // A slot redrawn without a condition must not keep the last condition's label and picture.
        const bool limited = condition != WeaponType::None;
        SetShown(label, limited);
        SetShown(image, limited);
        // None has to leave before the search below: carried also holds None for a missing gun,
        // and the condition's value of -1 has no picture.
        if (!limited) continue;
        const int value = static_cast<int>(condition);
        if (image && value >= 0 && value < static_cast<int>(limitedGunSprs.size())) {
            image->sprite = limitedGunSprs.at(static_cast<size_t>(value));
            image->SetDirty();
        }
        if (label) label->SetText("Limlited_Guntype" + text::EnumName(condition));
        // A gun of the asked type in any of the three carried places is enough.
        const bool allowed = std::ranges::find(carried, condition) != carried.end();
        const Color colour = allowed ? allowedColor : refusedColor;
        if (label) label->SetColor(colour);
        if (image) {
            image->color = colour;
            image->SetDirty();
        }
        if (allowed) continue;
        SetShown(At(startbtns, i), false);
        SetShown(At(wariningBtns, i), true);
    }
    const int chapter = StageDataSystem::GetPassChapter();
    for (int i = 0; i < kSlots; ++i) {
        const std::vector<Ref<CommonItem>>& cells = RewardCells(i);
        // All cells are hidden before filling, so a shorter list leaves nothing behind: after
        // three rewards, a list of two shows two cells and the third stays hidden. Rewards beyond
        // the number of cells are not shown.
        for (const Ref<CommonItem>& cell : cells) SetShown(cell.TryGet(), false);
        if (!model_) continue;
        const std::vector<std::string> rewards = model_->GetDailyChallengeRewards(chapter, i);
        for (size_t j = 0; j < rewards.size() && j < cells.size(); ++j) {
            CommonItem* cell = cells[j].TryGet();
            if (!cell) continue;
            cell->Init(rewards[j], 0);
            cell->Owner().SetActive(true);
        }
    }
}

void DailyChallengePop::Refresh() {
    GamePage::Refresh();
}

void DailyChallengePop::RefreshClick() {
    if (!isClick || !model_) return;
    PlaySound(UIEffect::Click);
    // Nothing is renewed here; the outcome of the payment arrives in OnRefreshPaid.
    ConsumeDataSystem::ReduceData(ConsumeType::Diamond, refreshDiamondNum, 0,
                                  {this, &DailyChallengePop::OnRefreshPaid});
}

void DailyChallengePop::OnRefreshPaid(bool paid) {
    UIManager* pages = UIManager::Instance();
    if (!paid) {
        if (pages) pages->ShowLackOfMoney(ConsumeType::Diamond, refreshDiamondNum);
        return;
    }
    // ActiveRefresh ends with the refresh callback, which is RefreshGun while the pop-up is bound,
    // so the slots need no separate redraw.
    model_->ActiveRefresh();
    if (pages) pages->RefreshTopBar();
}

// The free checks come first and the energy is taken last, so a refused start costs nothing.
void DailyChallengePop::StartGame(int index) {
    UIManager* pages = UIManager::Instance();
    if (!isClick || !model_ || !pages || index < 0 || index >= kSlots) return;
    // Only a slot whose gun the player carries shows its start.
    if (Button* start = At(startbtns, index); start && !start->Owner().ActiveSelf()) return;
    StageData* stage = StageDataSystem::GetData(model_->Levels().at(static_cast<size_t>(index)));
    if (!stage) return;
    if (!EnergySystem::UseEnergyPoint(stage->consumeEnergy)) {
        if (UIManager::HasPage("EnergyPop")) pages->ShowPage("EnergyPop", false);
        pages->ShowTip("NoEnergy");
        return;
    }
    isClick = false;
    // The black panel's callback takes no arguments, so the slot waits in a member.
    startingSlot_ = index;
    PlaySound(UIEffect::StartGame);
    // Paid: until the screen is black, Back and a second start would lose the energy or take it twice.
    pages->isCanBack = false;
    pages->ShowBlackPanel(true, "", {this, &DailyChallengePop::EnterStage}, 0);
}

void DailyChallengePop::EnterStage() {
    UIManager* pages = UIManager::Instance();
    if (pages) pages->isCanBack = true;
    const int slot = startingSlot_;
    model_->AccessDailyChallenge(slot, StageDataSystem::GetPassChapter());
    // This must come before Close, which returns at once while isClick is false and would leave
    // the pop-up open and bound.
    isClick = true;
    Close();
    if (MapPage* map = Map()) map->Close();
    StageData* stage = StageDataSystem::MathSpStageData(model_->Levels().at(static_cast<size_t>(slot)));
    if (!stage || !pages) return;
    // The gun limit is put on the shared row before StageInit receives it.
    model_->ApplyCondition(*stage, model_->LimitWeapon().at(static_cast<size_t>(slot)));
    if (FightingDataManager* battle = FightingDataManager::Instance()) battle->StageInit(*stage);
    if (LoadingPage* loading = pages->ShowLoadingPage({})) loading->UIToGame(stage->scenesStr, stage->id);
}

void DailyChallengePop::GotoWeaponPage() {
    PlaySound(UIEffect::Click);
    Close();
    if (MapPage* map = Map()) map->Hide();
    if (UIManager* pages = UIManager::Instance()) pages->ShowPage<WeaponPage>();
}

void DailyChallengePop::OnBack() {
    if (!isClick) return;
    PlaySound(UIEffect::Cancel);
    GamePage::OnBack();
}

void DailyChallengePop::Close() {
    if (!isClick) return;
    GamePage::Close();
    // Empty actions replace the bound ones, so the model stops calling a closed pop-up; the next
    // Show binds them again. Hide leaves them bound.
    if (model_) model_->BindActions({}, {});
}

void DailyChallengePop::Hide() {
    GamePage::Hide();
}

}  // namespace mortwake
