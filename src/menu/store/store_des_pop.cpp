/*
 * Fills a pop-up with a store row's name and description by their text keys and plays the cancel
 * sound on the way back; a null row leaves the earlier texts.
 */
#include "menu/store/store_des_pop.h"

#include "app/game_audio_manager.h"
#include "data/store/store_data.h"
#include "engine/core/describe.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(StoreDesPop, GamePage, FIELDS(des, storeName));

void StoreDesPop::ShowDes(const StoreData* data) {
    if (!data) return;
    store_ui::SetKey(storeName, data->name);
    store_ui::SetKey(des, data->describe);
}

void StoreDesPop::OnBack() {
    store_ui::Play(UIEffect::Cancel);
    GamePage::OnBack();
}

}  // namespace mortwake
