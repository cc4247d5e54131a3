/*
 * Shows a gun's parts and, while it is not owned, the one button that fits its state: buy, craft,
 * wait or skip by advert. Show registers the clock tick, picks the gun in SetGunData and then
 * draws through Refresh, which ends in BtnRefresh. The clicks hand payment and adverts to
 * gun_purchase, whose callbacks return here. Buying, a finished countdown and a watched advert
 * meet in Obtained, which redraws the page and this panel. curGunData and curPartChild are the
 * state these steps share.
 */
#include "armoury/weapon/gun_property_panel.h"

#include "app/image_manager.h"
#include "app/time_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/ui_gun_model.h"
#include "armoury/ui_gun_scene.h"
#include "armoury/weapon/achieve_path_pop.h"
#include "armoury/weapon/gun_page.h"
#include "armoury/weapon/gun_part_info.h"
#include "armoury/weapon/gun_part_info_child.h"
#include "armoury/weapon/gun_purchase.h"
#include "armoury/weapon/weapon_widgets.h"
#include "battle_ui/guide_manager.h"
#include "data/items/consume_data.h"
#include "data/items/debris_data.h"
#include "data/items/debris_system.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/store/store_data.h"
#include "data/store/store_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE(GunPropertyPanel, GunPartPanelBase,
         FIELDS(gunPartInfo, buyBtn, buyBtnTxt, buyTypeImg, buyPriceTxt, getBtn, getBtnTxt, getBtnDebrisImg,
                getBtnDebrisNumTxt, adsBtn, adsBtnTxt, adsBtnTimeTxt, producingBtn, producingBtnTxt,
                producingBtnTimeTxt, madeBtn, madeBtnTxt, madeDesbrisTxt, madeDesbrisImg, madePriceTxt, madePriceType),
         METHODS(Show, Close, Refresh, BuyClick, ADSBtnClick, MadeClick, GetClick));

using weapon_ui::Play;

namespace {

void SetKey(const Ref<UIText>& label, std::string_view key) {
    if (UIText* text = label.TryGet()) text->SetText(key);
}

/// The gun on show: the weapon page's, else the older page's, else the player's first gun, since the debug start
/// opens this page before the live pages exist.
WeaponBaseData* GunOnShow(const SceneObject& panel) {
    if (WeaponBaseData* live = weapon_ui::CurrentGun()) return live;
    if (const GunPage* page = panel.GetComponentInParent<GunPage>(); page && page->curGunData) return page->curGunData;
    return WeaponDataSystem::GetData(PlayerDataSystem::Player().fristWeaponID);
}

}  // namespace

void GunPropertyPanel::Init() {
    SetKey(producingBtnTxt, "Making");
    SetKey(madeBtnTxt, "MADE");
    SetKey(getBtnTxt, "GET");
    SetKey(adsBtnTxt, "ADS_WITH_SKIP");
    // The entries have to exist before TeachInit, which looks up the bullet entry and does nothing
    // when there is none.
    MakeEntries();
    TeachInit();
}

void GunPropertyPanel::TeachInit() {
    AddTeachHook(RecieveTeach::PageRefresh);
}

void GunPropertyPanel::Show() {
    if (TimeManager* clock = TimeManager::Instance()) {
        // The clock keeps duplicates; a second showing must not count twice a second.
        clock->RemoveAction({this, &GunPropertyPanel::TimeRefresh});
        clock->RegisterAction({this, &GunPropertyPanel::TimeRefresh});
    }
    Owner().SetActive(true);
    // Goes before Refresh, which returns at once without a gun and redraws the part chosen here.
    SetGunData();
    Refresh();
}

void GunPropertyPanel::SetGunData() {
    curGunData = GunOnShow(Owner());
    if (GunPartInfo* box = gunPartInfo.TryGet()) box->Init(curGunData);
    // The showroom binds only the live page's entries; these take the model it shows, when it shows this gun.
    UIGunScene* showroom = weapon_ui::GunScene();
    // A model of some other gun would give anchors that do not belong to this one, so a mismatch
    // passes null and the entries get no anchor.
    const UIGunModel* model = showroom && showroom->curGunData == curGunData ? showroom->curGunModel.TryGet() : nullptr;
    BindModel(curGunData, model);
    GunPartInfoChild* first = FirstWithPart();
    // A gun without parts has nothing to detail, so the box is hidden and no part is chosen.
    if (GunPartInfo* box = gunPartInfo.TryGet()) box->Owner().SetActive(first != nullptr);
    if (first) ShowPartInfo(first);
}

// Reached both from SetGunData, for the first part, and from a tap on an entry. The base marks the
// entry; this adds the detail box.
void GunPropertyPanel::ShowPartInfo(GunPartInfoChild* child) {
    GunPartPanelBase::ShowPartInfo(child);
    if (GunPartInfo* box = gunPartInfo.TryGet(); box && child) box->DisplayPartInfo(child->curPartData);
}

void GunPropertyPanel::Close() {
    // Removed with the same object and method that Show registered, so the tick stops while the
    // panel is closed.
    if (TimeManager* clock = TimeManager::Instance()) clock->RemoveAction({this, &GunPropertyPanel::TimeRefresh});
    Owner().SetActive(false);
}

void GunPropertyPanel::Refresh() {
    if (!curGunData) return;
    const WeaponDataState state = curGunData->saveData.state;
    // Updating counts as owned because the gun stays in the player's hands during an upgrade;
    // Making and Lock do not, and their entries are closed.
    const bool owned = state == WeaponDataState::Updating || state == WeaponDataState::Normal;
    for (const Ref<GunPartInfoChild>& ref : gunPartInfoChildList) {
        GunPartInfoChild* entry = ref.TryGet();
        if (!entry) continue;
        if (!owned) {
            entry->Close();
            continue;
        }
        entry->Show();
        entry->Refresh();
    }
    if (owned)
        if (GunPartInfo* box = gunPartInfo.TryGet()) {
            // The chosen part is handed to the box again before it redraws, so the box follows the
            // current choice.
            if (const GunPartInfoChild* chosen = curPartChild.TryGet()) box->DisplayPartInfo(chosen->curPartData);
            box->Refresh();
        }
    BtnRefresh();
}

void GunPropertyPanel::BtnRefresh() {
    // All four are hidden first, so each state has to show just its own button and an owned gun
    // ends with none of them.
    for (const Ref<Button>* button : {&buyBtn, &producingBtn, &madeBtn, &adsBtn}) weapon_ui::Show(*button, false);
    if (!curGunData) return;
    const WeaponBaseData& gun = *curGunData;
    ImageManager* images = ImageManager::Instance();
    switch (gun.saveData.state) {
        case WeaponDataState::Making: {
            SDKManager* sdk = SDKManager::Instance();
            // Kept in a member because TimeRefresh uses it on later ticks to write the countdown
            // under the button that was shown here.
            isAds = sdk && sdk->GetADSNum(kMakingAdvert) > 0;
            weapon_ui::Show(isAds ? adsBtn : producingBtn, true);
            // Fills the countdown now instead of at the next tick. If the time is already up, this
            // call completes the making at once and Obtained can enter Refresh again from inside
            // this one.
            TimeRefresh();
            break;
        }
        case WeaponDataState::Updating:
        case WeaponDataState::Normal: break;
        case WeaponDataState::Lock:
            if (gun.isBuy) {
                weapon_ui::Show(buyBtn, true);
                // Sold as a store row when there is one, else at the gun's own price.
                if (const StoreData* row = StoreDataSystem::GetData(gun.buyPrice)) {
                    if (images) weapon_ui::SetSprite(buyTypeImg, images->GetSprite(row->priceType));
                    // The row's price is a float; the cast drops the fraction, so 30.0 is written
                    // as 30.
                    weapon_ui::SetText(buyPriceTxt, std::to_string(static_cast<int>(row->standPriceNum)));
                } else {
                    if (images)
                        weapon_ui::SetSprite(buyTypeImg, images->GetSprite(static_cast<ConsumeType>(gun.buyType)));
                    weapon_ui::SetText(buyPriceTxt, std::to_string(gun.buyPrice));
                }
                // Leaves the switch, so a gun that can be bought does not also show the craft
                // button set up below.
                break;
            }
            weapon_ui::Show(madeBtn, true);
            if (const DebrisData* debris = DebrisSystem::GetData(gun.debrisID))
                weapon_ui::SetSprite(madeDesbrisImg, weapon_ui::Sprite(debris->icon));
            // Owned over required: 12 pieces of 30 read "12/30".
            weapon_ui::SetText(madeDesbrisTxt, std::to_string(DebrisSystem::GetCount(gun.debrisID)) + "/" +
                                                   std::to_string(gun.requireDebrisNum));
            weapon_ui::SetText(madePriceTxt, std::to_string(gun.buyPrice));
            if (images) weapon_ui::SetSprite(madePriceType, images->GetSprite(static_cast<ConsumeType>(gun.buyType)));
            break;
    }
}

void GunPropertyPanel::TimeRefresh() {
    // The tick stays registered for whatever gun is shown, so other states leave here. This test
    // also keeps later ticks from completing a gun again once it has left Making.
    if (!curGunData || curGunData->saveData.state != WeaponDataState::Making) return;
    TimeManager* clock = TimeManager::Instance();
    if (!clock) return;
    const int left = clock->TimeCalculagraph(curGunData->saveData.produceTime, curGunData->produceTime);
    weapon_ui::SetText(isAds ? adsBtnTimeTxt : producingBtnTimeTxt, TimeManager::SecondToTime(left, false));
    // Zero or less means the time is up, including time that ran out while the panel was closed.
    if (left > 0) return;
    curGunData->UnlockWeaponSuccess();
    Obtained();
}

void GunPropertyPanel::Obtained() {
    if (UIGunScene* showroom = weapon_ui::GunScene()) showroom->ShowGunTip(curGunData);
    // The page is redrawn even when this panel is hidden, as the answer to a payment or advert can
    // come after it was closed.
    weapon_ui::RefreshPage();
    // The making buttons go once the gun is owned.
    if (Owner().ActiveInHierarchy()) Refresh();
}

void GunPropertyPanel::BuyClick() {
    Play(UIEffect::Click);
    if (!curGunData) return;
    gun_purchase::Buy(*this, *curGunData, [this] {
        if (UIManager* pages = UIManager::Instance()) pages->RefreshTopBar();
        Obtained();
    });
}

void GunPropertyPanel::ADSBtnClick() {
    Play(UIEffect::Click);
    gun_purchase::WatchVideo(*this, kMakingAdvert, [this] {
        // Checked again after the video, since the countdown may have finished the making while it
        // played. In that case there is nothing left to skip and the page is just redrawn.
        if (curGunData && curGunData->saveData.state == WeaponDataState::Making) {
            curGunData->UnlockWeaponSuccess();
            Obtained();
            return;
        }
        weapon_ui::RefreshPage();
    });
}

void GunPropertyPanel::MadeClick() {
    Play(UIEffect::Click);
    if (!curGunData) return;
    // Make refreshes the page and the top bar itself, so the callback has just this panel left to
    // redraw.
    gun_purchase::Make(*this, *curGunData, [this] {
        if (Owner().ActiveInHierarchy()) Refresh();
    });
}

void GunPropertyPanel::GetClick() {
    Play(UIEffect::Click);
    UIManager* pages = UIManager::Instance();
    if (!pages || !curGunData) return;
    if (AchievePathPop* paths = pages->ShowPage<AchievePathPop>(false))
        paths->SetPaths(curGunData->achieveApproach, curGunData);
}

}  // namespace mortwake
