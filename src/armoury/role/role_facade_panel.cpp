/*
 * Builds the outfit grid once, then fills it for the selected role and previews outfits on the
 * showroom's model. RoleSelect resets the panel through OpenFor; a tap reaches SelectItem, which
 * marks the item, passes its outfit to ShowFacade and redraws the buy area. showFacadeList holds
 * the trial look, apart from the saved equipment, and BindPreview sends it to the showroom. A
 * purchase goes from BuyClick through the currency system to OnBought, which unlocks and equips
 * the outfit.
 */
#include "armoury/role/role_facade_panel.h"

#include <algorithm>

#include "app/choice_tag.h"
#include "app/game_audio_manager.h"
#include "app/image_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/role/facade_equip_bar.h"
#include "armoury/role/facade_item.h"
#include "armoury/role/facade_item_des.h"
#include "armoury/role/role_facade_page.h"
#include "armoury/role/role_page_kit.h"
#include "armoury/ui_main_scene.h"
#include "armoury/ui_scenes_control.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/player/player_data_system.h"
#include "data/role/role_data.h"
#include "data/role/role_facade_data.h"
#include "data/role/role_facade_system.h"
#include "data/role/role_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(RoleFacadePanel, Component,
         FIELDS(facadeItemPre, itemListTran, curType, emptyImgList, needRoleTip, buyBtn, buyBtnTxt, priceType, priceNum,
                typeTags, desPop, barList),
         METHODS(BuyClick, Equip));

namespace {

/// Cells in a row of the outfit grid.
constexpr int kGridColumns = 3;

// Null while there is no scenes control or main scene; callers then skip the preview.
UIMainScene* Showroom() {
    UIScenesControl* scenes = UIScenesControl::Instance();
    return scenes ? scenes->mainScenes.TryGet() : nullptr;
}

}  // namespace

void RoleFacadePanel::ListInit() {
    for (const auto& row : RoleFacadeSystem::GetList()) {
        if (row->facadeType == FacadeType::None) continue;
        FacadeItem* prefab = facadeItemPre.TryGet();
        SceneObject* parent = itemListTran.TryGet();
        SceneObject* copy = prefab && parent ? Instantiate(prefab->Owner(), parent) : nullptr;
        if (!copy) return;
        copy->SetLocalPosition(Vec3(0));
        copy->SetLocalScale(Vec3(1));
        FacadeItem* item = copy->GetComponent<FacadeItem>();
        // SelectItem is virtual, so a tap on an item runs a derived panel's override, such as
        // FacadePanel's.
        item->Init(row.get(), {this, &RoleFacadePanel::SelectItem});
        facadeItemList.emplace_back(item);
    }
}

void RoleFacadePanel::ShowItemList() {
    if (!curRoleData) return;
    int shown = 0;
    for (const auto& entry : facadeItemList) {
        FacadeItem* item = entry.TryGet();
        if (!item) continue;
        item->Show(*curRoleData, curType);
        if (item->Owner().ActiveSelf()) ++shown;
    }
    // Filler i stands for column i of the last row. With 7 outfits showing, 7 % 3 = 1, so filler 0
    // is hidden while fillers 1 and 2 complete the row; with 8, only filler 2 of the three shows.
    const int filled = shown % kGridColumns;
    for (size_t i = 0; i < emptyImgList.size(); ++i) {
        SceneObject* filler = emptyImgList[i].TryGet();
        if (!filler) continue;
        // Keeps the fillers behind the outfit cells in sibling order.
        filler->SetAsLastSibling();
        filler->SetActive(static_cast<int>(i) >= filled);
    }
}

void RoleFacadePanel::OpenFor(RoleData* role) {
    // Comes before the role changes: it empties the former role's trial look, and leaves the
    // showroom alone on the first opening, when there is no former role.
    ResetFacade();
    curRoleData = role;
    // Reads the new role's saved slots, so it needs curRoleData set. It fills the list only; the
    // showroom gets it with the next ShowFacade or TakeOffFacade.
    ShowFacadeListInit();
    SelectItem(nullptr);
    ShowItemList();
    RefreshChoiceInfo();
    RefreshItemList();
}

void RoleFacadePanel::RoleSelect(RoleData* role) {
    // A null role is ignored and the panel keeps the one it has.
    if (role) OpenFor(role);
}

void RoleFacadePanel::Show(bool isOpen) {
    if (isOpen) {
        Owner().SetActive(true);
        UIManager* pages = UIManager::Instance();
        RoleFacadePage* page = pages ? pages->GetPage<RoleFacadePage>() : nullptr;
        RoleSelect(page ? page->curRoleData : nullptr);
        ShowItemList();
    } else {
        Owner().SetActive(false);
    }
    // Runs on opening as well, so the pop-up of an earlier choice does not reappear.
    if (FacadeItemDes* pop = desPop.TryGet()) pop->Hide();
}

void RoleFacadePanel::Refresh() {
    RefreshChoiceInfo();
    RefreshItemList();
}

void RoleFacadePanel::RefreshBuyArea() {
    const bool owned = curRoleData && curRoleData->saveData.isUnlock;
    if (UIText* tip = needRoleTip.TryGet()) {
        // With no role at all, neither the tip nor the buy button shows; a locked role shows only
        // the tip.
        tip->Owner().SetActive(curRoleData && !owned);
        tip->SetText("GET_ROLE_UNLOCK");
    }
    FacadeItem* item = curFacadeItem.TryGet();
    const RoleFacadeData* facade = item ? item->facadeData : nullptr;
    const bool offered = facade && !facade->saveData.isUnlock && owned;
    role_page::SetShown(buyBtn, offered);
    if (!offered) return;
    if (UIText* caption = buyBtnTxt.TryGet()) caption->SetText("BUY");
    if (Label* label = priceNum.TryGet()) label->text = std::to_string(facade->priceNum);
    ImageManager* images = ImageManager::Instance();
    if (UiImage* icon = priceType.TryGet(); icon && images)
        icon->sprite = images->GetSprite(static_cast<ConsumeType>(facade->priceType));
}

void RoleFacadePanel::RefreshChoiceInfo() {
    RefreshBuyArea();
}

void RoleFacadePanel::RefreshItemList() {
    for (const auto& entry : facadeItemList)
        if (FacadeItem* item = entry.TryGet()) item->Refresh();
}

void RoleFacadePanel::SelectItem(FacadeItem* item) {
    curFacadeItem = item;
    for (const auto& entry : facadeItemList)
        if (FacadeItem* other = entry.TryGet()) other->OnSelect(other == item);
    RefreshItemList();
    if (item) {
        if (FacadeItemDes* pop = desPop.TryGet()) pop->Init(item);
        ShowFacade(item->facadeData);
    }
    RefreshChoiceInfo();
}

void RoleFacadePanel::ShowFacadeListInit() {
    showFacadeList.clear();
    if (!curRoleData) return;
    const auto& slots = curRoleData->saveData.equipedFacadeIDArr;
    for (int id : slots) {
        if (id == 0) continue;
        // A saved id that the outfit table no longer holds is left out: that slot shows the model's own part.
        if (RoleFacadeData* facade = RoleFacadeSystem::GetData(id)) showFacadeList.push_back(facade);
    }
}

void RoleFacadePanel::BindPreview(int roleID) {
    if (UIMainScene* showroom = Showroom()) showroom->ShowPlayerFacade(showFacadeList, roleID);
}

void RoleFacadePanel::ShowFacade(RoleFacadeData* facade) {
    if (!facade) return;
    auto same = std::find_if(showFacadeList.begin(), showFacadeList.end(),
                             [facade](const RoleFacadeData* shown) { return shown->facadeType == facade->facadeType; });
    // An empty slot takes the outfit whatever its state. In a filled slot, a locked or an equipped
    // outfit replaces the one worn, while an owned one that is not equipped clears the slot, so an
    // outfit just taken off vanishes from the model. The equip state must therefore be up to date
    // before this call.
    if (same == showFacadeList.end()) {
        showFacadeList.push_back(facade);
    } else if (facade->saveData.isUnlock && !facade->CheckIsEquiped()) {
        showFacadeList.erase(same);
    } else {
        *same = facade;
    }
    BindPreview(facade->roleID);
}

void RoleFacadePanel::TakeOffFacade(RoleFacadeData* facade) {
    if (!facade) return;
    // Removes by pointer, so another outfit in the same slot stays on.
    std::erase(showFacadeList, facade);
    BindPreview(facade->roleID);
}

void RoleFacadePanel::ResetFacade() {
    showFacadeList.clear();
    if (!curRoleData) return;
    if (UIMainScene* showroom = Showroom()) showroom->ResetPlayerFacade();
}

void RoleFacadePanel::OnDisable() {
    // Drops the trial look with the panel, so outfits only tried on do not stay on the showroom's
    // model.
    ResetFacade();
}

void RoleFacadePanel::BuyClick() {
    role_page::PlaySound(UIEffect::Click);
    FacadeItem* item = curFacadeItem.TryGet();
    const RoleFacadeData* facade = item ? item->facadeData : nullptr;
    if (!facade) return;
    // Nothing is unlocked here: the outfit opens only once OnBought is told that the price was
    // paid.
    ConsumeDataSystem::ReduceData(static_cast<ConsumeType>(facade->priceType), facade->priceNum, facade->itemID,
                                  {this, &RoleFacadePanel::OnBought});
}

void RoleFacadePanel::OnBought(bool paid) {
    FacadeItem* item = curFacadeItem.TryGet();
    RoleFacadeData* facade = item ? item->facadeData : nullptr;
    UIManager* pages = UIManager::Instance();
    if (!facade) return;
    if (!paid) {
        if (pages) pages->ShowLackOfMoney(static_cast<ConsumeType>(facade->priceType), facade->priceNum);
        return;
    }
    // The unlock goes before Equip, and both before the redraws, which read isUnlock to decide on
    // the buy button.
    facade->UnlockSkin();
    facade->Equip();
    if (pages) pages->RefreshTopBar();
    RefreshChoiceInfo();
    RefreshItemList();
}

void RoleFacadePanel::Equip() {
    FacadeItem* item = curFacadeItem.TryGet();
    if (item && item->facadeData) item->facadeData->Equip();
}

void RoleFacadePanel::SetType(FacadeType type) {
    curType = type;
    ShowItemList();
}

void RoleFacadePanel::TagsInit() {
    for (size_t i = 0; i < typeTags.size(); ++i) {
        ChoiceTag* tag = typeTags[i].TryGet();
        if (!tag) continue;
        // The index is the slot, so typeTags must follow the order of FacadeType; type is captured
        // by value, giving each tag its own.
        const auto type = static_cast<FacadeType>(i);
        tag->SetChoiceEvent({this, [this, type] { SetType(type); }});
    }
}

void RoleFacadePanel::RefreshTags() {
    for (size_t i = 0; i < typeTags.size(); ++i)
        if (ChoiceTag* tag = typeTags[i].TryGet()) tag->SetIsOn(static_cast<FacadeType>(i) == curType);
}

}  // namespace mortwake
