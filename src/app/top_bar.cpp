#include "app/top_bar.h"

#include "app/game_audio_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace mortwake {

DESCRIBE(TopBar, GamePage,
         FIELDS(DiamondNum, CoinNum, EnergyNum, FaceBookBtn, ADSBtn, OptionBtn, BackBtn, backBtnTxt, diamondPos,
                coinPos, mailTip),
         METHODS(OptionClick, MailClick, EnergyClick, BackBtnClick, DiamondClick, CoinClick));

namespace {

void Play(UIEffect effect) {
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(effect);
}

void SetShown(const Ref<Button>& button, bool shown) {
    if (Button* live = button.TryGet()) live->Owner().SetActive(shown);
}

}  // namespace

void TopBar::OnWake() {
    GamePage::OnWake();
}

void TopBar::Show() {
    if (IsShown()) return;
    RegisterHooks();
    BringToFront();
    Refresh();
    CheckHaveNewMail();
}

void TopBar::Hide() {
    UnregisterHooks();
    Owner().SetActive(false);
}

void TopBar::Refresh() {
    GamePage::Refresh();
    // TODO: the saved totals of diamonds and coins and the energy points once the currency tables are in.
    SetShown(ADSBtn, false);
    // TODO: show the share button while the share reward is untaken, once the SDK manager is in.
    SetShown(FaceBookBtn, false);
}

void TopBar::OnBack() {
    Play(UIEffect::Cancel);
    if (UIManager* pages = UIManager::Instance()) pages->OnBack();
}

void TopBar::ShowBack(bool isShow) {
    SetShown(BackBtn, isShow);
    if (!isShow) return;
    UIManager* pages = UIManager::Instance();
    GamePage* current = pages ? pages->CurrentPage() : nullptr;
    const bool onMain = current && current->Owner().Name() == "MainPage";
    if (UIText* label = backBtnTxt.TryGet()) label->SetText(onMain ? "EXIT" : "BACK");
}

void TopBar::CheckHaveNewMail() {
    // TODO: show the marker while some mail is untaken, once the mail list is in.
    if (SceneObject* marker = mailTip.TryGet()) marker->SetActive(false);
}

void TopBar::OptionClick() {
    Play(UIEffect::Click);
    if (UIManager* pages = UIManager::Instance()) pages->ShowPage("OptionPop", false);
}

void TopBar::MailClick() {
    Play(UIEffect::Click);
    if (UIManager* pages = UIManager::Instance()) pages->ShowPage("MailPage", false);
}

void TopBar::EnergyClick() {
    Play(UIEffect::Click);
    if (UIManager* pages = UIManager::Instance()) pages->ShowPage("EnergyPop", false);
}

void TopBar::OpenStore() {
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    GamePage* store = pages->GetPage("StorePage", false);
    if (store && store->IsShown()) {
        Play(UIEffect::Click);
        return;
    }
    Play(UIEffect::StoreClick);
    if (GamePage* current = pages->CurrentPage()) current->Hide();
    // Both counters open the coin tab. TODO: set the store's tab once the store page is in.
    pages->ShowPage("StorePage", false);
}

}  // namespace mortwake
