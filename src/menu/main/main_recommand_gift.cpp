/*
 * Fills one gift tile from a config row: the row's store ID finds the pack, the pack gives the
 * label its name while the row itself names the image, and a tap hands that same pack to the
 * recommendation pop-up.
 */
#include "menu/main/main_recommand_gift.h"

#include "app/game_audio_manager.h"
#include "app/image_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/store/recommand_gift_config_system.h"
#include "data/store/store_data.h"
#include "data/store/store_data_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(MainRecommandGift, Component, FIELDS(storeImg, storeName), METHODS(Click));

void MainRecommandGift::SetData(RecommendGiftConfig* config) {
    giftConfig = config;
    curStoreData = config ? StoreDataSystem::GetData(config->storeID) : nullptr;
    // A null row and an unknown store ID both end here, so the image code below can read config
    // without testing it again.
    if (!curStoreData) {
        Owner().SetActive(false);
        return;
    }
    if (UiImage* image = storeImg.TryGet()) {
        if (ImageManager* images = ImageManager::Instance()) image->sprite = images->GetSprite(config->img);
        image->SetDirty();
    }
    if (UIText* name = storeName.TryGet()) name->SetText(curStoreData->name);
}

void MainRecommandGift::Click() {
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(UIEffect::Click);
    if (UIManager* pages = UIManager::Instance()) pages->ShowRecommendPop(curStoreData, false);
}

}  // namespace mortwake
