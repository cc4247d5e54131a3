/*
 * Draws one refit's card from a WeaponRefitData pointer that it keeps but does not own. SetData
 * stores the pointer and calls Refresh, which rewrites the whole card, or hides it when there is
 * no refit. While enabled, the component listens on the global message bus, and a Translate
 * message runs the same Refresh.
 */
#include "armoury/weapon/weapon_refit_info.h"

#include <string>

#include "app/global_message.h"
#include "app/image_manager.h"
#include "app/language_manager.h"
#include "app/ui_text.h"
#include "armoury/weapon/weapon_single_attribute_info.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/weapon/weapon_refit_data.h"
#include "engine/core/describe.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(WeaponRefitInfo, Component,
         FIELDS(iconBgImg, iconBgSprs, refitImg, nameTxt, lvTxt, iconColors, powerTxt, limitedTitleTxt, limitedTxt,
                attributeTitle, attributeList),
         METHODS());

void WeaponRefitInfo::OnWake() {
    if (UIText* title = attributeTitle.TryGet()) title->SetText("BASE_PROPRETY");
}

void WeaponRefitInfo::OnEnable() {
    if (GlobalMessage* bus = GlobalMessage::Instance()) bus->RegisterMessageHandler(*this);
}

void WeaponRefitInfo::OnDisable() {
    if (GlobalMessage* bus = GlobalMessage::Instance()) bus->RemoveMessageHandler(*this);
}

void WeaponRefitInfo::HandleMessage(GameMessageType type) {
    if (type == GameMessageType::Translate) Refresh();
}

void WeaponRefitInfo::SetData(WeaponRefitData* data) {
    curRefitData = data;
    Refresh();
}

void WeaponRefitInfo::Refresh() {
    if (!curRefitData) {
        Owner().SetActive(false);
        return;
    }
    // Shown again once a refit is set, so that a view that once had none does not keep its card hidden.
    Owner().SetActive(true);
    const WeaponRefitData& refit = *curRefitData;
    // Qualities count from 1 and the lists from 0, so quality 3 reads index 2. A quality of 0
    // gives -1, which the colour check below rejects.
    const int quality = static_cast<int>(refit.quality) - 1;
    if (UIText* name = nameTxt.TryGet()) name->SetText(refit.name);
    weapon_ui::SetSprite(refitImg, weapon_ui::Sprite(refit.icon));
    weapon_ui::SetSprite(iconBgImg, weapon_ui::At(iconBgSprs, quality));
    if (UIText* level = lvTxt.TryGet()) {
        level->SetText("LV", ":" + std::to_string(refit.Level()));
        // The card's own colours win; the image manager is asked only when that list is empty. A
        // filled list too short for the quality leaves the label's colour as it was.
        if (quality >= 0 && quality < static_cast<int>(iconColors.size()))
            level->SetColor(iconColors.at(quality));
        else if (iconColors.empty())
            if (ImageManager* images = ImageManager::Instance())
                level->SetColor(images->GetQuailtyColor(refit.quality));
    }
    if (UIText* power = powerTxt.TryGet()) power->SetText("Fight_Power", ":" + std::to_string(refit.FightPower()));
    if (UIText* title = limitedTitleTxt.TryGet()) {
        title->SetText("LIMITED", ":");
        weapon_ui::SetText(limitedTxt, refit.LimitedTxt());
    } else {
        // Without a separate title the translated word becomes part of a plain label's string, so
        // a language change reaches it only through another Refresh.
        weapon_ui::SetText(limitedTxt, LanguageManager::Translate("LIMITED") + ":" + refit.LimitedTxt());
    }
    const auto& rows = refit.AttributeList();
    for (int i = 0; i < static_cast<int>(attributeList.size()); ++i) {
        WeaponSingleAttributeInfo* row = attributeList.at(i).TryGet();
        if (!row) continue;
        // With four row widgets, three attribute IDs and two rows, the first two widgets are shown
        // and the others hidden, so values of an earlier refit do not stay visible.
        const bool shown = i < static_cast<int>(refit.attributeIDs.size()) && i < static_cast<int>(rows.size());
        row->Owner().SetActive(shown);
        if (shown) row->SetData(rows.at(i), refit.Level(), refit.maxLevel);
    }
}

}  // namespace mortwake
