/*
 * Runs one box opening, from dealt cards to the final buttons. SetBoxData resets the counter and
 * the buttons, fills the card widgets and starts the stage's box animation. Each card whose flip
 * has played reports through SetCardClick, and the last one starts EndReveal, which offers another
 * box and clears isOpening. Close does nothing while isOpening is set, so leaving waits for that
 * routine.
 */
#include "menu/store/box_opening_page.h"

#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/ui_scenes_control.h"
#include "data/items/consume_data.h"
#include "data/store/box_data_manager.h"
#include "engine/core/describe.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menu/store/box_scene_base.h"
#include "menu/store/card_reward_item.h"
#include "menu/store/store_item_base.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(BoxOpeningPage, GamePage,
         FIELDS(cards, goBtnTxt, againBtnTxt, youHaveTxt, numTxt, goBtn, againBtn, openAllBtn, buyBtn, buyBtnTxt,
                colorEffect),
         METHODS(OpenAgain, SetAllClick, Close));

// Every card gets its own copy of each colour effect. The order of colorEffect becomes the order
// of the card's slots, from which the quality later picks.
void BoxOpeningPage::Init() {
    GamePage::Init();
    store_ui::SetKey(goBtnTxt, "Confirm");
    store_ui::SetKey(againBtnTxt, "OPEN_AGAIN");
    store_ui::SetKey(youHaveTxt, "YOU_HAVE");
    store_ui::SetKey(buyBtnTxt, "BUY");
    for (const Ref<CardRewardItem>& ref : cards) {
        CardRewardItem* card = ref.TryGet();
        if (!card) continue;
        card->SetPage(this);
        for (const Ref<ParticleSystem>& effect : colorEffect) {
            if (ParticleSystem* e = effect.TryGet()) card->SetColor(*e);
        }
    }
}

void BoxOpeningPage::SetBoxData(const std::vector<BoxData*>& datas, ConsumeData* box) {
    // Dealing may come before the page was first shown; the cards need their page set by Init,
    // since they reach the stage through it.
    if (!IsInit()) Init();
    cardOpenNum = 0;
    curBoxData = box;
    store_ui::SetShown(goBtn, false);
    store_ui::SetShown(againBtn, false);
    store_ui::SetShown(buyBtn, false);
    store_ui::SetShown(openAllBtn, true);
    ShowExtras(false);
    if (box) ResetScene(*box);
    for (size_t i = 0; i < cards.size(); ++i) {
        CardRewardItem* card = cards[i].TryGet();
        if (!card) continue;
        // Widgets without a drawn item are switched off: with three items and five widgets, 3 and
        // 4 go dark.
        const bool dealt = i < datas.size() && datas[i];
        card->Owner().SetActive(dealt);
        if (!dealt) continue;
        // The index goes first, because SetQuailty colours the 3D card at that index.
        card->SetIndex(static_cast<int>(i));
        card->Init(datas[i]->ItemID, datas[i]->ItemCount, datas[i]->Quality, true);
        card->SetQuailty(datas[i]->Quality);
    }
    isOpening = true;
    if (BoxSceneBase* scene = Scene()) scene->DoBoxAnim();
}

void BoxOpeningPage::Show() {
    GamePage::Show();
    if (UIManager* pages = UIManager::Instance()) pages->ShowTopBar(false, false);
    if (UIScenesControl* scenes = UIScenesControl::Instance())
        scenes->SetScenes(static_cast<UIScenesType>(OwnBackdrop()));
}

void BoxOpeningPage::OpenAgain() {
    if (agingAction) agingAction();
}

void BoxOpeningPage::SetCardClick() {
    cardOpenNum += 1;
    store_ui::SetShown(openAllBtn, false);
    // Equality starts the routine just once: if AllFlippedAfter() is 2, the third flip does it and
    // a later one would not.
    if (cardOpenNum == AllFlippedAfter() + 1) StartRoutine(EndReveal());
}

Routine BoxOpeningPage::EndReveal() {
    co_await Seconds(kRevealPause);
    isOpening = false;
    // Counted after the pause, so it reflects the boxes owned when the buttons appear.
    const int left = curBoxData ? curBoxData->saveData.totalNum : 0;
    if (left > 0) {
        store_ui::SetShown(againBtn, true);
        store_ui::SetShown(buyBtn, false);
        store_ui::SetText(numTxt, std::to_string(left));
    } else {
        store_ui::SetShown(againBtn, false);
        OfferWhenEmpty();
    }
    store_ui::SetShown(goBtn, true);
    ShowExtras(true);
}

void BoxOpeningPage::SetAllClick() {
    // Ignored once any flip has finished. Cards tapped but still turning are refused by their own
    // Click.
    if (cardOpenNum > 0) return;
    for (const Ref<CardRewardItem>& ref : cards) {
        CardRewardItem* card = ref.TryGet();
        if (card && card->Owner().ActiveSelf()) card->Click();
    }
}

void BoxOpeningPage::Close() {
    if (isOpening) return;
    GamePage::Close();
    if (UIManager* pages = UIManager::Instance()) pages->OpenLastPage();
}

}  // namespace mortwake
