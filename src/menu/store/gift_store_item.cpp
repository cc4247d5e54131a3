/*
 * Draws one gift row of the store and opens its description page. Init writes what depends on the
 * row alone, such as prices and currency icons, while Refresh redraws what can change with play:
 * the bought state and the weapon tier. CheckHavaGun serves Refresh in two ways, filling gunTLevel
 * for the label and switching the whole item on or off by story progress.
 */
#include "menu/store/gift_store_item.h"

#include "app/game_audio_manager.h"
#include "app/language_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/stages/stage_data_system.h"
#include "data/store/store_data.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/store/store_des_pop.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(GiftStoreItem, StoreItemBase,
         FIELDS(goToDesPop, priceTypeImg, priceNumTxt, discountLine, discountTypeImg, discountNumTxt, BoughtTxt, buyBtn,
                BG, desBG, desArro, listBG, listDesBG, listDesArro, gunTextColor, gunTLVTxt),
         METHODS(DesClick));

namespace {

// Reward ids from 12000 to 12999, both included, are looked up as weapons.
constexpr int kFirstWeapon = 12000;
constexpr int kLastWeapon = 12999;

// Returns null past the end of the list, so a quality without an entry leaves the current look in
// place.
template <typename T>
const T* Pick(const std::vector<T>& list, size_t index) {
    return index < list.size() ? &list[index] : nullptr;
}

}  // namespace

// Qualities count from 1 and the lists from 0: quality 3 gives index 2, while 0, a negative value
// or a missing row gives 0.
size_t GiftStoreItem::QualityIndex() const {
    const int quality = storeData ? static_cast<int>(storeData->quality) : 1;
    return static_cast<size_t>(std::max(quality, 1) - 1);
}

void GiftStoreItem::Init(StoreData* data, Action<bool> callback) {
    StoreItemBase::Init(data, std::move(callback));
    if (!data) {
        Owner().SetActive(false);
        return;
    }
    storeID = data->itemID;
    store_ui::SetKey(goToDesPop, "Gift_DesPop");
    auto icon = store_ui::CurrencySprite(data->priceType);
    store_ui::SetSprite(priceTypeImg, icon);
    const bool discounted = data->discountNum != 0;
    store_ui::SetShown(discountLine, discounted);
    store_ui::SetShown(discountNumTxt, discounted);
    store_ui::SetShown(discountTypeImg, discounted);
    if (discounted) {
        store_ui::SetText(discountNumTxt, text::FloatText(data->discountNum));
        store_ui::SetSprite(discountTypeImg, icon);
    }
    if (data->standPriceNum == 0) {
        store_ui::SetText(priceNumTxt, LanguageManager::Translate("Free"));
    } else {
        store_ui::SetText(priceNumTxt, text::FloatText(data->standPriceNum));
        store_ui::SetShown(priceTypeImg, true);
    }
}

void GiftStoreItem::Refresh() {
    if (!storeData) return;
    const bool buyable = storeData->CheckIsCanBuy();
    store_ui::SetInteractable(buyBtn, buyable);
    store_ui::SetShown(priceNumTxt, buyable);
    store_ui::SetShown(BoughtTxt, !buyable);
    if (!buyable) {
        store_ui::SetShown(priceTypeImg, false);
        store_ui::SetKey(BoughtTxt, "BOUGHT");
    }
    const size_t q = QualityIndex();
    if (auto* sprite = Pick(listBG, q)) store_ui::SetSprite(BG, *sprite);
    if (auto* sprite = Pick(listDesBG, q)) store_ui::SetSprite(desBG, *sprite);
    if (auto* sprite = Pick(listDesArro, q)) store_ui::SetSprite(desArro, *sprite);
    Label* tier = gunTLVTxt.TryGet();
    SceneObject* tierBlock = tier ? tier->Owner().Parent() : nullptr;
    const bool gun = CheckHavaGun();
    if (tierBlock) tierBlock->SetActive(gun);
    if (gun && tier) {
        store_ui::SetText(gunTLVTxt, gunTLevel);
        if (const Color* colour = Pick(gunTextColor, q)) {
            tier->style.color = *colour;
            tier->SetDirty();
        }
    }
}

bool GiftStoreItem::CheckHavaGun() {
    if (!storeData) return false;
    WeaponBaseData* gun = nullptr;
    // The first reward in the weapon range decides; later weapons are not looked at.
    for (int id : storeData->rewardID) {
        if (id >= kFirstWeapon && id <= kLastWeapon) {
            gun = WeaponDataSystem::GetData(id);
            break;
        }
    }
    if (!gun) return false;
    // A weapon for chapters 2 to 4 reads "T2-4"; with both limits at 3 it reads "T3".
    gunTLevel = "T" + std::to_string(gun->chapterLimitedMin);
    if (gun->chapterLimitedMax != gun->chapterLimitedMin) gunTLevel += "-" + std::to_string(gun->chapterLimitedMax);
    // A weapon from chapter 3 hides the gift while the passed chapter is 2. The answer is still
    // true then, since it tells only that a weapon was found.
    Owner().SetActive(gun->chapterLimitedMin <= StageDataSystem::GetPassChapter());
    return true;
}

void GiftStoreItem::DesClick() {
    store_ui::Play(UIEffect::Click);
    // Copied so that the page callback captures the row and not this item.
    StoreData* row = storeData;
    if (UIManager* pages = UIManager::Instance())
        pages->ShowPage<StoreDesPop>(false, [row](StoreDesPop& pop) { pop.ShowDes(row); });
}

}  // namespace mortwake
