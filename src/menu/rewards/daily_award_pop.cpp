/*
 * Runs the sign-in week from cells built once in Init, whose rows carry the saved state. Refresh
 * picks the buttons and effects from that state, and both claim paths look up the claimable row,
 * grant it, show the award and refresh again. The doubled claim is split in two: the click only
 * starts the advert, and the callback does the granting.
 */
#include "menu/rewards/daily_award_pop.h"

#include "app/game_audio_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/items/consume_data.h"
#include "data/items/item_base_data.h"
#include "data/items/item_base_data_manage.h"
#include "data/task/daily_award_data.h"
#include "data/task/daily_award_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "menu/rewards/daily_award_child.h"
#include "menu/store/store_ui.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE(DailyAwardPop, GamePage,
         FIELDS(awardPre, awardListTran, lastDay, lastDayImg, doubleGetBtn, doubuleGetBtnTxt, adsBtnTxt, grayBtn,
                grayBtnTxt, getBtn, getTxt, titleTip, titleTxt, tip, dec, dailyEffect, lastDayEffect),
         METHODS(GetClick, GetDobleClick));

using store_ui::SetKey;
using store_ui::SetShown;

namespace {

constexpr int kLastDay = 7;
constexpr int kFirstWeek = 1;
constexpr int kTipDay = 2;  ///< In the first week the tip names this day's award until it is claimed.
// The same position is used to ask how many adverts remain and to play one, so the offer matches
// what the click requests.
constexpr int kDoubleAdvert = static_cast<int>(VideoADSType::Double_DailyAward);

void ShowAward(int id, int count) {
    if (UIManager* pages = UIManager::Instance()) pages->ShowAward(id, count, 0);
}

// Searches by day number, so it does not depend on the order of the rows; a day that is not in the
// week gives null.
DailyAwardData* DayOf(const std::vector<DailyAwardData*>& week, int day) {
    for (DailyAwardData* row : week)
        if (row && row->day == day) return row;
    return nullptr;
}

}  // namespace

void DailyAwardPop::Init() {
    GamePage::Init();
    SetKey(doubuleGetBtnTxt, "Double_Reward");
    SetKey(adsBtnTxt, "Watch_AD");
    SetKey(grayBtnTxt, "Normal_Get");
    SetKey(titleTip, "DailyAwardPop_Tip");
    SetKey(titleTxt, "DailyAwardPop_Title");
    SetKey(tip, "");
    DailyAwardChild* prefab = awardPre.TryGet();
    SceneObject* parent = awardListTran.TryGet();
    for (DailyAwardData* row : DailyAwardSystem::GetWeek()) {
        if (!row) continue;
        // The seventh day uses a cell already set up in the page instead of a copy of the prefab,
        // and it ends the loop. Refresh looks for it at index 6 of awards, so the rows must come
        // in day order and each earlier day must have added its cell.
        if (row->day == kLastDay) {
            if (DailyAwardChild* cell = lastDay.TryGet()) {
                cell->Init(row);
                SetKey(tip, row->describe);
                awards.emplace_back(cell);
            }
            break;
        }
        // Without a prefab or parent the loop goes on, so that the seventh day can still be
        // filled.
        if (!prefab || !parent) continue;
        SceneObject* copy = Instantiate(prefab->Owner(), parent);
        if (!copy) continue;
        copy->SetName("Day" + std::to_string(row->day));
        copy->SetActive(true);
        copy->SetLocalPosition(Vec3(0));
        copy->SetLocalScale(Vec3(1));
        if (auto* cell = copy->GetComponent<DailyAwardChild>()) {
            cell->Init(row);
            awards.emplace_back(cell);
        }
    }
}

void DailyAwardPop::Show() {
    GamePage::Show();
    Refresh();
}

// Reads the state through the cells, so it finds only rows that received a cell in Init. Null
// means there is nothing to claim, and the callers rely on that to grant nothing.
DailyAwardData* DailyAwardPop::Claimable() const {
    for (const auto& entry : awards)
        if (DailyAwardChild* cell = entry.TryGet())
            if (cell->curdata && cell->curdata->saveData.state == DailyAwardState::CanGet) return cell->curdata;
    return nullptr;
}

void DailyAwardPop::Refresh() {
    // The tutorial's sign-in step is run by the main page, so this redraw leaves the tutorial alone.
    DailyAwardChild* seventh = awards.size() >= kLastDay ? awards.at(kLastDay - 1).TryGet() : nullptr;
    // Stays on until the seventh award is claimed, and also when that cell is absent.
    SetShown(lastDayEffect, !(seventh && seventh->curdata && seventh->curdata->saveData.state == DailyAwardState::Got));
    for (const auto& entry : awards) {
        DailyAwardChild* cell = entry.TryGet();
        if (!cell) continue;
        cell->Refresh();
        if (!cell->curdata || cell->curdata->saveData.state != DailyAwardState::CanGet) continue;
        if (cell->curdata->day == kLastDay) {
            // The seventh cell has its own effect, so the shared one is hidden there.
            SetShown(dailyEffect, false);
        } else if (SceneObject* effect = dailyEffect.TryGet()) {
            effect->SetActive(true);
            // One effect object serves days 1 to 6 and moves to the claimable cell; its position
            // is then set to zero relative to the new parent.
            effect->SetParent(&cell->Owner(), false);
            effect->SetLocalPosition(Vec3(0));
            effect->SetAsFirstSibling();  // drawn under the cell's picture
        }
    }
    // All three buttons are hidden first, so each case below turns on only what it needs and
    // nothing remains from the previous state.
    SetShown(getBtn, false);
    SetShown(grayBtn, false);
    SetShown(doubleGetBtn, false);
    SDKManager* sdk = SDKManager::Instance();
    if (!Claimable()) {
        SetShown(getBtn, true);
        // With nothing to claim, the plain button stays visible as a disabled notice.
        store_ui::SetInteractable(getBtn, false);
        SetKey(getTxt, "Recieved");
        SetShown(dailyEffect, false);
    } else if (!sdk || sdk->GetADSNum(kDoubleAdvert) <= 0) {
        // No adverts left, or no advert service: only the plain claim is offered, and it must be
        // enabled again because the case above may have disabled it.
        SetShown(getBtn, true);
        store_ui::SetInteractable(getBtn, true);
        SetKey(getTxt, "Reward");
    } else {
        // The doubled claim and the plain one are offered side by side.
        SetShown(doubleGetBtn, true);
        SetShown(grayBtn, true);
    }
    ShowWeekTip();
}

void DailyAwardPop::ShowWeekTip() {
    const std::vector<DailyAwardData*>& week = DailyAwardSystem::GetWeek();
    // The first row's week number stands for the whole list; an empty list or a null first row
    // counts as a later week and hides the tip.
    const bool firstWeek = !week.empty() && week.front() && week.front()->week == kFirstWeek;
    SetShown(tip, firstWeek);
    if (!firstWeek) return;
    DailyAwardData* second = DayOf(week, kTipDay);
    // Once day 2 is claimed the tip moves on to day 7; before that it describes day 2. If the
    // chosen day is missing, the text stays as it was.
    DailyAwardData* named = second && second->saveData.state == DailyAwardState::Got ? DayOf(week, kLastDay) : second;
    if (named) SetKey(tip, named->describe);
}

void DailyAwardPop::OnBack() {
    store_ui::Play(UIEffect::Cancel);
    GamePage::OnBack();
}

void DailyAwardPop::Close() {
    store_ui::Play(UIEffect::Cancel);
    GamePage::Close();
}

void DailyAwardPop::GetClick() {
    if (DailyAwardData* row = Claimable()) {
        DailyAwardSystem::GetAward(*row);
        ShowAward(row->awardID, row->awardCount);
    }
    Refresh();
}

void DailyAwardPop::GetDobleClick() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowADS(kDoubleAdvert, {this, &DailyAwardPop::OnDoubleAdvert});
}

void DailyAwardPop::OnDoubleAdvert(bool watched) {
    if (!watched) {
        store_ui::Tip("WATCH_FAILED");
        return;
    }
    // The row is looked up again when the advert ends instead of being remembered from the click,
    // so a week with nothing claimable by then gives nothing.
    if (DailyAwardData* row = Claimable()) {
        DailyAwardSystem::GetAward(*row);
        const ItemBaseData* item = ItemBaseDataManage::GetData(row->awardID);
        // An id with no item data counts as not stacking and takes the coin branch.
        const bool stacks =
            item && (item->itemBaseType == ItemBaseType::Consumable || item->itemBaseType == ItemBaseType::Debris);
        if (stacks) {
            // A second copy of what stacks.
            DailyAwardSystem::GetAward(*row);
            // The pop-up shows both grants as one entry: a count of 20 appears as 40.
            ShowAward(row->awardID, row->awardCount * 2);
        } else {
            // What does not stack (a gun, a piece of gear) comes once, with coins for the second half.
            ItemBaseDataManage::CollectData(static_cast<int>(ConsumeType::Coin), kDoubleCoins);
            if (UIManager* pages = UIManager::Instance())
                pages->ShowAward(std::vector<int>{row->awardID, static_cast<int>(ConsumeType::Coin)},
                                 std::vector<int>{row->awardCount, kDoubleCoins});
        }
    }
    Refresh();
}

}  // namespace mortwake
