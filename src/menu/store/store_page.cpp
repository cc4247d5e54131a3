/*
 * Runs the store's tabs and its featured box gift. Init wires the tags to ShowStorePanel and
 * labels the tabs; Show puts up the page, opens the tab held in storePageType and calls Refresh,
 * which chooses the gift picture. A tab's position in taglist and panelList is its StorePageType
 * number, so both lists must keep the enum's order. Clicking a tab switches panels without calling
 * Refresh.
 */
#include "menu/store/store_page.h"

#include <array>

#include "app/game_audio_manager.h"
#include "app/ui_text.h"
#include "armoury/ui_scenes_control.h"
#include "data/items/consume_data_system.h"
#include "data/store/store_data.h"
#include "data/store/store_data_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"
#include "menu/store/box_item.h"
#include "menu/store/recommend_gift_window.h"
#include "menu/store/store_tag.h"
#include "menu/store/store_ui.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE_ENUM(StorePageType, Recommend, Box, Gift, Coin, Diamond, RandomStore);
DESCRIBE(StorePage, GamePage,
         FIELDS(storePageType, taglist, boxTip, panelList, recommandTxt, boxTxt, giftTxt, coinTxt, diamondTxt,
                randomStoreTxt, boxGiftImg, giftWindow, goldBox),
         METHODS(StoreClick));

void StorePage::Init() {
    GamePage::Init();
    for (size_t i = 0; i < taglist.size(); ++i) {
        if (StoreTag* tag = taglist[i].TryGet()) {
            // The lambda keeps i by value, and that index becomes the page type: the tag at index
            // 3 opens Coin.
            tag->SetChoiceEvent({this, [this, i] {
                                     store_ui::Play(UIEffect::StoreClick);
                                     ShowStorePanel(static_cast<StorePageType>(i));
                                 }});
        }
    }
    // Holds pointers to the members' Refs, so the loop below works on the page's own labels.
    const std::array<std::pair<Ref<UIText>*, const char*>, 6> labels{{{&recommandTxt, "STOREPAGE_RECOMMAND"},
                                                                      {&boxTxt, "STOREPAGE_BOX"},
                                                                      {&giftTxt, "STOREPAGE_GIFT"},
                                                                      {&coinTxt, "STOREPAGE_COIN"},
                                                                      {&diamondTxt, "STOREPAGE_DIAMOND"},
                                                                      {&randomStoreTxt, "Random_Store"}}};
    for (const auto& [label, key] : labels) store_ui::SetKey(*label, key);
}

void StorePage::Show() {
    // The interstitial only when the store comes on screen, not when an opener changes the tab of a shown store.
    if (!Owner().ActiveSelf()) {
        if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowLimitInsertScreen(kInsertScreen);
    }
    GamePage::Show();
    // Set here and not in Refresh, so a refresh alone doesn't update the tip.
    store_ui::SetShown(boxTip, ConsumeDataSystem::CheckHasBox());
    if (UIScenesControl* scenes = UIScenesControl::Instance()) scenes->SetScenes(UIScenesType::None);
    ShowStorePanel(storePageType);
    Refresh();
}

void StorePage::ShowStorePanel(StorePageType type) {
    storePageType = type;
    const size_t chosen = static_cast<size_t>(type);
    // The two lists are walked apart, each to its own length, so they may differ in size; a tab
    // without a panel leaves all the panels hidden.
    for (size_t i = 0; i < taglist.size(); ++i) {
        if (StoreTag* tag = taglist[i].TryGet()) tag->SetIsOn(i == chosen);
    }
    for (size_t i = 0; i < panelList.size(); ++i) store_ui::SetShown(panelList[i], i == chosen);
}

void StorePage::Refresh() {
    GamePage::Refresh();
    StoreData* featured = StoreDataSystem::GetData(kBoxGift);
    // Falls back when the first row is missing or can't be bought. With 26040 sold, 26019 is
    // taken; if that can't be bought either, curBoxGiftData still points to it but the picture is
    // hidden.
    if (!featured || !featured->CheckIsCanBuy()) featured = StoreDataSystem::GetData(kBoxGiftFallback);
    curBoxGiftData = featured;
    const bool buyable = featured && featured->CheckIsCanBuy();
    store_ui::SetShown(boxGiftImg, true);
    if (buyable) {
        store_ui::SetSprite(boxGiftImg, store_ui::NamedSprite(featured->icon));
    } else {
        store_ui::SetShown(boxGiftImg, false);
    }
    if (BoxItem* box = goldBox.TryGet()) box->Refresh();
}

void StorePage::StoreClick() {
    store_ui::Play(UIEffect::Click);
}

}  // namespace mortwake
