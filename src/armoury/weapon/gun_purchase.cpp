/*
 * Carries out the paid ways to a gun: buying it, crafting it from debris and currency, and
 * watching an advert. Each call returns without a result, and the outcome arrives in a callback
 * bound to the owner component. Success runs the caller's function after the gun or debris has
 * been changed, while failure shows a message and leaves that function uncalled. ShowPrice
 * resolves the price the same way as Buy, so the two have to change together.
 */
#include "armoury/weapon/gun_purchase.h"

#include <string>

#include "app/image_manager.h"
#include "app/ui_manager.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/items/debris_system.h"
#include "data/stages/stage_data_system.h"
#include "data/store/store_data.h"
#include "data/store/store_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "engine/core/action.h"
#include "engine/scene/component.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake::gun_purchase {
namespace {

/// The spending log's "what for" of a making: the gun's id times this, plus kCraftItemFor.
constexpr int kItemForScale = 10000;
constexpr int kCraftItemFor = 4000;

void ShowLackOfMoney(ConsumeType currency, float price) {
    if (UIManager* pages = UIManager::Instance()) pages->ShowLackOfMoney(currency, price);
}

}  // namespace

void Buy(Component& owner, WeaponBaseData& gun, std::function<void()> bought) {
    // The payment callback captures this pointer instead of the reference parameter, so the gun's
    // data must still exist when the answer comes.
    WeaponBaseData* target = &gun;
    if (StoreData* row = StoreDataSystem::GetData(gun.buyPrice)) {
        row->Buy({&owner,
                  [row, bought] {
                      // A store purchase hands over the gun as the row's reward, given before the
                      // caller is told so that its redraw sees the result.
                      row->GetReward(1);
                      bought();
                  }},
                 {&owner, [row] { ShowLackOfMoney(row->priceType, row->standPriceNum); }});
        // Ends the store route here, so the same gun is not charged a second time through the
        // currency route below.
        return;
    }
    const auto currency = static_cast<ConsumeType>(gun.buyType);
    ConsumeDataSystem::ReduceData(currency, gun.buyPrice, gun.itemID,
                                  {&owner, [target, currency, bought](bool paid) {
                                       if (!paid) {
                                           ShowLackOfMoney(currency, static_cast<float>(target->buyPrice));
                                           return;
                                       }
                                       // Unlocking waits for a confirmed payment; a refusal has
                                       // already returned with the shortage message.
                                       target->UnlockWeaponSuccess();
                                       bought();
                                   }});
}

void ShowPrice(const WeaponBaseData& gun, const Ref<UiImage>& icon, const Ref<Label>& amount) {
    ImageManager* images = ImageManager::Instance();
    // The same test as in Buy: a store row with this id sets the price, otherwise buyPrice is the
    // amount in the gun's own currency.
    if (const StoreData* row = StoreDataSystem::GetData(gun.buyPrice)) {
        if (images) weapon_ui::SetSprite(icon, images->GetSprite(row->priceType));
        weapon_ui::SetText(amount, std::to_string(static_cast<int>(row->standPriceNum)));
    } else {
        if (images) weapon_ui::SetSprite(icon, images->GetSprite(static_cast<ConsumeType>(gun.buyType)));
        weapon_ui::SetText(amount, std::to_string(gun.buyPrice));
    }
}

void Make(Component& owner, WeaponBaseData& gun, std::function<void()> made) {
    // Chapter and debris are checked before any payment is asked for, so a refusal here costs
    // nothing. Reaching the limit is enough: with a minimum of 3, passed chapter 3 is accepted and
    // 2 gets the tip "Unlock_Chapter_3".
    if (StageDataSystem::GetPassChapter() < gun.chapterLimitedMin) {
        weapon_ui::Tip("Unlock_Chapter_" + std::to_string(gun.chapterLimitedMin));
        return;
    }
    if (DebrisSystem::GetCount(gun.debrisID) < gun.requireDebrisNum) {
        if (UIManager* pages = UIManager::Instance()) pages->ShowLackOfDebris(gun.debrisID);
        return;
    }
    WeaponBaseData* target = &gun;
    const auto currency = static_cast<ConsumeType>(gun.buyType);
    // The log number joins gun and purpose: item 12 gives 12 * 10000 + 4000 = 124000, whereas Buy
    // logs the bare item id.
    ConsumeDataSystem::ReduceData(currency, gun.buyPrice, gun.itemID * kItemForScale + kCraftItemFor,
                                  {&owner, [target, currency, made](bool paid) {
                                       if (!paid) {
                                           ShowLackOfMoney(currency, static_cast<float>(target->buyPrice));
                                           return;
                                       }
                                       // Taken after the currency went through, so a failed
                                       // payment leaves the debris untouched.
                                       DebrisSystem::ReduceData(target->debrisID, target->requireDebrisNum);
                                       target->UnlockWeapon();
                                       weapon_ui::RefreshPage();
                                       if (UIManager* pages = UIManager::Instance()) pages->RefreshTopBar();
                                       // This callback may be empty. Buy and WatchVideo call
                                       // theirs untested, and an empty std::function would throw
                                       // there.
                                       if (made) made();
                                   }});
}

void WatchVideo(Component& owner, int position, std::function<void()> watched) {
    SDKManager* sdk = SDKManager::Instance();
    // Without an SDK neither the callback nor a message follows.
    if (!sdk) return;
    sdk->ShowADS(position, {&owner, [watched](bool seen) {
                                if (!seen) {
                                    if (UIManager* pages = UIManager::Instance()) pages->ShowMessagePop("Watch_Failed");
                                    return;
                                }
                                // Nothing is granted here; what a watched video earns is decided
                                // by the caller's function.
                                watched();
                            }});
}

}  // namespace mortwake::gun_purchase
