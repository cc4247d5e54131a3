/*
 * Drives one prop button: Init sets the item and icon and passes the count to Refresh, OnUpdate
 * runs the cooldown down, and OnClick tries to use the prop. A click does not start the cooldown
 * itself; after DoProp succeeds it asks the FightingPage to refresh, and a Refresh with isFresh
 * set is what starts it. The flag isCd links the three: Refresh sets it, OnUpdate clears it and
 * OnClick refuses while it holds.
 */
#include "battle_ui/ui_prop_item.h"

#include <string>

#include "app/ui_manager.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle_ui/fighting_page.h"
#include "data/items/item_base_data_manage.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(UIPropItem, UIUpdateBase, FIELDS(Image_Icon, Text_Count, Image_CD, cdTime, Id, isCd), METHODS(OnClick));

void UIPropItem::Init(int itemId, int num) {
    Id = itemId;
    if (UiImage* icon = Image_Icon.TryGet()) {
        if (auto sprite = ItemBaseDataManage::GetIcon(itemId)) icon->sprite = sprite;
    }
    Refresh(num, false);
}

void UIPropItem::Refresh(int num, bool isFresh) {
    if (isFresh) {
        cdTime = kCooldown;
        isCd = true;
        if (UiImage* overlay = Image_CD.TryGet()) {
            overlay->Owner().SetActive(true);
            overlay->SetFillAmount(1);
        }
    } else if (!isCd) {
        // A pick-up during a cooldown keeps its overlay, so the button shows why it still refuses.
        if (UiImage* overlay = Image_CD.TryGet()) overlay->Owner().SetActive(false);
    }
    if (Label* count = Text_Count.TryGet()) count->text = std::to_string(num);
}

void UIPropItem::OnUpdate() {
    if (!isCd) return;
    UiImage* overlay = Image_CD.TryGet();
    if (cdTime > 0) {
        cdTime -= Time::Delta();
        // The fill follows the time left, so 0.5 seconds of the 2 give 0.25.
        if (overlay) overlay->SetFillAmount(cdTime / kCooldown);
        return;
    }
    // Reached on the update after the one that used up cdTime, so the button stays locked for that
    // frame too.
    if (overlay) overlay->Owner().SetActive(false);
    isCd = false;
}

void UIPropItem::OnClick() {
    GameScene* scene = GameScene::Self();
    Player* player = scene ? scene->player.TryGet() : nullptr;
    if (!player) return;
    if (player->InState(Player::RELOAD_STATE())) {
        log::Error("正在换弹");
        return;
    }
    if (isCd) {
        if (UIManager* pages = UIManager::Instance()) pages->ShowTip("SKILL_COOLDOWN");
        return;
    }
    // A refused use ends here, before the page refresh and the use counter.
    if (!player->DoProp(Id)) return;
    if (UIManager* pages = UIManager::Instance()) {
        if (FightingPage* page = pages->GetPage<FightingPage>()) page->RefreshProps(true);
    }
    if (Preferences* store = Preferences::Current()) store->SetInt(kUseCounter, store->GetInt(kUseCounter) + 1);
}

}  // namespace mortwake
