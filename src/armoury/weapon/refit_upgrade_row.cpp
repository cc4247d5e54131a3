/*
 * Draws an upgrade row and carries out the payment behind it, keeping no state of its own. Draw
 * picks one of three looks from the refit: nothing, the max mark, or the button with its price.
 * Pay charges the currency, and only a successful answer raises the level and redraws the page.
 */
#include "armoury/weapon/refit_upgrade_row.h"

#include <string>

#include "app/image_manager.h"
#include "app/ui_text.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/weapon/weapon_refit_data.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake::refit_upgrade {

void Draw(const WeaponRefitData* refit, const Row& row) {
    UIText* maxLabel = row.maxLabel.TryGet();
    // The label's parent is what gets switched, so whatever else sits in that holder appears and
    // disappears with the label.
    SceneObject* maxHolder = maxLabel ? maxLabel->Owner().Parent() : nullptr;
    if (maxHolder) maxHolder->SetActive(false);
    weapon_ui::Show(row.button, false);
    if (!refit) return;
    if (refit->IsMax()) {
        if (maxHolder) maxHolder->SetActive(true);
        return;
    }
    weapon_ui::Show(row.button, true);
    const auto currency = static_cast<ConsumeType>(refit->upgradePriceType);
    ImageManager* images = ImageManager::Instance();
    weapon_ui::SetSprite(row.priceIcon, images ? images->GetSprite(currency) : nullptr);
    // Holding 40 against a price of 25 reads "40/25"; the count may exceed the price.
    weapon_ui::SetText(row.price, std::to_string(ConsumeDataSystem::GetCount(currency)) + "/" +
                                      std::to_string(refit->UpgradeDebrisPrice()));
}

void Pay(WeaponRefitData* refit, Component* owner, std::function<void(WeaponRefitData&)> shortage,
         std::function<void()> paid) {
    weapon_ui::Play(UIEffect::Click);
    // A refit at its top level has no price left to pay.
    if (!refit || refit->IsMax()) return;
    // The answer captures the refit as a plain pointer, so the refit must still exist when the
    // answer arrives. The two callbacks are copied into it and need not outlive this call.
    ConsumeDataSystem::ReduceData(static_cast<ConsumeType>(refit->upgradePriceType), refit->UpgradeDebrisPrice(),
                                  refit->itemID, {owner, [refit, shortage, paid](bool success) {
                                                      if (!success) {
                                                          if (shortage) shortage(*refit);
                                                          return;
                                                      }
                                                      // The level goes up before the page redraws, so the
                                                      // redraw reads the new level and price; `paid` runs
                                                      // last and sees both done.
                                                      refit->Upgrade();
                                                      weapon_ui::RefreshPage();
                                                      if (paid) paid();
                                                  }});
}

}  // namespace mortwake::refit_upgrade
