/*
 * Turns a list of rewards into cells and keeps the coin and diamond totals for the flight on
 * close. The SetData overloads fill three parallel lists, then call AwardShow to activate the
 * object and Refresh to draw it. Close reads the totals that the last Refresh left.
 */
#include "menu/rewards/award_pop.h"

#include "app/common_item.h"
#include "app/game_audio_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/data_change.h"
#include "data/items/consume_data.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace mortwake {

DESCRIBE(AwardPop, GamePage, FIELDS(commitemPre, itemListPar, title, clickAwayTxt), METHODS(Close));

void AwardPop::Init() {
    GamePage::Init();
    if (UIText* label = title.TryGet()) label->SetText("AwardPop_Title");
    if (UIText* label = clickAwayTxt.TryGet()) label->SetText("CLICK_AWAY");
}

void AwardPop::SetData(const std::vector<std::string>& datas) {
    ids.clear();
    counts.clear();
    DataChange::DataStringToInt(datas, ids, counts);
    quailtys.assign(ids.size(), 0);
    AwardShow();
    Refresh();
}

void AwardPop::SetData(int id, int count, int quailty) {
    // The braces build one-element lists; parentheses would make a list of that many zeros.
    SetData(std::vector<int>{id}, std::vector<int>{count}, std::vector<int>{quailty});
}

void AwardPop::SetData(const std::vector<int>& itemIds, const std::vector<int>& itemCounts) {
    SetData(itemIds, itemCounts, std::vector<int>(itemIds.size(), 0));
}

void AwardPop::SetData(const std::vector<int>& itemIds, const std::vector<int>& itemCounts,
                       const std::vector<int>& itemQualities) {
    ids = itemIds;
    // The three lists run in parallel; a short one counts as zeros.
    counts = itemCounts;
    // Refresh reads all three lists with the index of an id, so counts and qualities are padded or
    // trimmed to the ids: 3 ids with 2 counts give the third item a count of 0.
    counts.resize(ids.size(), 0);
    quailtys = itemQualities;
    quailtys.resize(ids.size(), 0);
    AwardShow();
    Refresh();
}

void AwardPop::AwardShow() {
    Owner().SetActive(true);
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(UIEffect::Reward);
}

void AwardPop::Refresh() {
    CommonItem* prefab = commitemPre.TryGet();
    SceneObject* parent = itemListPar.TryGet();
    // Cells are reused between awards, and copies are made only for the shortfall. A copy without
    // the component still adds an empty entry, which lets the loop end.
    while (prefab && parent && commItemList.size() < ids.size()) {
        SceneObject* copy = Instantiate(prefab->Owner(), parent);
        if (!copy) break;
        copy->SetLocalPosition(Vec3(0));
        copy->SetLocalScale(Vec3(1));
        commItemList.emplace_back(copy->GetComponent<CommonItem>());
    }
    for (size_t i = 0; i < commItemList.size(); ++i) {
        CommonItem* cell = commItemList.at(i).TryGet();
        if (!cell) continue;
        if (i < ids.size()) {
            cell->Init(ids.at(i), counts.at(i), quailtys.at(i), true);
            cell->Owner().SetActive(true);
        } else {
            // With 5 cells and 3 ids, the last 2 are hidden and kept for a longer list.
            cell->Owner().SetActive(false);
        }
    }
    // Starting from zero keeps a repeated Refresh from doubling the totals. Duplicate ids add up:
    // diamonds of 50 and 20 give 70.
    diamondNum = 0;
    coinNum = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids.at(i) == kDiamond) diamondNum += counts.at(i);
        if (ids.at(i) == kCoin) coinNum += counts.at(i);
    }
    if (UIManager* pages = UIManager::Instance()) pages->RefreshTopBar();
}

void AwardPop::Close() {
    GamePage::Close();
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(UIEffect::Click);
    if (UIManager* pages = UIManager::Instance()) {
        pages->ShowMoneyEffect(ConsumeType::Diamond, diamondNum);
        pages->ShowMoneyEffect(ConsumeType::Coin, coinNum);
    }
}

}  // namespace mortwake
