/*
 * Switches between the three gun tabs and keeps their highlights, panels and red dots in step.
 * Each click handler clears the highlights, sets its own, shows one panel and hides the other two.
 * Show and WarnShow both open on the upgrade tab, but the first zeroes warningFightPower and the
 * second sets it, in either case before the panels open. Refresh redraws one visible panel and
 * works out the red dots of all three tabs.
 */
#include "armoury/weapon/weapon_page.h"

#include "app/ui_manager.h"
#include "armoury/ui_scenes_control.h"
#include "armoury/weapon/weapon_made_panel.h"
#include "armoury/weapon/weapon_page_tag.h"
#include "armoury/weapon/weapon_refit_panel.h"
#include "armoury/weapon/weapon_up_page.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/weapon/weapon_base_data.h"
#include "engine/core/describe.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE(WeaponPage, GamePage, FIELDS(upgradeTag, madeTag, modfiyTag, upPage, madePanel, refitPanel, warningFightPower),
         METHODS(UpgradeClick, MadeClick, ModeifyClick, OnBack));

using weapon_ui::Play;

namespace {

void ShowGunBackdrop() {
    if (UIScenesControl* scenes = UIScenesControl::Instance()) scenes->SetScenes(UIScenesType::Gun);
}

}  // namespace

void WeaponPage::Init() {
    GamePage::Init();
    if (WeaponUpPage* up = upPage.TryGet()) up->Init();
    if (WeaponMadePanel* made = madePanel.TryGet()) made->Init();
    if (WeaponRefitPanel* refit = refitPanel.TryGet()) refit->Init();
    struct TagSetUp {
        const Ref<WeaponPageTag>& tag;
        const char* key;
        void (WeaponPage::*action)();
    };
    // Each row ties a tag to its text key and click handler; a tag that is not set is skipped
    // without affecting the others.
    for (const TagSetUp& set : {TagSetUp{upgradeTag, "WEAPON_UPGRADE", &WeaponPage::UpgradeClick},
                                TagSetUp{madeTag, "WEAPON_MADE", &WeaponPage::MadeClick},
                                TagSetUp{modfiyTag, "WEAPON_MODIFY", &WeaponPage::ModeifyClick}}) {
        WeaponPageTag* tag = set.tag.TryGet();
        if (!tag) continue;
        tag->SetTxt(set.key);
        tag->SetRedTip(false);
        tag->SetChoiceEvent({this, set.action});
    }
}

void WeaponPage::Show() {
    // Read before GamePage::Show, while it still tells an opening from a repeated call. A repeated
    // call keeps the open tab and asks for no advert.
    const bool wasHidden = !Owner().ActiveInHierarchy();
    if (wasHidden) {
        if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowLimitInsertScreen(kInsertScreenPosition);
    }
    // Cleared before the panels become enabled, since they read it then.
    warningFightPower = 0;
    if (wasHidden) {
        ShowGunBackdrop();
        UpgradeClick();
    }
    GamePage::Show();
    Refresh();
}

// Calls GamePage::Show directly, because this class's own Show would set the warning back to 0.
void WeaponPage::WarnShow(int _needFightPower) {
    warningFightPower = _needFightPower;
    GamePage::Show();
    ShowGunBackdrop();
    UpgradeClick();
}

void WeaponPage::Refresh() {
    GamePage::Refresh();
    WeaponUpPage* up = upPage.TryGet();
    WeaponMadePanel* made = madePanel.TryGet();
    WeaponRefitPanel* refit = refitPanel.TryGet();
    // The chain stops at the first active panel, so hidden ones are not redrawn. The dots below
    // are asked of all three, since a hidden tab can have news too.
    if (up && up->Owner().ActiveInHierarchy())
        up->Refresh();
    else if (made && made->Owner().ActiveInHierarchy())
        made->Refresh();
    else if (refit && refit->Owner().ActiveInHierarchy())
        refit->Refresh();
    if (WeaponPageTag* tag = upgradeTag.TryGet()) tag->SetRedTip(up && up->CheckRedTip());
    if (WeaponPageTag* tag = madeTag.TryGet()) tag->SetRedTip(made && made->CheckRedTip());
    if (WeaponPageTag* tag = modfiyTag.TryGet()) tag->SetRedTip(refit && refit->CheckRedTip());
}

void WeaponPage::OnBack() {
    Play(UIEffect::Cancel);
    WeaponUpPage* up = upPage.TryGet();
    // Away from the gun list, back is a step inside the upgrade page; from the list or another tab
    // it is left to the base page.
    if (up && up->Owner().ActiveInHierarchy() && up->curGunPageType != WeaponPageType::GunList) {
        up->OnBack();
        return;
    }
    GamePage::OnBack();
}

void WeaponPage::SetCoiceTagFalse() {
    for (const Ref<WeaponPageTag>* tag : {&upgradeTag, &madeTag, &modfiyTag})
        if (WeaponPageTag* on = tag->TryGet()) on->SetIsOn(false);
}

void WeaponPage::SetTagsShow(bool _isShow) {
    for (const Ref<WeaponPageTag>* tag : {&upgradeTag, &madeTag, &modfiyTag}) weapon_ui::Show(*tag, _isShow);
}

void WeaponPage::UpgradeClick() {
    Play(UIEffect::Click);
    SetCoiceTagFalse();
    if (WeaponPageTag* tag = upgradeTag.TryGet()) tag->SetIsOn(true);
    if (WeaponUpPage* up = upPage.TryGet()) up->Show();
    if (WeaponMadePanel* made = madePanel.TryGet()) made->Hide();
    if (WeaponRefitPanel* refit = refitPanel.TryGet()) refit->Hide();
}

void WeaponPage::MadeClick() {
    Play(UIEffect::Click);
    SetCoiceTagFalse();
    if (WeaponPageTag* tag = madeTag.TryGet()) tag->SetIsOn(true);
    if (WeaponUpPage* up = upPage.TryGet()) up->Hide();
    if (WeaponMadePanel* made = madePanel.TryGet()) made->Show();
    if (WeaponRefitPanel* refit = refitPanel.TryGet()) refit->Hide();
}

void WeaponPage::ModeifyClick() {
    Play(UIEffect::Click);
    WeaponUpPage* up = upPage.TryGet();
    WeaponBaseData* gun = up ? up->curGunData : nullptr;
    // Refit works on the gun chosen in the upgrade tab, so a missing or locked one is refused
    // before any highlight or panel changes. With this test below SetCoiceTagFalse, a refusal
    // would leave no tab highlighted.
    if (!gun || gun->saveData.state == WeaponDataState::Lock) {
        weapon_ui::Tip("You_Need_Choice_UnlockGun");
        return;
    }
    SetCoiceTagFalse();
    if (WeaponPageTag* tag = modfiyTag.TryGet()) tag->SetIsOn(true);
    if (up) up->Hide();
    if (WeaponMadePanel* made = madePanel.TryGet()) made->Hide();
    if (WeaponRefitPanel* refit = refitPanel.TryGet()) refit->Show(gun);
}

}  // namespace mortwake
