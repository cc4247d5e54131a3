/*
 * Refills energy in two ways: a watched video gives one point, a can of food gives the points set
 * for its kind. ShowADS and ConvertClick both refuse when the bar is full, then wait for a
 * callback, OnVideo or OnEaten, which adds the points and redraws the page and the top bar. The
 * toggle only changes the selected food and the points shown; what is eaten depends on
 * ConvertClick's argument.
 */
#include "menu/store/energy_pop.h"

#include <string>

#include "app/common_item.h"
#include "app/game_audio_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/items/energy_system.h"
#include "data/player/player_data_system.h"
#include "data/role/talent_data.h"
#include "data/role/talent_system.h"
#include "engine/core/describe.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE(EnergyPop, GamePage,
         FIELDS(adsBtnTxt, changeBtnTxt, changeBtnTxt2, watchBtn, getBtn, getBtn2, converNumTxt, textColor,
                vegEnergyNum, beefEnergyNum, veg, beef, vegToggle),
         METHODS(SelectConsume, ShowADS, ConvertClick));

namespace {

void PlaySound(UIEffect effect) {
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(effect);
}

void Tip(std::string_view key) {
    if (UIManager* pages = UIManager::Instance()) pages->ShowTip(key);
}

// Energy above the maximum also counts as full.
bool EnergyFull() {
    return EnergySystem::curEnergyPoint() >= EnergySystem::maxEnergyPoint();
}

}  // namespace

void EnergyPop::Init() {
    GamePage::Init();
    if (UIText* label = changeBtnTxt.TryGet()) label->SetText("EAT");
    if (Toggle* toggle = vegToggle.TryGet()) toggle->onValueChanged.AddOnce({this, &EnergyPop::SelectConsume});
}

void EnergyPop::Show() {
    GamePage::Show();
    // Set silently and followed by a direct call, so the selection is applied once even if the
    // toggle was already on.
    if (Toggle* toggle = vegToggle.TryGet()) toggle->SetIsOnWithoutNotify(true);
    SelectConsume(true);
    Refresh();
}

void EnergyPop::OnBack() {
    PlaySound(UIEffect::Cancel);
    Close();
}

void EnergyPop::SelectConsume(bool ison) {
    PlaySound(UIEffect::Click);
    curConsumData = ConsumeDataSystem::GetData(ison ? ConsumeType::CannedVeg : ConsumeType::CannedBeef);
    if (Label* points = converNumTxt.TryGet()) {
        points->text = "+" + std::to_string(ison ? vegEnergyNum : beefEnergyNum);
        points->SetDirty();
    }
    Refresh();
}

// Entry 0 is the colour for unavailable, entry 1 for available; a list too short for the entry
// gives white.
Color EnergyPop::TextColor(bool available) const {
    const size_t index = available ? 1 : 0;
    return index < textColor.size() ? textColor.at(index) : Color::White();
}

void EnergyPop::Refresh() {
    GamePage::Refresh();
    SDKManager* sdk = SDKManager::Instance();
    // Without an SDK manager no video counts as left, and the watch button is disabled.
    const bool videoLeft = sdk && sdk->GetADSNum(kEnergyAds) > 0;
    if (Button* watch = watchBtn.TryGet()) watch->SetInteractable(videoLeft);
    if (UIText* label = adsBtnTxt.TryGet()) {
        label->SetText(videoLeft ? "Watch_AD" : "WATCHED");
        label->SetColor(TextColor(videoLeft));
    }
    const int vegs = ConsumeDataSystem::GetCount(ConsumeType::CannedVeg);
    const int beefs = ConsumeDataSystem::GetCount(ConsumeType::CannedBeef);
    if (CommonItem* cell = veg.TryGet()) cell->Init(static_cast<int>(ConsumeType::CannedVeg), vegs, 0, true);
    if (CommonItem* cell = beef.TryGet()) cell->Init(static_cast<int>(ConsumeType::CannedBeef), beefs, 0, true);
    DrawFoodButton(getBtn, changeBtnTxt, vegs > 0);
    DrawFoodButton(getBtn2, changeBtnTxt2, beefs > 0);
}

// The button stays visible without food but cannot be pressed, and its label takes the unavailable
// colour.
void EnergyPop::DrawFoodButton(const Ref<Button>& button, const Ref<UIText>& label, bool owned) const {
    if (Button* food = button.TryGet()) {
        food->Owner().SetActive(true);
        food->SetInteractable(owned);
    }
    if (UIText* text = label.TryGet()) text->SetColor(TextColor(owned));
}

void EnergyPop::ShowADS() {
    PlaySound(UIEffect::Click);
    // Checked before the video, since a full bar would gain nothing from watching it.
    if (EnergyFull()) {
        Tip("Energy_Is_Full");
        return;
    }
    if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowADS(kEnergyAds, {this, &EnergyPop::OnVideo});
}

void EnergyPop::OnVideo(bool watched) {
    if (!watched) {
        Tip("WATCH_FAILED");
        return;
    }
    // Points come only after a watched video; the redraw then picks up the new number of videos
    // left.
    EnergySystem::AddEnergyPoint(1);
    Refresh();
    if (UIManager* pages = UIManager::Instance()) pages->RefreshTopBar();
}

// The argument selects the food and is not an amount: 1 means vegetables, any other value beef,
// and one can is spent either way.
void EnergyPop::ConvertClick(int count) {
    PlaySound(UIEffect::Click);
    if (EnergyFull()) {
        Tip("Energy_Is_Full");
        return;
    }
    const ConsumeType kind = count == 1 ? ConsumeType::CannedVeg : ConsumeType::CannedBeef;
    // Points and kind are stored before the can is spent, because OnEaten receives only the paid
    // flag and reads them from here.
    eatingPoints_ = count == 1 ? vegEnergyNum : beefEnergyNum;
    eatingKind_ = kind;
    ConsumeDataSystem::ReduceData(kind, 1, 0, {this, &EnergyPop::OnEaten});
}

void EnergyPop::OnEaten(bool paid) {
    if (paid) {
        const float doubling =
            TalentSystem::GetValue(PlayerDataSystem::Player().roleID, TalentType::Develop_EnergyRecovery);
        // The talent value acts as a chance: 0.25 doubles about one meal in four, 0 none. A can
        // worth 5 points then gives 10.
        const bool doubled = Random::Shared().Range(0.0f, 1.0f) < doubling;
        // The bar stops at its cap, so points past it are lost.
        EnergySystem::AddEnergyPoint(eatingPoints_ * (doubled ? 2 : 1));
        if (UIManager* pages = UIManager::Instance()) pages->RefreshTopBar();
    } else {
        // A failed payment adds no energy; the tip names the food that is lacking.
        Tip(text::EnumName(eatingKind_) + "Is_Lack");
    }
    // Redrawn on both paths, so counts and buttons match what is owned now.
    Refresh();
}

}  // namespace mortwake
