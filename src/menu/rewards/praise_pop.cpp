#include "menu/rewards/praise_pop.h"

#include "app/game_audio_manager.h"
#include "battle_ui/guide_manager.h"
#include "engine/core/describe.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"
#include "menu/store/store_ui.h"
#include "sdk/publisher/krv_sdk.h"

namespace mortwake {

DESCRIBE(PraisePop, GamePage, FIELDS(panel, suggestPop),
         METHODS(ClickJumpToPraise, ClickDisLike, ClosePop, CloseClick));

using store_ui::Play;
using store_ui::SetShown;

void PraisePop::Show() {
    GamePage::Show();
    // Waiting in the queue behind the pop-up on screen: its turn shows it again, and the veil is looked at then.
    if (!IsShown()) return;
    GuideManager* guide = GuideManager::Self();
    UiImage* mask = guide ? guide->maskImage.TryGet() : nullptr;
    if (mask && mask->Owner().ActiveInHierarchy()) {
        // Under the tutorial's veil the question is not asked; it leaves the window queue as well, so the next
        // pop-up's close does not take it for the one on screen.
        Close();
        return;
    }
    SetShown(panel, true);
    SetShown(suggestPop, false);
    GamePage::Refresh();
}

void PraisePop::ClickJumpToPraise() {
    Play(UIEffect::Click);
    // The publisher's store page for rating; on the desktop its stand-in only logs the call.
    KRVSDK::JumpToGP();
    if (Preferences* store = Preferences::Current()) store->SetInt(kAgreedKey, 1);
    Close();
}

void PraisePop::ClickDisLike() {
    Play(UIEffect::Click);
    SetShown(suggestPop, true);
    SetShown(panel, false);
}

void PraisePop::ClosePop() {
    Play(UIEffect::Cancel);
    SetShown(suggestPop, false);
    SetShown(panel, true);
}

void PraisePop::CloseClick() {
    Play(UIEffect::Cancel);
    Close();
}

}  // namespace mortwake
