/*
 * Draws a video-paid store row from the plays its ad position has left. It is redrawn when
 * enabled, on a language change and after a purchase, and listens to the message bus only while
 * enabled.
 */
#include "menu/store/ads_store_item.h"

#include <string>

#include "app/global_message.h"
#include "app/language_manager.h"
#include "data/store/store_data.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "menu/store/store_ui.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE(ADSStoreItem, StoreItemBase, FIELDS(btn, btnTxt, adsNumTxt));

void ADSStoreItem::OnEnable() {
    if (GlobalMessage* bus = Bus()) bus->RegisterMessageHandler(*this);
    // The row may be enabled before its store data is set.
    if (storeData) Refresh();
}

void ADSStoreItem::OnDisable() {
    if (GlobalMessage* bus = Bus()) bus->RemoveMessageHandler(*this);
}

void ADSStoreItem::HandleMessage(GameMessageType type) {
    if (type == GameMessageType::Translate) Refresh();
}

void ADSStoreItem::Refresh() {
    if (!storeData) return;
    SDKManager* sdk = SDKManager::Instance();
    // No SDK manager counts as no plays left.
    const int left = sdk ? sdk->GetADSNum(storeData->ADSPos) : 0;
    store_ui::SetInteractable(btn, left > 0);
    store_ui::SetShown(adsNumTxt, left > 0);
    store_ui::SetKey(btnTxt, left > 0 ? "Free" : "Recieved");
    // Three plays give "3" followed by the translated "TIMES".
    if (left > 0) store_ui::SetText(adsNumTxt, std::to_string(left) + LanguageManager::Translate("TIMES"));
}

void ADSStoreItem::BuySuccess() {
    StoreItemBase::BuySuccess();
    Refresh();
}

}  // namespace mortwake
