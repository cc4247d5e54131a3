/*
 * Shows one weapon modification as a card and passes taps on it to a callback. Init binds the
 * modification and its gun and draws at once; Refresh reads both again, so it has to run after
 * either changes. The tip follows three states: locked and short of stars, locked but ready, and
 * unlocked at the top level.
 */
#include "armoury/weapon/gun_modify_card.h"

#include "app/ui_text.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_modify_data.h"
#include "engine/core/describe.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(GunModifyCard, Component, FIELDS(modifyImg, choice, lockImg, tipColorArr, Tip, LvTxt, isChoice),
         METHODS(ChoiceClick));

namespace {

enum TipColour { kWaitsForStar = 0, kUnlockable = 1, kTopLevel = 2 };

// White stands in when the list is too short to hold the colour.
Color Pick(const std::vector<Color>& colours, int index) {
    return index < static_cast<int>(colours.size()) ? colours.at(index) : Color::White();
}

}  // namespace

void GunModifyCard::Init(WeaponModifyData* data, WeaponBaseData* gundata) {
    curMondifyData = data;
    curGunData = gundata;
    Refresh();
}

void GunModifyCard::Refresh() {
    if (!curMondifyData) return;
    const WeaponModifyData& data = *curMondifyData;
    weapon_ui::SetSprite(modifyImg, weapon_ui::Sprite(data.img));
    const bool unlocked = data.CheckIsUnlock();
    // A locked card shows the level it starts at.
    if (UIText* level = LvTxt.TryGet()) level->SetText("LV", unlocked ? std::to_string(data.saveData.level) : "1");
    weapon_ui::Show(lockImg, !unlocked);
    UIText* tip = Tip.TryGet();
    if (!tip) return;
    // An unlocked card carries a tip only at the top level; before that the tip object is switched
    // off.
    if (unlocked) {
        tip->Owner().SetActive(data.CheckIsMax());
        if (data.CheckIsMax()) {
            tip->SetText("MAXLEVEL");
            tip->SetColor(Pick(tipColorArr, kTopLevel));
        }
        return;
    }
    tip->Owner().SetActive(true);
    // With limitedStar 3, a gun at star 2 shows the needed 3, and at star 3 the card reads as
    // ready to unlock. With no gun bound there is no star to compare, so it reads as ready too.
    if (curGunData && curGunData->saveData.starLevel < data.limitedStar) {
        tip->SetText("LOCK_WEAPON_STAR", std::to_string(data.limitedStar));
        tip->SetColor(Pick(tipColorArr, kWaitsForStar));
    } else {
        tip->SetText("UNLOCK");
        tip->SetColor(Pick(tipColorArr, kUnlockable));
    }
}

void GunModifyCard::SetChoice(bool isThis) {
    weapon_ui::Show(choice, isThis);
}

void GunModifyCard::ChoiceClick() {
    if (isChoice) return;
    weapon_ui::Play(UIEffect::Click);
    choiceBack(this);
}

}  // namespace mortwake
