/*
 * Shows one refit as a list entry with its quality look, power, level, restriction and the gun
 * that wears it. SetData stores the refit and sets only the quality colours; Show activates the
 * entry and draws the rest through Refresh, which does nothing without data or while inactive.
 * While enabled, the entry listens for language changes and redraws. Click clears the new mark and
 * then tells the owner through clickBack.
 */
#include "armoury/weapon/refit_item_child.h"

#include <string>

#include "app/global_message.h"
#include "app/language_manager.h"
#include "app/ui_text.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "data/weapon/weapon_refit_data.h"
#include "engine/core/describe.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(RefitItemChild, Component,
         FIELDS(refitBgImg, qualitySprs, refitImg, nameTxt, fightPowerTxt, lvTxt, qualityColors, equipedTxt,
                equpitGunNameTxt, newTip, limitedTxt, choiceImg),
         METHODS(Click));

namespace {

/// The quality the first background of the list stands for.
constexpr int kFirstListedQuality = 2;

template <typename T>
void ShowHolder(const Ref<T>& widget, bool shown) {
    if (T* target = widget.TryGet())
        if (SceneObject* holder = target->Owner().Parent()) holder->SetActive(shown);
}

}  // namespace

void RefitItemChild::OnWake() {
    isChoice = false;
    weapon_ui::Show(choiceImg, false);
    if (UIText* label = equipedTxt.TryGet()) label->SetText("EQUIPED");
}

void RefitItemChild::OnEnable() {
    // Registration is paired with the removal in OnDisable, so a hidden entry gets no messages;
    // the Refresh in Show brings its texts up to date.
    if (GlobalMessage* bus = GlobalMessage::Instance()) bus->RegisterMessageHandler(*this);
}

void RefitItemChild::OnDisable() {
    if (GlobalMessage* bus = GlobalMessage::Instance()) bus->RemoveMessageHandler(*this);
}

void RefitItemChild::HandleMessage(GameMessageType type) {
    // The restriction line is joined from an already translated word, so it has to be built again
    // when the language changes.
    if (type == GameMessageType::Translate) Refresh();
}

void RefitItemChild::SetData(WeaponRefitData* data) {
    curRefitData = data;
    if (!data) return;
    const int quality = static_cast<int>(data->quality);
    // Colours count from quality 1 and backgrounds from kFirstListedQuality: quality 3 takes
    // colour index 2 and background index 1. A quality outside the colour list leaves the level's
    // colour unchanged.
    if (UIText* level = lvTxt.TryGet(); level && quality >= 1 && quality <= static_cast<int>(qualityColors.size()))
        level->SetColor(qualityColors.at(quality - 1));
    weapon_ui::SetSprite(refitBgImg, weapon_ui::At(qualitySprs, quality - kFirstListedQuality));
}

void RefitItemChild::Show() {
    // Activation must come first, because Refresh returns at once while the entry is inactive.
    Owner().SetActive(true);
    Refresh();
}

void RefitItemChild::Hide() {
    Owner().SetActive(false);
}

void RefitItemChild::SetChocie(bool choice) {
    // The flag is kept even when the entry is inactive and Refresh skips drawing; the next Show
    // then applies it to the choice mark.
    isChoice = choice;
    Refresh();
}

bool RefitItemChild::CheckIsNew() const {
    return curRefitData && curRefitData->saveData.isNew;
}

void RefitItemChild::Refresh() {
    if (!curRefitData || !Owner().ActiveInHierarchy()) return;
    const WeaponRefitData& refit = *curRefitData;
    if (refit.IsEquiped()) {
        if (UIText* label = equipedTxt.TryGet()) label->SetText("EQUIPED");
        ShowHolder(equipedTxt, false);
        const WeaponBaseData* gun = WeaponDataSystem::GetData(refit.saveData.equipID);
        // An equipID that finds no gun gives an empty name.
        if (UIText* label = equpitGunNameTxt.TryGet()) label->SetText(gun ? gun->name : std::string());
        ShowHolder(equpitGunNameTxt, true);
    } else {
        ShowHolder(equipedTxt, false);
        ShowHolder(equpitGunNameTxt, false);
    }
    weapon_ui::SetText(limitedTxt, LanguageManager::Translate("LIMITED") + ":" + refit.LimitedTxt());
    weapon_ui::SetText(fightPowerTxt, std::to_string(refit.FightPower()));
    weapon_ui::SetSprite(refitImg, weapon_ui::Sprite(refit.img));
    if (UIText* name = nameTxt.TryGet()) name->SetText(refit.name);
    if (UIText* level = lvTxt.TryGet()) level->SetText("LV", ":" + std::to_string(refit.Level()));
    weapon_ui::Show(newTip, refit.saveData.isNew);
    weapon_ui::Show(choiceImg, isChoice);
}

void RefitItemChild::Click() {
    // Only the first click on a new refit saves and redraws the page; later clicks go straight to
    // the callback.
    if (curRefitData && curRefitData->saveData.isNew) {
        curRefitData->saveData.isNew = false;
        curRefitData->Save();
        weapon_ui::RefreshPage();
    }
    // Called last, so the handler already sees the refit as no longer new. It runs even when the
    // entry has no refit, so handlers must allow for a null curRefitData.
    if (clickBack) clickBack(this);
}

}  // namespace mortwake
