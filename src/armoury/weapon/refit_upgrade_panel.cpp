/*
 * Presents the chosen refit's card above its upgrade row and starts the payment. The view keeps
 * only the refit pointer and its widgets: drawing and paying go through refit_upgrade, while the
 * card redraws itself. SetRefitData redraws at once, so it can be called before or after Show.
 */
#include "armoury/weapon/refit_upgrade_panel.h"

#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/ui_gun_scene.h"
#include "armoury/weapon/refit_upgrade_row.h"
#include "armoury/weapon/weapon_refit_info.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/items/consume_data.h"
#include "data/weapon/weapon_refit_data.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(RefitUpgradePanel, Component, FIELDS(refitInfo, upgradeBtn, upgradeBtnTxt, maxTxt, priceTxt, priceImg),
         METHODS(UpgradeClick));

void RefitUpgradePanel::OnWake() {
    if (UIText* label = upgradeBtnTxt.TryGet()) label->SetText("UPGRADE");
    if (UIText* label = maxTxt.TryGet()) label->SetText("MAXLEVEL");
}

void RefitUpgradePanel::Show() {
    if (UIGunScene* showroom = weapon_ui::GunScene()) showroom->ChangeShow(WeaponPageType::None);
    Owner().SetActive(true);
    Refresh();
}

void RefitUpgradePanel::Hide() {
    Owner().SetActive(false);
}

void RefitUpgradePanel::SetRefitData(WeaponRefitData* data) {
    curRefitData = data;
    // A null refit is logged but still stored and passed on; Draw then leaves both the button and
    // the max mark hidden.
    if (!data) log::Error("it can be null");
    if (WeaponRefitInfo* info = refitInfo.TryGet()) info->SetData(data);
    Refresh();
}

void RefitUpgradePanel::Refresh() {
    refit_upgrade::Draw(curRefitData, {upgradeBtn, maxTxt, priceTxt, priceImg});
    if (WeaponRefitInfo* info = refitInfo.TryGet()) info->Refresh();
}

void RefitUpgradePanel::UpgradeClick() {
    // Captures nothing and reads the price from the refit it is handed, so it depends on no state
    // of this panel. No `paid` callback is given: after a successful payment the page redraw
    // inside Pay is all that follows.
    refit_upgrade::Pay(curRefitData, this, [](WeaponRefitData& refit) {
        if (UIManager* pages = UIManager::Instance())
            pages->ShowLackOfMoney(static_cast<ConsumeType>(refit.upgradePriceType),
                                   static_cast<float>(refit.UpgradeDebrisPrice()));
    });
}

}  // namespace mortwake
