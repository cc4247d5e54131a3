/*
 * Gives diamonds for a watched video. Refresh, run whenever the widget is enabled, lets the button
 * work only while the SDK has videos left for this position. Click starts the video; OnVideo sends
 * a watched one to ADSSuccess, which adds the diamonds, shows the award and refreshes the button,
 * and answers an unwatched one with a tip.
 */
#include "menu/store/store_page_ads_diamond.h"

#include "app/game_audio_manager.h"
#include "app/ui_manager.h"
#include "data/items/consume_data_system.h"
#include "data/store/store_data.h"
#include "data/store/store_data_system.h"
#include "engine/core/describe.h"
#include "menu/store/store_ui.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE(StorePageAdsDiamond, Component, FIELDS(button, btnTxt), METHODS(Click, Refresh));

void StorePageAdsDiamond::Refresh() {
    SDKManager* sdk = SDKManager::Instance();
    const bool left = sdk && sdk->GetADSNum(kAdvertPosition) > 0;
    store_ui::SetInteractable(button, left);
    if (!left) {
        store_ui::SetKey(btnTxt, "Got");
    } else if (StoreData* row = StoreDataSystem::GetData(kNameRow)) {
        // Without the row the label keeps its last text.
        store_ui::SetKey(btnTxt, row->name);
    }
}

void StorePageAdsDiamond::Click() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowADS(kAdvertPosition, {this, &StorePageAdsDiamond::OnVideo});
}

void StorePageAdsDiamond::OnVideo(bool watched) {
    if (watched)
        ADSSuccess();
    else
        store_ui::Tip("WATCH_FAILED");
}

void StorePageAdsDiamond::ADSSuccess() {
    store_ui::Play(UIEffect::Click);
    if (ConsumeData* diamonds = ConsumeDataSystem::GetData(ConsumeType::Diamond)) diamonds->Add(kDiamonds);
    // The currency's enum number serves as the award's item id.
    if (UIManager* pages = UIManager::Instance())
        pages->ShowAward(static_cast<int>(ConsumeType::Diamond), kDiamonds, 0);
    Refresh();
}

}  // namespace mortwake
