/*
 * Places a gold card's widget over its 3D card as soon as the index is set, and logs whether a tap
 * is taken.
 */
#include "menu/store/card_gold_reward_item.h"

#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "menu/store/box_opening_page.h"
#include "menu/store/box_scene_base.h"

namespace mortwake {

DESCRIBE(CardGoldRewardItem, CardRewardItem);

void CardGoldRewardItem::SetIndex(int _index) {
    CardRewardItem::SetIndex(_index);
    MoveOverCard();
}

// Applies the base's test; without a page or stage, nothing counts as moving.
bool CardGoldRewardItem::Accepts() {
    log::Debug("Click");
    BoxOpeningPage* page = Page();
    BoxSceneBase* scene = page ? page->Scene() : nullptr;
    const bool anim = scene && scene->isAnim;
    if (isClick || anim) {
        log::Debug("good NO{}  anim  {}", text::BoolText(isClick), text::BoolText(anim));
        return false;
    }
    log::Debug("good");
    return true;
}

}  // namespace mortwake
