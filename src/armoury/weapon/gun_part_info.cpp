/*
 * Drives the detail box of one weapon part, from its values and price to paying for, timing and
 * ending an upgrade. Init gives the gun and DisplayPartInfo the part; Refresh then redraws from
 * their saved state. While the box is enabled the clock holds TimeRefresh as an action, which
 * counts down and completes the upgrade when time is up. A watched video or paid diamonds complete
 * it sooner through Finish. Both routes test for the Making state first, and both redraw the
 * weapon page afterwards.
 */
#include "armoury/weapon/gun_part_info.h"

#include "app/image_manager.h"
#include "app/next_value_child.h"
#include "app/time_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/weapon/weapon_attribute_up_panel.h"
#include "armoury/weapon/weapon_page.h"
#include "armoury/weapon/weapon_star_up_pop.h"
#include "armoury/weapon/weapon_up_page.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/store/store_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_part_data.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE(GunPartInfo, Component,
         FIELDS(partInfoname, property, fightNum, UpgradePartBtn, priceTxt, priceTypeImg, upgradeTimeBtn,
                upgradeTimeBtnTxt, upgradeTimeTxt, adsBtn, adsBtnTxt, adsTimeTxt, speedUpBtn, adsTimeTxt2, maxBtn,
                maxBtnTxt, needFightPowerTxt, needFightPowerNumTxt),
         METHODS(OnePartUpgradeClick, ADSClick, SpeedUpClick, TuPoClick));

using weapon_ui::Play;
using weapon_ui::Show;

namespace {

void SetKey(const Ref<UIText>& label, std::string_view key) {
    if (UIText* text = label.TryGet()) text->SetText(key);
}

// A level outside the list gives T{} instead of failing: with three entries, level 2 reads the
// last one and level 3 gives 0 for a price.
template <typename T>
T LevelEntry(const std::vector<T>& values, int level) {
    return level >= 0 && level < static_cast<int>(values.size()) ? values.at(level) : T{};
}

// The panel is looked up on each call, and null means that either the upgrade page or its panel is
// absent, in which case the effect is skipped.
WeaponAttributeUpPanel* LivePanel() {
    WeaponUpPage* up = weapon_ui::UpPage();
    return up ? up->propertyPanel.TryGet() : nullptr;
}

void ShowUpgradeEffect() {
    if (WeaponAttributeUpPanel* panel = LivePanel()) panel->ShowUpgradeEffect();
}

// Without a clock the answer is 0, which TimeRefresh treats the same as time that has run out.
int SecondsLeft(const WeaponPartData& part) {
    TimeManager* clock = TimeManager::Instance();
    return clock ? clock->TimeCalculagraph(part.saveData.produceTime, static_cast<int>(part.GetUpTime())) : 0;
}

}  // namespace

void GunPartInfo::OnWake() {
    SetKey(adsBtnTxt, "ADS_WITH_SKIP");
    SetKey(upgradeTimeBtnTxt, "UPGRADING");
    SetKey(maxBtnTxt, "LEVEL_MAX");
    SetKey(needFightPowerTxt, "NEED_FIGHTPOWER");
}

// The clock action lives only while the box is enabled; OnDisable removes the same object and
// method pair, so the two must stay matched.
void GunPartInfo::OnEnable() {
    if (TimeManager* clock = TimeManager::Instance()) clock->RegisterAction({this, &GunPartInfo::TimeRefresh});
    const WeaponPage* page = weapon_ui::Page();
    const int warning = page ? page->warningFightPower : 0;
    // The label's parent is the whole warning row, so hiding it takes the number away with the
    // caption. A warning of 0 means there is none.
    if (UIText* label = needFightPowerTxt.TryGet())
        if (SceneObject* row = label->Owner().Parent()) row->SetActive(warning != 0);
    if (warning != 0) weapon_ui::SetText(needFightPowerNumTxt, std::to_string(warning));
}

void GunPartInfo::OnDisable() {
    if (TimeManager* clock = TimeManager::Instance()) clock->RemoveAction({this, &GunPartInfo::TimeRefresh});
}

// The gun has to be set through Init beforehand: without it Refresh hides the buttons and stops. A
// null part returns early and leaves the last drawing in place.
void GunPartInfo::DisplayPartInfo(WeaponPartData* data) {
    curPartData = data;
    if (!data) return;
    SetKey(partInfoname, text::EnumName(data->partType) + "UPGRADE");
    if (NextValueChild* row = property.TryGet()) row->SetName(text::EnumName(data->property()) + "_NAME");
    if (NextValueChild* row = fightNum.TryGet()) row->SetName("Fight_Power");
    Refresh();
}

// Every action button is hidden first, so the branches below only switch on the one that fits and
// a button from the previous state cannot linger.
void GunPartInfo::Refresh() {
    for (const Ref<Button>* button : {&UpgradePartBtn, &upgradeTimeBtn, &adsBtn, &maxBtn, &speedUpBtn})
        Show(*button, false);
    if (!curPartData || !curGunData) return;
    const WeaponPartData& part = *curPartData;
    const WeaponBaseData& gun = *curGunData;
    isUpgrade = part.saveData.state == WeaponPartState::Making;
    if (isUpgrade) {
        SDKManager* sdk = SDKManager::Instance();
        // The video is offered while the SDK still has views left for this position; otherwise, or
        // without an SDK, the diamond skip is shown.
        isAds = sdk && sdk->GetADSNum(kSkipAdvert) > 0;
        Show(isAds ? adsBtn : speedUpBtn, true);
        // This call can complete the upgrade and run a nested Refresh. That clears isUpgrade once
        // the part has left Making, and the lines below then draw the finished part, since they
        // read its state again.
        TimeRefresh();
    }
    const WeaponPropertyType attribute = part.property();
    const int power = gun.GetFightPower(false, false);
    NextValueChild* powerRow = fightNum.TryGet();
    NextValueChild* valueRow = property.TryGet();
    if (powerRow) powerRow->SetValue(std::to_string(power));
    if (valueRow) valueRow->SetValue(text::FloatText(gun.GetUIAttribute(attribute, -1, -1)));
    // A part at its cap has no next level to preview or price, so the method ends here.
    if (part.CheckIsMax()) {
        if (powerRow) powerRow->SetNext(false, "");
        if (valueRow) valueRow->SetNext(false, "");
        Show(maxBtn, !isUpgrade);
        return;
    }
    Show(UpgradePartBtn, !isUpgrade);
    // Only this part's gain is added to the gun's total: a gun at 1200 whose part goes from 80 to
    // 95 previews 1215.
    const int gain = part.GetFightNum(true, false) - part.GetFightNum(false, false);
    if (powerRow) powerRow->SetNext(true, std::to_string(power + gain));
    if (valueRow) valueRow->SetNext(true, text::FloatText(gun.GetUIAttribute(attribute, -1, part.saveData.level + 1)));
    // Costs are indexed by the level being left, so a part at level 3 pays entry 3 to reach level
    // 4. OnePartUpgradeClick reads the same entries, which keeps the price shown equal to the
    // price charged.
    const int level = part.saveData.level;
    weapon_ui::SetText(priceTxt, std::to_string(LevelEntry(part.lvUpCostPrice, level)));
    if (ImageManager* images = ImageManager::Instance())
        weapon_ui::SetSprite(priceTypeImg,
                             images->GetSprite(static_cast<ConsumeType>(LevelEntry(part.lvUpCostType, level))));
}

// Follows isAds as Refresh last set it, so it empties the texts that TimeRefresh was filling.
void GunPartInfo::ClearTimes() {
    weapon_ui::SetText(isAds ? adsTimeTxt : upgradeTimeTxt, "");
    if (!isAds) weapon_ui::SetText(adsTimeTxt2, "");
}

// Does nothing until Refresh has seen a running upgrade, so the clock may call it at any time,
// even with no part chosen.
void GunPartInfo::TimeRefresh() {
    if (!isUpgrade || !curPartData) return;
    const int left = SecondsLeft(*curPartData);
    const std::string shown = TimeManager::SecondToTime(left, false);
    if (isAds) {
        weapon_ui::SetText(adsTimeTxt, shown);
    } else {
        weapon_ui::SetText(upgradeTimeTxt, shown);
        weapon_ui::SetText(adsTimeTxt2, shown);
    }
    if (left > 0) return;
    // Cleared before the upgrade is completed, so a call that arrives during the page redraw stops
    // at the first test.
    isUpgrade = false;
    ClearTimes();
    // The part's pin on the gun watches the same upgrade and may have completed it already;
    // completing it here again would count it twice.
    if (curPartData->saveData.state != WeaponPartState::Making) return;
    curPartData->UpgradePartSuccess();
    ShowUpgradeEffect();
    weapon_ui::RefreshPage();
    Refresh();
}

// Shared end of both paid and watched skips. The answer arrives through a callback, by which time
// the countdown may have ended the upgrade, so the state is tested again here.
void GunPartInfo::Finish() {
    isUpgrade = false;
    if (!curPartData || curPartData->saveData.state != WeaponPartState::Making) return;
    curPartData->UpgradePartSuccess();
    ShowUpgradeEffect();
    weapon_ui::RefreshPage();
}

void GunPartInfo::OnePartUpgradeClick() {
    Play(UIEffect::Click);
    if (!curPartData || !curGunData) return;
    WeaponPartData* part = curPartData;
    // The button is hidden in both cases; a late second tap must not pay for a level that cannot be had.
    if (part->saveData.state == WeaponPartState::Making || part->CheckIsMax()) return;
    // Currency and price are fixed before the payment starts and captured with the part, so the
    // answer applies to the part that was tapped even if the box shows another one by then.
    const int level = part->saveData.level;
    const auto currency = static_cast<ConsumeType>(LevelEntry(part->lvUpCostType, level));
    const int price = LevelEntry(part->lvUpCostPrice, level);
    // Gun 12 and part 3 give 12 x 10000 + 3 + 1000 = 121003.
    const int itemFor = part->weaponID * kItemForScale + part->itemID + kPartItemFor;
    ConsumeDataSystem::ReduceData(currency, price, itemFor, {this, [this, part, currency, price](bool paid) {
                                                                 UIManager* pages = UIManager::Instance();
                                                                 if (!paid) {
                                                                     if (pages)
                                                                         pages->ShowLackOfMoney(
                                                                             currency, static_cast<float>(price));
                                                                     return;
                                                                 }
                                                                 // A VIP gets the level at once; for others the
                                                                 // payment only starts the timed upgrade.
                                                                 if (StoreDataSystem::CheckVip())
                                                                     part->UpgradePartSuccess();
                                                                 else
                                                                     part->UpgradePart();
                                                                 weapon_ui::RefreshPage();
                                                                 if (pages) pages->RefreshTopBar();
                                                                 Refresh();
                                                                 TimeRefresh();
                                                             }});
}

// Only a video watched to success ends the upgrade; a failed one shows a tip and leaves the
// countdown running.
void GunPartInfo::ADSClick() {
    Play(UIEffect::Click);
    SDKManager* sdk = SDKManager::Instance();
    if (!sdk) return;
    sdk->ShowADS(kSkipAdvert, {this, [this](bool watched) {
                                   if (!watched) {
                                       weapon_ui::Tip("WATCH_FAILED");
                                       return;
                                   }
                                   Finish();
                               }});
}

void GunPartInfo::SpeedUpClick() {
    // Only a running upgrade can be skipped: a tap that lands as its time runs out pays nothing.
    if (!curPartData || curPartData->saveData.state != WeaponPartState::Making) return;
    ConsumeDataSystem::ReduceData(ConsumeType::Diamond, kSkipDiamonds, 0,
                                  {this, [this](bool paid) {
                                       UIManager* pages = UIManager::Instance();
                                       // A refused payment leaves the upgrade running and names
                                       // the currency and amount that were needed.
                                       if (!paid) {
                                           if (pages) pages->ShowLackOfMoney(ConsumeType::Diamond, kSkipDiamonds);
                                           return;
                                       }
                                       Finish();
                                       if (pages) pages->RefreshTopBar();
                                   }});
}

void GunPartInfo::TuPoClick() {
    Play(UIEffect::Click);
    UIManager* pages = UIManager::Instance();
    if (!pages || !curGunData) return;
    // The gun is held in a local so that the pop-up is given the gun of this tap, whatever the box
    // holds when the setup runs.
    WeaponBaseData* gun = curGunData;
    pages->ShowPage<WeaponStarUpPop>(false,
                                     [gun](WeaponStarUpPop& pop) { pop.SetData(gun, WeaponStarUpPop::kBreakThrough); });
}

}  // namespace mortwake
