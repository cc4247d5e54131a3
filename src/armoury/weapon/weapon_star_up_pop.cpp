/*
 * Shows a gun's star-up or break-through with its costs, carries out the purchase and runs the
 * clock of a timed star-up. SetData must come before Show, since it sets the gun and the mode that
 * the drawing and the click handler branch on. Refresh hides the action buttons and then draws the
 * mode, with the timer drawn last so that it overrides either one. Payments finish in callbacks,
 * which apply the upgrade to the gun, refresh the page behind and close the pop-up. The confirm
 * button and the rewarded video both end a timed star-up through FinishTimedStar.
 */
#include "armoury/weapon/weapon_star_up_pop.h"

#include <vector>

#include "app/image_manager.h"
#include "app/language_manager.h"
#include "app/time_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/weapon/achieve_path_pop.h"
#include "armoury/weapon/gun_purchase.h"
#include "armoury/weapon/star_weapon_info.h"
#include "armoury/weapon/weapon_attribute_up_panel.h"
#include "armoury/weapon/weapon_up_page.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/data_manager.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/items/debris_system.h"
#include "data/items/item_base_data_manage.h"
#include "data/weapon/weapon_base_data.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE(WeaponStarUpPop, GamePage,
         FIELDS(gunNameTxt, gunTypeTxt, gunImg, curValueInfo, nextValueInfo, Btn2, debrisImg2, debrisTxt2,
                upStarBtnTxt2, upStarBtn, upStarBtnTxt, debrisImg, debrisTxt, priceTypeImg, priceNumTxt,
                upStarConfirmBtn, upStarConfirmBtnTxt, adsBtn, adsBtnTxt, producingBtn, producingBtnTxt, timeTxt,
                maxBtn, maxBtnTxt, priceTimeTxt),
         METHODS(UpStarClick, ConfirmUpStar, ADSBtnClick));

using weapon_ui::Play;

namespace {

// Reads a per-level table without throwing: an index outside it gives a default value, which is 0
// for numbers. With the table {10, 20, 40}, index 2 gives 40 and index 3 gives 0.
template <typename T>
T At(const std::vector<T>& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size()) ? values.at(index) : T{};
}

void SetKey(const Ref<UIText>& label, std::string_view key) {
    if (UIText* text = label.TryGet()) text->SetText(key);
}

bool IsTest() {
    const DataManager* data = DataManager::Instance();
    return data && data->isTest;
}

/// Where break-through debris come from.
const std::vector<int> kBreakThroughPaths = {static_cast<int>(GoToPageType::ShopBoxPage),
                                             static_cast<int>(GoToPageType::ShopPageRandom),
                                             static_cast<int>(GoToPageType::DailyChallenge)};

void OpenPaths(const std::vector<int>& places, WeaponBaseData* gun) {
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    if (AchievePathPop* paths = pages->ShowPage<AchievePathPop>(false)) paths->SetPaths(places, gun);
}

}  // namespace

// The state here is the pop-up's mode, star-up or break-through. It is separate from
// saveData.state, which tells whether the gun itself is in the middle of a timed upgrade.
void WeaponStarUpPop::SetData(WeaponBaseData* _data, int _state) {
    weaponBaseData = _data;
    state = _state;
}

void WeaponStarUpPop::Init() {
    GamePage::Init();
    if (StarWeaponInfo* column = curValueInfo.TryGet()) column->Init(false);
    if (StarWeaponInfo* column = nextValueInfo.TryGet()) column->Init(true);
    SetKey(adsBtnTxt, "ADS_WITH_SKIP");
    SetKey(producingBtnTxt, "UPGRADING");
    SetKey(maxBtnTxt, "MAXLEVEL");
    SetKey(upStarConfirmBtnTxt, "GET");
}

// The page is redrawn first, then both columns get the same gun and mode. Init has already told
// them apart by the flag it passed.
void WeaponStarUpPop::Show() {
    GamePage::Show();
    Refresh();
    for (const Ref<StarWeaponInfo>* ref : {&curValueInfo, &nextValueInfo}) {
        if (StarWeaponInfo* column = ref->TryGet()) {
            column->SetData(weaponBaseData, state);
            column->Refresh();
        }
    }
}

void WeaponStarUpPop::Refresh() {
    GamePage::Refresh();
    if (!weaponBaseData) return;
    const WeaponBaseData& gun = *weaponBaseData;
    // Lets TimeRefresh tick only while the gun is upgrading; for other guns it returns at once.
    isNeedTimeRefresh = gun.saveData.state == WeaponDataState::Updating;
    SetKey(gunNameTxt, gun.name);
    SetKey(gunTypeTxt, text::EnumName(gun.weaponType));
    weapon_ui::SetSprite(gunImg, weapon_ui::Sprite(gun.img));
    // Drawing starts with these buttons hidden, so one left from an earlier state cannot stay
    // beside the new one.
    for (const Ref<Button>* button : {&adsBtn, &upStarBtn, &producingBtn, &upStarConfirmBtn, &maxBtn})
        weapon_ui::Show(*button, false);
    weapon_ui::Show(timeTxt, false);
    weapon_ui::Show(priceTimeTxt, false);
    if (state == kBreakThrough) {
        weapon_ui::Show(Btn2, false);
        DrawBreakThrough();
    } else {
        DrawStarUp();
    }
    // A timed star-up of the test switch shows its clock in either state, so it can always be ended.
    if (gun.saveData.state == WeaponDataState::Updating) DrawTimer();
}

void WeaponStarUpPop::DrawBreakThrough() {
    const WeaponBaseData& gun = *weaponBaseData;
    // A break-through is offered only to an idle gun whose parts are all at their maximum.
    // Otherwise the method leaves with its button still hidden.
    if (gun.saveData.state != WeaponDataState::Normal || !gun.CheckPartsIsAllMax()) return;
    weapon_ui::Show(upStarBtn, true);
    const int stage = gun.saveData.tuPo;
    const int owned = DebrisSystem::GetCount(gun.starsUpDebrisID);
    // The current stage is the index of the next break-through's cost, so stage 0 reads the first
    // entry. Owning 3 of 10 debris is drawn as "3/10".
    const int need = At(gun.starsUpDebrisCount, stage);
    weapon_ui::SetText(debrisTxt, std::to_string(owned) + "/" + std::to_string(need));
    weapon_ui::SetSprite(debrisImg, ItemBaseDataManage::GetIcon(gun.starsUpDebrisID));
    weapon_ui::Show(priceTypeImg, true);
    weapon_ui::Show(priceNumTxt, true);
    if (ImageManager* images = ImageManager::Instance())
        weapon_ui::SetSprite(priceTypeImg,
                             images->GetSprite(static_cast<ConsumeType>(At(gun.starsUpPriceType, stage))));
    weapon_ui::SetText(priceNumTxt, std::to_string(At(gun.starsUpPrice, stage)));
    // Only the caption changes when debris are short. The button stays usable, because clicking it
    // then opens the places where debris can be found.
    SetKey(upStarBtnTxt, owned < need ? "材料不足" : "突破");
}

void WeaponStarUpPop::DrawStarUp() {
    const WeaponBaseData& gun = *weaponBaseData;
    weapon_ui::Show(Btn2, true);
    weapon_ui::Show(upStarBtn, false);
    // A star-up costs debris alone, as StarUp shows, so the price widgets that a break-through
    // uses are hidden.
    weapon_ui::Show(priceTypeImg, false);
    weapon_ui::Show(priceNumTxt, false);
    const int owned = DebrisSystem::GetCount(gun.debrisID);
    const int need = At(gun.upStarNeedNum, gun.saveData.starLevel);
    weapon_ui::SetText(debrisTxt2, std::to_string(owned) + "/" + std::to_string(need));
    weapon_ui::SetSprite(debrisImg2, ItemBaseDataManage::GetIcon(gun.debrisID));
    SetKey(upStarBtnTxt2, owned < need ? "Debris_Is_Lack" : "STAR_UP");
}

// Time left of the running star-up, from its saved start and the duration listed for the current
// star level. Without a clock or a gun it is 0, which DrawTimer treats as finished.
int WeaponStarUpPop::SecondsLeft() const {
    TimeManager* clock = TimeManager::Instance();
    if (!clock || !weaponBaseData) return 0;
    const WeaponBaseData& gun = *weaponBaseData;
    return clock->TimeCalculagraph(gun.saveData.produceTime, At(gun.starsUpTime, gun.saveData.starLevel));
}

void WeaponStarUpPop::DrawTimer() {
    // These may have just been shown by the mode's own drawing; while the timer runs, no second
    // upgrade may be started from them.
    weapon_ui::Show(Btn2, false);
    weapon_ui::Show(upStarBtn, false);
    // A finished timer does not award the star by itself; the player collects it with the confirm
    // button.
    if (SecondsLeft() <= 0) {
        weapon_ui::Show(upStarConfirmBtn, true);
        return;
    }
    weapon_ui::Show(timeTxt, true);
    SDKManager* sdk = SDKManager::Instance();
    // The video button takes the place of the plain "upgrading" button only while at least one
    // view of this advert remains.
    weapon_ui::Show(sdk && sdk->GetADSNum(kTimerAdvert) >= 1 ? adsBtn : producingBtn, true);
    TimeRefresh();
}

void WeaponStarUpPop::TimeRefresh() {
    if (!isNeedTimeRefresh || !weaponBaseData || weaponBaseData->saveData.state != WeaponDataState::Updating) return;
    const int left = SecondsLeft();
    weapon_ui::SetText(timeTxt, TimeManager::SecondToTime(left, false));
    // At zero the full Refresh replaces the clock with the confirm button. DrawTimer returns
    // before calling back here once no time is left, so the two do not recurse endlessly.
    if (left > 0) return;
    isNeedTimeRefresh = false;
    Refresh();
}

void WeaponStarUpPop::UpStarClick() {
    Play(UIEffect::Click);
    // StarUp and BreakThrough use the gun without a null check of their own and rely on this one.
    if (!weaponBaseData) return;
    WeaponBaseData& gun = *weaponBaseData;
    if (IsTest()) {
        // The test switch times a star-up instead of charging for it; there is none past the top star.
        if (gun.CheckWeaponStarIsMax()) return;
        gun.UpgradeWeapon();
        if (UIManager* pages = UIManager::Instance()) pages->RefreshTopBar();
        Refresh();
        return;
    }
    if (state == kBreakThrough)
        BreakThrough();
    else
        StarUp();
}

// Spends the debris for the next star and raises the gun once the spending is confirmed. At the
// top star it does nothing.
void WeaponStarUpPop::StarUp() {
    WeaponBaseData* gun = weaponBaseData;
    if (gun->CheckWeaponStarIsMax()) return;
    const int need = At(gun->upStarNeedNum, gun->saveData.starLevel);
    // Being short of debris is no error: the gun's own list of sources opens, and this pop-up is
    // not closed.
    if (DebrisSystem::GetCount(gun->debrisID) < need) {
        OpenPaths(gun->achieveApproach, gun);
        return;
    }
    // The gun is captured separately from the page, so the star goes to the gun that was paid for
    // even if SetData has changed weaponBaseData by then.
    DebrisSystem::ReduceData(gun->debrisID, need, {this, [this, gun](bool spent) {
                                                       if (!spent) return;
                                                       gun->UpdateWeaponSuccess();
                                                       Succeeded();
                                                       if (WeaponUpPage* up = weapon_ui::UpPage()) up->Refresh();
                                                       GamePage::Close();
                                                   }});
}

// Needs both debris and currency. Both counts are checked before anything is spent, and the stage
// advances only after both reductions report success.
void WeaponStarUpPop::BreakThrough() {
    WeaponBaseData* gun = weaponBaseData;
    const int stage = gun->saveData.tuPo;
    if (stage >= gun->TopStar()) return;
    const auto currency = static_cast<ConsumeType>(At(gun->starsUpPriceType, stage));
    const int price = At(gun->starsUpPrice, stage);
    const int need = At(gun->starsUpDebrisCount, stage);
    UIManager* pages = UIManager::Instance();
    // Unlike StarUp, this closes the pop-up before opening the sources, and it uses the fixed
    // break-through list instead of the gun's own.
    if (DebrisSystem::GetCount(gun->starsUpDebrisID) < need) {
        GamePage::Close();
        OpenPaths(kBreakThroughPaths, gun);
        return;
    }
    if (ConsumeDataSystem::GetCount(currency) < price) {
        OnBack();
        if (pages) pages->ShowLackOfMoney(currency, static_cast<float>(price));
        return;
    }
    DebrisSystem::ReduceData(gun->starsUpDebrisID, need,
                             {this, [this, gun, currency, price](bool spent) {
                                  if (!spent) return;
                                  // Combines the gun's ID and the break-through constant into one
                                  // number, passed along with the payment to say what it was for.
                                  const int itemFor = gun->itemID * kItemForScale + kBreakThroughItemFor;
                                  ConsumeDataSystem::ReduceData(
                                      currency, price, itemFor,
                                      {this, [this, gun, currency, price](bool paid) {
                                           // The earlier count check does not settle the payment:
                                           // the reduction can still report failure, and then the
                                           // stage is not raised and the lack-of-money prompt
                                           // opens.
                                           if (!paid) {
                                               OnBack();
                                               if (UIManager* shortOf = UIManager::Instance())
                                                   shortOf->ShowLackOfMoney(currency, static_cast<float>(price));
                                               return;
                                           }
                                           gun->TuPoWeaponSuccess();
                                           Succeeded();
                                           // Only the parts panel behind is redrawn, and both the
                                           // page and its panel may be absent.
                                           if (WeaponUpPage* up = weapon_ui::UpPage())
                                               if (WeaponAttributeUpPanel* parts = up->propertyPanel.TryGet())
                                                   parts->Refresh();
                                           GamePage::Close();
                                       }});
                              }});
}

// Shared end of both purchases: the top bar is redrawn after the spending. Setting the flag starts
// no clock by itself, since TimeRefresh also requires the gun to be upgrading.
void WeaponStarUpPop::Succeeded() {
    isNeedTimeRefresh = true;
    if (UIManager* pages = UIManager::Instance()) pages->RefreshTopBar();
}

// Ends the timed star-up for both the confirm button and the video. The state check keeps a video
// result from giving a star to a gun whose timer is not running.
void WeaponStarUpPop::FinishTimedStar() {
    WeaponBaseData* gun = weaponBaseData;
    if (!gun || gun->saveData.state != WeaponDataState::Updating) return;
    if (gun->CheckWeaponStarIsMax()) {
        // A star beyond the top has no row; the timer ends without one.
        gun->saveData.state = WeaponDataState::Normal;
        // The state was changed by hand in this branch, so it is saved here as well.
        gun->Save();
    } else {
        gun->UpdateWeaponSuccess();
    }
    Refresh();
    weapon_ui::Tip("STAT_UP_SUCCESS");
    OnBack();
}

void WeaponStarUpPop::ConfirmUpStar() {
    Play(UIEffect::Click);
    FinishTimedStar();
}

void WeaponStarUpPop::ADSBtnClick() {
    Play(UIEffect::Click);
    // The star-up ends in the callback handed to WatchVideo, not on the click itself.
    gun_purchase::WatchVideo(*this, kTimerAdvert, [this] { FinishTimedStar(); });
}

}  // namespace mortwake
