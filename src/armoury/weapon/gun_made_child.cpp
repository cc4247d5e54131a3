/*
 * Draws one gun of the making list, with its debris progress while locked or its countdown while
 * being made, and opens the making pop-up when tapped. Refresh hides every state block and then
 * shows the one that fits, so each redraw starts from the same point. While enabled, the entry is
 * called by the clock and unlocks the gun itself when the time is up. The new mark compares the
 * debris owned with the count saved at the last tap, which is kept in the preferences for each
 * gun.
 */
#include "armoury/weapon/gun_made_child.h"

#include "app/time_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/weapon/weapon_made_pop.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/items/debris_data.h"
#include "data/items/debris_system.h"
#include "data/weapon/weapon_base_data.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/platform/preferences.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(GunMadeChild, Component,
         FIELDS(gunIcon, gunNameTxt, gunTypeTxt, bgImg, bgImgSprs, buttomBgImg, buttomBgSprArr, Guntype, listType,
                isNewImg, producingObj, producingTxt, produceTimeTxt, blueImg, blueImgNum, blueSlider, canMakeTxt),
         METHODS(ChoiceGun));

namespace {

/// The object that holds a widget: the badge or block the widget labels.
template <typename T>
void ShowHolder(const Ref<T>& widget, bool shown) {
    // Switches the parent rather than the widget, so that the frame around it comes and goes too.
    // A widget without a parent is left alone.
    if (T* target = widget.TryGet())
        if (SceneObject* holder = target->Owner().Parent()) holder->SetActive(shown);
}

int QualityIndex(const WeaponBaseData& gun) {
    return static_cast<int>(gun.quality) - 1;
}

}  // namespace

// The item ID gives each gun its own entry; changing the key's form would lose the counts already
// saved and bring the marks back.
std::string GunMadeChild::NewTipKey(int itemID) {
    return std::string(NewTip_Key) + std::to_string(itemID);
}

void GunMadeChild::OnWake() {
    if (UIText* badge = canMakeTxt.TryGet()) badge->SetText("CanMake");
}

void GunMadeChild::OnEnable() {
    if (TimeManager* clock = TimeManager::Instance()) clock->RegisterAction({this, &GunMadeChild::TimeRefresh});
}

void GunMadeChild::OnDisable() {
    // Undoes the registration made in OnEnable, and so must pass the same object and method.
    if (TimeManager* clock = TimeManager::Instance()) clock->RemoveAction({this, &GunMadeChild::TimeRefresh});
}

void GunMadeChild::Init(WeaponBaseData* weapon) {
    gunData = weapon;
    if (!weapon) return;
    weapon_ui::SetSprite(buttomBgImg, weapon_ui::At(buttomBgSprArr, QualityIndex(*weapon)));
    Refresh();
}

void GunMadeChild::Show() {
    Owner().SetActive(true);
    weapon_ui::Show(isNewImg, CheckIsNew());
    Refresh();
}

void GunMadeChild::Hide() {
    Owner().SetActive(false);
}

void GunMadeChild::Refresh() {
    if (!gunData) return;
    const WeaponBaseData& gun = *gunData;
    if (UIText* name = gunNameTxt.TryGet()) name->SetText(gun.name);
    weapon_ui::SetSprite(bgImg, weapon_ui::At(bgImgSprs, QualityIndex(gun)));
    weapon_ui::SetSprite(gunIcon, weapon_ui::Sprite(gun.icon));
    if (UIText* kind = gunTypeTxt.TryGet()) kind->SetText(text::EnumName(gun.weaponType));
    weapon_ui::SetSprite(Guntype, weapon_ui::At(listType, static_cast<int>(gun.weaponType)));

    // A gun that is neither locked nor being made keeps all three blocks hidden.
    ShowHolder(canMakeTxt, false);
    ShowHolder(blueImg, false);
    weapon_ui::Show(producingObj, false);
    if (gun.saveData.state == WeaponDataState::Lock) {
        DrawDebris();
    } else if (gun.saveData.state == WeaponDataState::Making) {
        // Shown before TimeRefresh, because that call can end the making and redraw the entry
        // through a nested Refresh. Showing the block afterwards would bring it back on a finished
        // gun.
        weapon_ui::Show(producingObj, true);
        if (UIText* label = producingTxt.TryGet()) label->SetText("Producing");
        TimeRefresh();
    }
    weapon_ui::Show(isNewImg, CheckIsNew());
}

void GunMadeChild::DrawDebris() {
    const WeaponBaseData& gun = *gunData;
    ShowHolder(blueImg, true);
    const int owned = DebrisSystem::GetCount(gun.debrisID);
    const int needed = gun.requireDebrisNum;
    // With nothing required the bar is full, in step with the badge below, which then shows too.
    // For 20 owned of 80 it stands at 0.25.
    if (Slider* bar = blueSlider.TryGet())
        bar->SetValueWithoutNotify(needed > 0 ? static_cast<float>(owned) / static_cast<float>(needed) : 1.0f);
    const DebrisData* debris = DebrisSystem::GetData(gun.debrisID);
    weapon_ui::SetSprite(blueImg, debris ? weapon_ui::Sprite(debris->icon) : nullptr);
    weapon_ui::SetText(blueImgNum, std::to_string(owned) + "/" + std::to_string(needed));
    // Only ever shows the badge; hiding it again is left to Refresh, which does so before calling
    // here.
    if (owned >= needed) ShowHolder(canMakeTxt, true);
}

void GunMadeChild::TimeRefresh() {
    if (!gunData || gunData->saveData.state != WeaponDataState::Making) return;
    WeaponBaseData& gun = *gunData;
    TimeManager* clock = TimeManager::Instance();
    // The two produceTime fields differ: the one in saveData belongs to this run, while the gun's
    // own is how long a making takes.
    const int left = clock ? clock->TimeCalculagraph(gun.saveData.produceTime, gun.produceTime) : 0;
    if (left > 0) {
        weapon_ui::SetText(produceTimeTxt, TimeManager::SecondToTime(left, false));
        return;
    }
    gun.UnlockWeaponSuccess();
    // Refresh calls back into this method while the state is Making, so the unlock has to come
    // first and move the gun out of that state.
    Refresh();
}

bool GunMadeChild::CheckIsNew() const {
    if (!gunData) return false;
    Preferences* store = Preferences::Current();
    // A count of 12 saved and 15 owned now gives the mark. With no saved count, or no preferences
    // at all, any debris owned is new.
    const int seen = store ? store->GetInt(NewTipKey(gunData->itemID), 0) : 0;
    return seen < DebrisSystem::GetCount(gunData->debrisID);
}

void GunMadeChild::ChoiceGun() {
    weapon_ui::Play(UIEffect::Click);
    if (!gunData) return;
    // Saves the present count as seen, so that later redraws keep the mark hidden until more
    // debris comes in. This happens before the pop-up is opened and holds even if no page can be
    // shown.
    if (Preferences* store = Preferences::Current())
        store->SetInt(NewTipKey(gunData->itemID), DebrisSystem::GetCount(gunData->debrisID));
    weapon_ui::Show(isNewImg, false);
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    if (WeaponMadePop* pop = pages->ShowPage<WeaponMadePop>(false)) pop->SetData(gunData);
}

}  // namespace mortwake
