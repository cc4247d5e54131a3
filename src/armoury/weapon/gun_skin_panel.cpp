/*
 * Fills a list of skin entries for one gun and keeps the selection, the showroom model and the
 * gun's saved skin in step. Show reuses or creates entries and selects the worn skin; taps and
 * Show both go through ChoiceSkin, which equips an unlocked skin and only previews a locked one.
 * BuyClick charges for the selected skin, and OnPaid leads to unlocking and equipping it or to the
 * shortage notice. Refresh redraws the marks, price and bonus from curGunData and curSkinChild, so
 * both must be set before it runs.
 */
#include "armoury/weapon/gun_skin_panel.h"

#include "app/image_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/ui_gun_model.h"
#include "armoury/ui_gun_scene.h"
#include "armoury/weapon/gun_skin_child.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/items/consume_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_skin_data.h"
#include "data/weapon/weapon_skin_sysytem.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(GunSkinPanel, Component,
         FIELDS(skinChildPre, skinTran, buyBtn, priceTypeImg, priceNumTxt, nameTxt, propertyTxt, valueTxt, defaultImg),
         METHODS(BuyClick, Close));

namespace {

// Changes the showroom model only; the gun's saved skin is untouched, which is what lets a locked
// skin be previewed.
void Wear(const std::string& name) {
    UIGunScene* showroom = weapon_ui::GunScene();
    if (UIGunModel* model = showroom ? showroom->curGunModel.TryGet() : nullptr) model->SetSkin(name);
}

}  // namespace

// Returns nullptr when the template or its parent is not set. A copy of the inactive template has
// to be activated by the caller.
GunSkinChild* GunSkinPanel::MakeEntry() {
    GunSkinChild* prefab = skinChildPre.TryGet();
    SceneObject* parent = skinTran.TryGet();
    if (!prefab || !parent) return nullptr;
    SceneObject* copy = Instantiate(prefab->Owner(), parent);
    if (!copy) return nullptr;
    copy->SetLocalPosition(Vec3(0));
    copy->SetLocalScale(Vec3(1));
    return copy->GetComponent<GunSkinChild>();
}

void GunSkinPanel::Show(WeaponBaseData* _weapon) {
    Owner().SetActive(true);
    curGunData = _weapon;
    for (const Ref<GunSkinChild>& ref : skinList) weapon_ui::Show(ref, false);
    // Clearing the selection keeps the last gun's choice from counting as found in the fallback
    // after the loop.
    curSkinChild.Reset();
    GunSkinChild* plain = defalutSkinChild.TryGet();
    if (!plain) {
        plain = MakeEntry();
        if (plain) {
            defalutSkinChild = Ref<GunSkinChild>(plain);
            // The sprite is set here because the entry's Init leaves the plain look's picture
            // alone.
            weapon_ui::SetSprite(plain->skinImg, defaultImg);
            plain->Init(WeaponSkinSysytem::GetData(WeaponSkinSysytem::emptySkinID));
            plain->Owner().SetActive(true);
        }
    }
    if (plain) {
        plain->Show(_weapon);
        plain->SetChoice(false);
    }
    if (!_weapon) {
        Refresh();
        return;
    }
    const int worn = _weapon->saveData.equipSkinID;
    int index = 0;
    for (int id : _weapon->skinIDArr) {
        // The plain look has its own entry in front.
        if (id == WeaponSkinSysytem::emptySkinID) continue;
        // The pool grows only when this gun has more skins than there are entries. With two
        // entries and three skins besides the plain one, the first two are reused and the third is
        // made here.
        if (index >= static_cast<int>(skinList.size())) {
            GunSkinChild* made = MakeEntry();
            if (!made) break;
            skinList.emplace_back(made);
        }
        // `index` moves on only for skins that take an entry: for the plain look followed by skins
        // 7 and 9, skin 7 gets entry 0 and skin 9 entry 1.
        GunSkinChild* entry = skinList.at(index++).TryGet();
        if (!entry) continue;
        entry->Owner().SetActive(true);
        entry->Init(WeaponSkinSysytem::GetData(id));
        entry->Show(_weapon);
        entry->SetChoice(false);
        // Selecting goes through ChoiceSkin, so for an unlocked worn skin opening the view also
        // runs Equip, with its sound.
        if (worn != WeaponSkinSysytem::emptySkinID && worn == id) ChoiceSkin(entry);
    }
    // The plain look is selected when it is worn, when no skin was ever chosen (0), or when the
    // worn id matched no entry above.
    if ((worn == WeaponSkinSysytem::emptySkinID || worn == 0 || !curSkinChild) && plain) ChoiceSkin(plain);
    Refresh();
}

void GunSkinPanel::ChoiceSkin(GunSkinChild* child) {
    if (!child) return;
    // The old entry is cleared before the new one is marked, so tapping the selected entry again
    // leaves it selected.
    if (GunSkinChild* previous = curSkinChild.TryGet()) previous->SetChoice(false);
    child->SetChoice(true);
    curSkinChild = Ref<GunSkinChild>(child);
    if (curGunData && curGunData->CheckSkinUnlock(child->SkinID()))
        Equip();
    else if (child->skinData)
        Wear(child->skinData->img);
    Refresh();
}

// There is no unlock check here: ChoiceSkin makes it beforehand, and BuySuccess unlocks the skin
// first. Keep that order in new callers.
void GunSkinPanel::Equip() {
    GunSkinChild* chosen = curSkinChild.TryGet();
    if (!chosen || !chosen->skinData || !curGunData) return;
    weapon_ui::Play(UIEffect::GunSkinEquiped);
    curGunData->EquipSkin(chosen->SkinID());
    Wear(chosen->skinData->img);
}

void GunSkinPanel::Refresh() {
    if (GunSkinChild* plain = defalutSkinChild.TryGet()) plain->Refresh();
    // Inactive entries are spare ones that may still hold an earlier gun's data, so they are
    // skipped.
    for (const Ref<GunSkinChild>& ref : skinList)
        if (GunSkinChild* entry = ref.TryGet(); entry && entry->Owner().ActiveSelf()) entry->Refresh();
    GunSkinChild* chosen = curSkinChild.TryGet();
    const WeaponSkinData* skin = chosen ? chosen->skinData : nullptr;
    // With no skin or gun to describe, the price button and all the texts are hidden.
    if (!skin || !curGunData) {
        weapon_ui::Show(buyBtn, false);
        weapon_ui::Show(propertyTxt, false);
        weapon_ui::Show(nameTxt, false);
        weapon_ui::Show(valueTxt, false);
        return;
    }
    const bool unlocked = curGunData->CheckSkinUnlock(skin->itemID);
    weapon_ui::Show(buyBtn, !unlocked);
    if (!unlocked) {
        if (ImageManager* images = ImageManager::Instance())
            weapon_ui::SetSprite(priceTypeImg, images->GetSprite(static_cast<ConsumeType>(skin->priceType)));
        weapon_ui::SetText(priceNumTxt, std::to_string(skin->priceCount));
    }
    const WeaponPropertyType raised = skin->PropertyType();
    const bool bonus = raised != WeaponPropertyType::None;
    weapon_ui::Show(propertyTxt, bonus);
    weapon_ui::Show(valueTxt, bonus);
    if (bonus) {
        if (UIText* label = propertyTxt.TryGet()) label->SetText(text::EnumName(raised));
        // The bonus is stored as a fraction: 0.25 becomes 25 and is shown as "+25%".
        weapon_ui::SetText(valueTxt, "+" + text::FloatText(skin->AddPrecent() * 100) + "%");
    }
    weapon_ui::Show(nameTxt, true);
    if (UIText* label = nameTxt.TryGet()) label->SetText(skin->name);
}

void GunSkinPanel::BuyClick() {
    weapon_ui::Play(UIEffect::Click);
    GunSkinChild* chosen = curSkinChild.TryGet();
    if (!chosen || !chosen->skinData || !curGunData) return;
    // A skin cannot be bought for a gun that is itself still locked; the player gets a tip and
    // nothing is charged.
    if (curGunData->saveData.state == WeaponDataState::Lock) {
        weapon_ui::Tip("NEED_LOCK_GUN");
        return;
    }
    const WeaponSkinData& skin = *chosen->skinData;
    // Currency and amount come from the same fields Refresh shows on the button, so the price seen
    // is the price charged. The result comes back through OnPaid.
    ConsumeDataSystem::ReduceData(static_cast<ConsumeType>(skin.priceType), skin.priceCount, skin.itemID,
                                  {this, &GunSkinPanel::OnPaid});
}

void GunSkinPanel::OnPaid(bool paid) {
    if (paid)
        BuySuccess();
    else
        BuyFailed();
}

void GunSkinPanel::BuySuccess() {
    GunSkinChild* chosen = curSkinChild.TryGet();
    if (!chosen || !curGunData) return;
    // Unlocking comes before Equip and Refresh, so the redraw finds the skin unlocked and hides
    // the buy button.
    curGunData->UnlockSkin(chosen->SkinID());
    Equip();
    Refresh();
    if (UIManager* pages = UIManager::Instance()) pages->RefreshTopBar();
}

void GunSkinPanel::BuyFailed() {
    GunSkinChild* chosen = curSkinChild.TryGet();
    UIManager* pages = UIManager::Instance();
    if (!chosen || !chosen->skinData || !pages) return;
    pages->ShowLackOfMoney(static_cast<ConsumeType>(chosen->skinData->priceType), chosen->skinData->priceCount);
}

void GunSkinPanel::Close() {
    // The gun is read again from the page, and its worn skin replaces any locked one still
    // previewed on the model.
    curGunData = weapon_ui::CurrentGun();
    if (curGunData) {
        const WeaponSkinData* worn = curGunData->GetSkin();
        Wear(worn ? worn->img : std::string());
    }
    Owner().SetActive(false);
}

}  // namespace mortwake
