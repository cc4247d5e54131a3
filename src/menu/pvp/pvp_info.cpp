/*
 * Builds and refreshes the scored mode's panel. Init makes the reward cells from a template, Show
 * switches the panel on and redraws guns, rank, score and tickets through Refresh, and
 * ExchangeClick offers a ticket for diamonds and refreshes again after a purchase. LRArrowShow
 * relies on the cells Init collected to decide on the arrow.
 */
#include "menu/pvp/pvp_info.h"

#include <string>

#include "app/common_item.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "battle_ui/fighting_page.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/pvp/pvp_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_image.h"
#include "menu/pvp/pvp_info_gun.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(PVPInfo, Component,
         FIELDS(pvpRewards, pvpRewardPre, pvplistTran, firstGun, scondGun, startBtn, addTicketBtn, PVPStartBtn,
                startBtnTxt, myRankTxt, myscoreTxt, PVPStartBtnTxt, rankingTxt, scoreTxt, pvpTicketTxt, leftArrow,
                rightArrow, ticketImg),
         METHODS(LRArrowShow, ExchangeClick, OpenPage, StartPVP, AddClick, Close));

void PVPInfo::OnWake() {
    store_ui::SetKey(myRankTxt, "MY_RANKING");
    store_ui::SetKey(myscoreTxt, "SCORE:");
    store_ui::SetSprite(ticketImg, store_ui::CurrencySprite(ConsumeType::PVPTicket));
    store_ui::SetKey(PVPStartBtnTxt, "PVP_START");
}

// The cells are appended to pvpRewards, so a second call would add a second set of them.
void PVPInfo::Init() {
    const std::vector<std::string>* rewards = PVPDataSystem::GetPVPRewards();
    CommonItem* prefab = pvpRewardPre.TryGet();
    SceneObject* parent = pvplistTran.TryGet();
    if (!rewards || !prefab || !parent) return;
    for (const std::string& reward : *rewards) {
        SceneObject* copy = Instantiate(prefab->Owner(), parent);
        if (!copy) break;
        copy->SetLocalPosition(Vec3(0));
        copy->SetLocalScale(Vec3(1));
        // The template's object carries a CommonItem, so its copy has one too.
        CommonItem* cell = copy->GetComponent<CommonItem>();
        cell->Init(reward, 0);
        pvpRewards.emplace_back(cell);
        // Switched on last, once filled; the copy of a template kept inactive would otherwise stay
        // hidden.
        copy->SetActive(true);
    }
}

void PVPInfo::Show() {
    Owner().SetActive(true);
    Refresh();
}

void PVPInfo::Refresh() {
    PlayerData& player = PlayerDataSystem::Player();
    // The cast gives null for an empty slot or another kind of weapon, and the card then draws its
    // empty state.
    if (PVPInfoGun* gun = firstGun.TryGet()) gun->Init(dynamic_cast<WeaponBaseData*>(player.GetFirstGun()));
    if (PVPInfoGun* gun = scondGun.TryGet()) gun->Init(dynamic_cast<WeaponBaseData*>(player.GetSecondGun()));
    store_ui::SetText(rankingTxt, std::to_string(PVPDataSystem::PlayerPVPRank()));
    store_ui::SetText(scoreTxt, std::to_string(PVPDataSystem::PlayerScore()));
    store_ui::SetText(pvpTicketTxt, std::to_string(ConsumeDataSystem::GetCount(ConsumeType::PVPTicket)));
}

void PVPInfo::LRArrowShow(Vec2 values) {
    bool shown = false;
    const Placement* list = pvplistTran ? pvplistTran->GetComponent<Placement>() : nullptr;
    if (list && pvpRewards.size() >= kArrowCells) {
        const Vec2 size = list->size;
        const float length = glm::length(size);
        // The width's share of the box diagonal sets the limit, less one cell's part. A 400 by 300
        // list gives k = 0.8, and with 8 cells the limit is 0.8 - 0.1 = 0.7, so the arrow shows at
        // 0.5 and is gone at 0.75. A list without size gives 0, which hides it.
        const float k = length > 0 ? size.x / length : 0;
        shown = values.x < k - k / static_cast<float>(pvpRewards.size());
    }
    store_ui::SetShown(rightArrow, shown);
}

void PVPInfo::ExchangeClick() {
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    const int price = PVPDataSystem::PVPTicketDiamond();
    // The price is captured by value, so the doubling uses the amount offered here: a purchase at
    // 20 saves 40.
    pages->ShowStorePop(static_cast<int>(ConsumeType::PVPTicket), 1, ConsumeType::Diamond, price,
                        {this, [this, price](bool bought) {
                             if (!bought) return;
                             // The doubled price is saved for the next run; this run keeps its price.
                             PVPDataSystem::SetPVPTicketEx(2 * price);
                             Refresh();
                         }});
}

void PVPInfo::OpenPage() {
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    pages->ShowPage<FightingPage>(false, [](FightingPage& page) { page.GameStartShow(); });
}

}  // namespace mortwake
