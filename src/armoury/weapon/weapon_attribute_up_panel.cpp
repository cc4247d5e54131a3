/*
 * Runs the parts view for the current gun, from choosing a part to buying the gun. Show loads the
 * gun through SetGunData, which picks a first part; ShowPartInfo passes that part to the attribute
 * block and the detail box, then redraws. Refresh is the common redraw and ends with BtnRefresh,
 * which chooses between purchase and break-through by the gun's state. All of them work on
 * curGunData, which is replaced only in SetGunData.
 */
#include "armoury/weapon/weapon_attribute_up_panel.h"

#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/ui_gun_scene.h"
#include "armoury/weapon/gun_part_info.h"
#include "armoury/weapon/gun_part_info_child.h"
#include "armoury/weapon/gun_purchase.h"
#include "armoury/weapon/weapon_info.h"
#include "armoury/weapon/weapon_widgets.h"
#include "battle_ui/guide_manager.h"
#include "data/items/consume_data.h"
#include "data/weapon/weapon_base_data.h"
#include "engine/core/describe.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(WeaponAttributeUpPanel, GunPartPanelBase,
         FIELDS(buyBtn, buyBtnTxt, buyTypeImg, buyPriceTxt, unlockObj, lockObj, weaponInfo, partInfo, fpTitleTxt,
                starImgs, upgradeEffect, tupoBtn),
         METHODS(Show, Close, Refresh, BuyClick));

namespace {

// A gun in the Updating state already counts as owned, so its parts view is not swapped for the
// locked one.
bool Owned(const WeaponBaseData& gun) {
    return gun.saveData.state == WeaponDataState::Updating || gun.saveData.state == WeaponDataState::Normal;
}

}  // namespace

void WeaponAttributeUpPanel::Init() {
    MakeEntries();
    TeachInit();
    if (WeaponInfo* info = weaponInfo.TryGet()) info->Init();
}

void WeaponAttributeUpPanel::TeachInit() {
    AddTeachHook(RecieveTeach::GlobalMessage);
}

void WeaponAttributeUpPanel::Show() {
    Owner().SetActive(true);
    // Has to precede Refresh, which returns at once while there is no gun.
    SetGunData();
    Refresh();
}

void WeaponAttributeUpPanel::Close() {
    Owner().SetActive(false);
}

void WeaponAttributeUpPanel::SetGunData() {
    curGunData = weapon_ui::CurrentGun();
    // The box and the attribute block get the gun before a part is chosen, because ShowPartInfo
    // below sends both of them details of that part.
    if (GunPartInfo* box = partInfo.TryGet()) box->Init(curGunData);
    if (WeaponInfo* info = weaponInfo.TryGet()) info->SetData(curGunData);
    const int stars = curGunData ? curGunData->saveData.starLevel : 0;
    for (size_t i = 0; i < starImgs.size(); ++i) weapon_ui::Show(starImgs[i], static_cast<int>(i) < stars);
    // The bullet entry leads, but a gun may lack that part: the first part it has is chosen instead, and a gun
    // without parts shows no detail box.
    GunPartInfoChild* first = FirstWithPart();
    if (GunPartInfo* box = partInfo.TryGet()) box->Owner().SetActive(first != nullptr);
    if (first) {
        ShowPartInfo(first);
    } else {
        // Drops the entry chosen for the previous gun; otherwise DrawTitle would go on adding that
        // part's bonus to the title.
        curPartChild = Ref<GunPartInfoChild>();
        for (const Ref<GunPartInfoChild>& ref : gunPartInfoChildList)
            if (GunPartInfoChild* entry = ref.TryGet()) entry->SetChoice(false);
    }
}

void WeaponAttributeUpPanel::ShowPartInfo(GunPartInfoChild* child) {
    GunPartPanelBase::ShowPartInfo(child);
    // An entry without a part goes no further than the base class's handling, so the attribute
    // preview and the detail box stay on the part shown before.
    if (!child || !child->curPartData) return;
    if (WeaponInfo* info = weaponInfo.TryGet()) info->SetNext(child->curPartData->property());
    if (GunPartInfo* box = partInfo.TryGet()) box->DisplayPartInfo(child->curPartData);
    // Redraws everything because the bonus in the title depends on the chosen part as well.
    Refresh();
}

void WeaponAttributeUpPanel::Refresh() {
    if (!curGunData) return;
    const bool owned = Owned(*curGunData);
    weapon_ui::Show(unlockObj, owned);
    weapon_ui::Show(lockObj, !owned);
    for (const Ref<GunPartInfoChild>& ref : gunPartInfoChildList) {
        if (GunPartInfoChild* entry = ref.TryGet()) {
            entry->Show();
            entry->Refresh();
        }
    }
    DrawTitle();
    if (GunPartInfo* box = partInfo.TryGet()) box->Refresh();
    if (WeaponInfo* info = weaponInfo.TryGet()) info->Refresh();
    BtnRefresh();
}

void WeaponAttributeUpPanel::DrawTitle() {
    UIText* title = fpTitleTxt.TryGet();
    if (!title) return;
    // Relies on Refresh having checked that curGunData is not null.
    const int power = curGunData->GetFightPower(false, false);
    std::string tail = ":" + std::to_string(power);
    const GunPartInfoChild* chosen = curPartChild.TryGet();
    if (chosen && chosen->curPartData && !chosen->curPartData->CheckIsMax()) {
        const WeaponPartData& part = *chosen->curPartData;
        // The bonus is the part's fight number with the first flag set minus the one without it.
        // For a gun of power 1200 and numbers 150 and 120 the tail reads ":1200(+30)"; a part at
        // its cap adds no bracket.
        tail += "(+" + std::to_string(part.GetFightNum(true, false) - part.GetFightNum(false, false)) + ")";
    }
    title->SetText("Fight_Power", tail, "");
}

void WeaponAttributeUpPanel::BtnRefresh() {
    // Hidden first, so that each early return below leaves no purchase button.
    weapon_ui::Show(buyBtn, false);
    if (!curGunData) return;
    const WeaponBaseData& gun = *curGunData;
    if (gun.saveData.state != WeaponDataState::Lock) {
        // Starts true and is cleared by any part below its cap; entries without a part do not
        // count against it.
        bool allMax = true;
        for (const Ref<GunPartInfoChild>& ref : gunPartInfoChildList) {
            const GunPartInfoChild* entry = ref.TryGet();
            if (entry && entry->curPartData && !entry->curPartData->CheckIsMax()) allMax = false;
        }
        // Break-through needs every part at its cap and steps left between the star limits: with
        // starsMin 3 and starsMax 5 the button shows while tuPo is 0 or 1.
        weapon_ui::Show(tupoBtn, allMax && gun.saveData.tuPo < gun.starsMax - gun.starsMin);
        // Refresh redraws the box before calling BtnRefresh, so this hiding has the last word on
        // the box's max button.
        if (allMax)
            if (GunPartInfo* box = partInfo.TryGet()) weapon_ui::Show(box->maxBtn, false);
        return;
    }
    // A locked gun that is not sold outright ends here with the purchase button still hidden.
    if (!gun.isBuy) return;
    weapon_ui::Show(buyBtn, true);
    if (UIText* label = buyBtnTxt.TryGet()) label->SetText("BUY");
    gun_purchase::ShowPrice(gun, buyTypeImg, buyPriceTxt);
}

void WeaponAttributeUpPanel::ShowUpgradeEffect() {
    if (ParticleSystem* effect = upgradeEffect.TryGet()) {
        effect->Owner().SetActive(true);
        // Stopping before playing restarts the effect from its beginning when upgrades follow each
        // other quickly.
        effect->Stop();
        effect->Play();
    }
    weapon_ui::Play(UIEffect::WeaponUp);
}

void WeaponAttributeUpPanel::Bought() {
    if (UIGunScene* showroom = weapon_ui::GunScene()) showroom->ShowGunTip(curGunData);
    if (UIManager* pages = UIManager::Instance()) pages->RefreshTopBar();
    weapon_ui::RefreshPage();
}

void WeaponAttributeUpPanel::BuyClick() {
    weapon_ui::Play(UIEffect::Click);
    // Bought is passed as the follow-up, so the gun tip, the top bar and the page redraw are left
    // to the purchase rather than done on the tap.
    if (curGunData) gun_purchase::Buy(*this, *curGunData, [this] { Bought(); });
}

}  // namespace mortwake
