/*
 * Presents one gun in the armoury and offers the actions its state allows. Setting a gun triggers
 * a full redraw, which fills the attribute rows, restarts the power bars and picks the buttons by
 * save state. After that the frame update runs the bars up, and the clock callback keeps the
 * countdown texts current. Button handlers pass work to the purchase helpers, pop-ups or adverts,
 * and those that change the gun here redraw the page or the panel afterwards. The attribute rows
 * and their sparks are built once by Init, before the first gun is set.
 */
#include "armoury/weapon/gun_info.h"

#include "app/global_message.h"
#include "app/language_manager.h"
#include "app/time_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/ui_gun_scene.h"
#include "armoury/weapon/achieve_path_pop.h"
#include "armoury/weapon/choice_equip_pos.h"
#include "armoury/weapon/gun_info_child.h"
#include "armoury/weapon/gun_purchase.h"
#include "armoury/weapon/weapon_page.h"
#include "armoury/weapon/weapon_star_up_pop.h"
#include "armoury/weapon/weapon_up_page.h"
#include "armoury/weapon/weapon_widgets.h"
#include "battle_ui/guide_manager.h"
#include "data/data_manager.h"
#include "data/items/debris_data.h"
#include "data/items/debris_system.h"
#include "data/items/item_base_data_manage.h"
#include "data/weapon/weapon_base_data.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE(GunInfo, Component,
         FIELDS(gunName, gunTypeTxt, gPCPre, gPCListTran, fightPowerSlider, fightPowerNextSlider, fightPowerNumTxt,
                startUpgradeTxt, starUpgradeBtn, starUpTimeTxt, buyTypeImg, buyPriceTxt, buyBtnTxt, buyBtn, equipBtnTxt,
                equipBtn, getBtnTxt, getBtn, Tip_getBtn, getBtnDebrisImg, getBtnDebrisNumTxt, adsBtn, adsBtnTxt,
                adsBtnTimeTxt, producingBtn, producingBtnTxt, producingBtnTimeTxt, canMakeBtn, lvUpBtn, lvUpTxt,
                choiceEquipPos, fillBarTime, barEffect, starUpRedTip, Img_starUpDebris, debrisCount, needFightPowerTxt,
                needFightPowerNumTxt, videoInfo, videoNum),
         METHODS(BuyClick, MadeClick, GetClick, GoMake, EquipBtn, UpStarClick, LevelUpClick, ADSBtnClick, ClickVideo));

using weapon_ui::Play;
using weapon_ui::Show;

namespace {

bool Owned(const WeaponBaseData& gun) {
    return gun.saveData.state == WeaponDataState::Updating || gun.saveData.state == WeaponDataState::Normal;
}

// Gives the full length of the timer that is running: the crafting time while Making, otherwise
// the star-up time of the current star level. A level outside the table gives 0.
int TimerSeconds(const WeaponBaseData& gun) {
    if (gun.saveData.state == WeaponDataState::Making) return gun.produceTime;
    const int star = gun.saveData.starLevel;
    return star >= 0 && star < static_cast<int>(gun.starsUpTime.size()) ? gun.starsUpTime.at(star) : 0;
}

// Debris needed to leave the current star level, with the level as index; a level outside the
// table gives 0.
int StarNeed(const WeaponBaseData& gun) {
    const int star = gun.saveData.starLevel;
    return star >= 0 && star < static_cast<int>(gun.upStarNeedNum.size()) ? gun.upStarNeedNum.at(star) : 0;
}

void SetKey(const Ref<UIText>& label, std::string_view key) {
    if (UIText* text = label.TryGet()) text->SetText(key);
}

}  // namespace

void GunInfo::OnWake() {
    SetKey(getBtnTxt, "GET");
    SetKey(adsBtnTxt, "ADS_WITH_SKIP");
    SetKey(needFightPowerTxt, "NEED_FIGHTPOWER");
    if (ChoiceEquipPos* chooser = choiceEquipPos.TryGet()) chooser->Close();
}

void GunInfo::OnEnable() {
    // Registered only while the panel is enabled and removed in OnDisable with the same object and
    // method, so a hidden panel gets no ticks.
    if (TimeManager* clock = TimeManager::Instance()) clock->RegisterAction({this, &GunInfo::TimeRefresh});
    const WeaponPage* page = weapon_ui::Page();
    const int warning = page ? page->warningFightPower : 0;
    if (UIText* label = needFightPowerTxt.TryGet()) {
        // The label's parent is switched rather than the label, so everything in that row appears
        // or vanishes together. A warning of 0 means there is no power requirement to show.
        if (SceneObject* row = label->Owner().Parent()) row->SetActive(warning != 0);
    }
    if (warning != 0) weapon_ui::SetText(needFightPowerNumTxt, std::to_string(warning));
    // Draws the countdown at once instead of leaving old text until the clock next calls.
    TimeRefresh();
}

void GunInfo::OnDisable() {
    if (TimeManager* clock = TimeManager::Instance()) clock->RemoveAction({this, &GunInfo::TimeRefresh});
}

void GunInfo::Init() {
    Show(starUpRedTip, false);
    GunInfoChild* prefab = gPCPre.TryGet();
    SceneObject* parent = gPCListTran.TryGet();
    if (!prefab || !parent) return;
    // Rows and sparks are appended to lists that are not cleared here, so a second call would
    // double them.
    for (GunInfoChild* row : GunInfoChild::CopyPerAttribute(*prefab, *parent)) {
        gPCList.emplace_back(row);
        if (ParticleSystem* effect = barEffect.TryGet()) {
            // The spark is parented to the row's value bar where there is one, otherwise to the
            // row itself, and is zeroed so that it sits at that parent's origin.
            SceneObject* bar = row->valueBar ? &row->valueBar->Owner() : &row->Owner();
            if (SceneObject* spark = Instantiate(effect->Owner(), bar)) {
                spark->SetLocalPosition(Vec3(0));
                spark->SetActive(true);
                effects.emplace_back(spark->GetComponent<ParticleSystem>());
            }
        }
    }
}

void GunInfo::SetWeaponData(WeaponBaseData* data) {
    weaponData = data;
    Refresh();
}

void GunInfo::Refresh() {
    Show(fightPowerNextSlider, false);
    // An open chooser still holds the gun it was opened for, so each redraw closes it before
    // another gun can be on show.
    if (ChoiceEquipPos* chooser = choiceEquipPos.TryGet()) chooser->Close();
    // Without a gun the whole panel is hidden, and the return matters because DrawBars and
    // ShowEffect's neighbours below assume a gun or a visible panel.
    if (!weaponData) {
        Owner().SetActive(false);
        return;
    }
    Owner().SetActive(true);
    SetKey(gunName, weaponData->name);
    SetKey(gunTypeTxt, text::EnumName(weaponData->weaponType));
    for (const Ref<GunInfoChild>& ref : gPCList) {
        if (GunInfoChild* row = ref.TryGet()) {
            row->SetData(weaponData);
            row->Refresh();
        }
    }
    DrawBars();
    BtnRefresh();
    ShowEffect();
    SetVideoInfo();
}

void GunInfo::DrawBars() {
    const WeaponBaseData& gun = *weaponData;
    // Restarts the fill from zero on every redraw. This only computes the target shares and raises
    // isShow_; OnFrame does the moving.
    fillTime_ = 0;
    if (Slider* bar = fightPowerSlider.TryGet()) bar->SetValueWithoutNotify(0);
    if (Slider* bar = fightPowerNextSlider.TryGet()) bar->SetValueWithoutNotify(0);
    const int power = gun.GetFightPower(false, false);
    const int top = gun.GetFightPower(true, false);
    weapon_ui::SetText(fightPowerNumTxt, std::to_string(power) + "/" + std::to_string(top));
    // The share of the gun's highest power: 300 out of 1200 fills a quarter of the bar. The test
    // for a top of 0 avoids dividing by zero.
    curFillValue_ = top > 0 ? static_cast<float>(power) / static_cast<float>(top) : 0;
    const bool nextStarShown =
        gun.saveData.state == WeaponDataState::Updating || (gun.CheckPartsIsAllMax() && !gun.CheckWeaponStarIsMax());
    const int next = gun.GetFightPower(false, true);
    // Measured against the power with the next star, so 300 now and 400 then give 0.75. When no
    // next star is in question the share is 0.
    curNextFillValue_ = nextStarShown && next > 0 ? static_cast<float>(power) / static_cast<float>(next) : 0;
    isShow_ = true;
}

void GunInfo::OnFrame() {
    if (!isShow_) return;
    Slider* bar = fightPowerSlider.TryGet();
    Slider* next = fightPowerNextSlider.TryGet();
    if (fillTime_ < fillBarTime) {
        fillTime_ += Time::Delta();
        // Linear fill: with a fillBarTime of 0.5 and a target of 0.8, the bar stands at 0.4 after
        // 0.25 seconds. The cap at 1 keeps a long frame from overshooting the target.
        const float share = std::min(fillTime_ / fillBarTime, 1.0f);
        if (bar) bar->SetValueWithoutNotify(share * curFillValue_);
        if (next) next->SetValueWithoutNotify(share * curNextFillValue_);
        return;
    }
    // Sets the exact targets once the time is up, then lowers isShow_ so later frames cost nothing
    // until the next DrawBars. A fillBarTime of 0 lands here on the first frame.
    if (bar) bar->SetValueWithoutNotify(curFillValue_);
    if (next) next->SetValueWithoutNotify(curNextFillValue_);
    isShow_ = false;
}

void GunInfo::ShowEffect() {
    for (const Ref<ParticleSystem>& ref : effects) {
        ParticleSystem* effect = ref.TryGet();
        if (!effect) continue;
        // The effect's animator, when it has one, starts its sweep over from the beginning with the sparks.
        if (Animator* animator = effect->Owner().GetComponent<Animator>()) animator->Play("playAnim", 0, 0);
        // Stopped before it is played, so that a redraw during a running burst begins a new one.
        effect->Stop();
        effect->Play();
    }
}

void GunInfo::BtnRefresh() {
    if (!weaponData) return;
    // Hides these buttons first so that nothing from the previous gun's state lingers. canMakeBtn
    // is not in the list, so each state's branch has to set it itself, and a new state would have
    // to do the same.
    for (const Ref<Button>* button : {&getBtn, &buyBtn, &starUpgradeBtn, &equipBtn, &adsBtn, &producingBtn, &lvUpBtn})
        Show(*button, false);
    Show(starUpRedTip, false);
    Show(starUpTimeTxt, false);
    // The star-up debris belong to an owned gun; a locked one shown next must not keep the last gun's count.
    Show(Img_starUpDebris, false);
    Show(debrisCount, false);
    const WeaponBaseData& gun = *weaponData;
    switch (gun.saveData.state) {
        case WeaponDataState::Updating:
        case WeaponDataState::Normal: DrawOwned(); break;
        case WeaponDataState::Making:
            Show(canMakeBtn, false);
            Show(producingBtn, true);
            SetKey(producingBtnTxt, "Making");
            TimeRefresh();
            break;
        case WeaponDataState::Lock: DrawLocked(); break;
    }
    // An upgrade in progress still counts as owned, so such a gun can be equipped while its timer
    // runs.
    const bool owned = Owned(gun);
    Show(equipBtn, owned);
    if (owned) SetKey(equipBtnTxt, gun.CheckIsEquip() ? "EQUIPED" : "EQUIP");
}

void GunInfo::DrawOwned() {
    const WeaponBaseData& gun = *weaponData;
    Show(canMakeBtn, false);
    Show(lvUpBtn, true);
    Show(starUpgradeBtn, true);
    const bool top = gun.CheckWeaponStarIsMax();
    // A gun at its top star keeps the button in view, but the button stops taking taps.
    if (Button* button = starUpgradeBtn.TryGet()) button->SetEnabled(!top);
    SetKey(startUpgradeTxt, top ? "MAX" : "STAR_UP");
    // The saved star level counts steps above starsMin. With starsMin 2 and starsMax 6 there are
    // four steps, so levels 0 to 3 show the debris count and level 4 hides it.
    if (gun.saveData.starLevel < gun.starsMax - gun.starsMin) {
        const int owned = DebrisSystem::GetCount(gun.debrisID);
        const int need = StarNeed(gun);
        Show(Img_starUpDebris, true);
        weapon_ui::SetSprite(Img_starUpDebris, ItemBaseDataManage::GetIcon(gun.debrisID));
        Show(debrisCount, true);
        weapon_ui::SetText(debrisCount, std::to_string(owned) + "/" + std::to_string(need));
        // The tip lights once the price is covered: at 12 of 20 it stays dark, at 20 of 20 it
        // shows.
        Show(starUpRedTip, owned >= need);
    } else {
        Show(starUpRedTip, false);
        Show(debrisCount, false);
        Show(Img_starUpDebris, false);
    }
}

void GunInfo::DrawLocked() {
    const WeaponBaseData& gun = *weaponData;
    Show(lvUpBtn, false);
    // The three offers exclude each other and are tried in order: a gun for sale shows its price
    // even if it could be crafted, then comes crafting, and only a gun with neither shows the get
    // button with its debris count.
    if (gun.isBuy) {
        Show(buyBtn, true);
        SetKey(buyBtnTxt, "BUY");
        Show(canMakeBtn, false);
        gun_purchase::ShowPrice(gun, buyTypeImg, buyPriceTxt);
        return;
    }
    if (gun.CheckIsCanMade()) {
        Show(canMakeBtn, true);
        return;
    }
    Show(canMakeBtn, false);
    Show(getBtn, true);
    const DebrisData* debris = DebrisSystem::GetData(gun.debrisID);
    weapon_ui::SetSprite(getBtnDebrisImg, debris ? weapon_ui::Sprite(debris->icon) : nullptr);
    weapon_ui::SetText(getBtnDebrisNumTxt, std::to_string(DebrisSystem::GetCount(gun.debrisID)) + "/" +
                                               std::to_string(gun.requireDebrisNum));
    // Marks the get button while the gun still has adverts left today, since the pop-up behind it
    // can pay debris for them.
    Show(Tip_getBtn, gun.saveData.todayHaveVideoNum > 0);
}

void GunInfo::TimeRefresh() {
    if (!weaponData) return;
    const WeaponBaseData& gun = *weaponData;
    // Only crafting and star-up run a timer; in the other states the countdown texts are left
    // alone.
    if (gun.saveData.state != WeaponDataState::Making && gun.saveData.state != WeaponDataState::Updating) return;
    TimeManager* clock = TimeManager::Instance();
    // Without a clock the time left counts as 0, which blanks the texts just as a finished timer
    // does.
    const int left = clock ? clock->TimeCalculagraph(gun.saveData.produceTime, TimerSeconds(gun)) : 0;
    const std::string shown = left > 0 ? TimeManager::SecondToTime(left, false) : std::string();
    if (left <= 0) Show(starUpTimeTxt, false);
    weapon_ui::SetText(starUpTimeTxt, shown);
    // The making badge and the skip button count the same timer.
    weapon_ui::SetText(producingBtnTimeTxt, shown);
    weapon_ui::SetText(adsBtnTimeTxt, shown);
}

void GunInfo::SetVideoInfo() {
    Show(videoInfo, false);
    if (!weaponData) return;
    const WeaponBaseData& gun = *weaponData;
    if (gun.dailyVideoNum > 0 && gun.saveData.todayHaveVideoNum > 0)
        weapon_ui::SetText(videoNum, LanguageManager::Translate("今日剩余次数") + ":" +
                                         std::to_string(gun.saveData.todayHaveVideoNum));
}

// Tells whether the gun wants attention: a star-up whose time is complete, or an idle owned gun
// with enough debris for its current level. Locked guns and guns being crafted answer false.
bool GunInfo::CheckNewTipShow() const {
    if (!weaponData) return false;
    const WeaponBaseData& gun = *weaponData;
    if (gun.saveData.state == WeaponDataState::Updating) return gun.CheckUpdateComplete();
    return gun.saveData.state == WeaponDataState::Normal && DebrisSystem::GetCount(gun.debrisID) >= StarNeed(gun);
}

// The follow-up given to the purchase helper: presents the gun in the showroom, then redraws the
// top bar and the weapon page.
void GunInfo::Obtained() {
    if (UIGunScene* showroom = weapon_ui::GunScene()) showroom->ShowGunTip(weaponData);
    if (UIManager* pages = UIManager::Instance()) pages->RefreshTopBar();
    weapon_ui::RefreshPage();
}

void GunInfo::BuyClick() {
    Play(UIEffect::Click);
    if (weaponData) gun_purchase::Buy(*this, *weaponData, [this] { Obtained(); });
}

void GunInfo::MadeClick() {
    Play(UIEffect::Click);
    if (weaponData) gun_purchase::Make(*this, *weaponData);
}

void GunInfo::GetClick() {
    Play(UIEffect::Click);
    if (!weaponData) return;
    // With DataManager's isTest set, the button unlocks the gun directly and the pop-up is
    // skipped.
    if (DataManager* data = DataManager::Instance(); data && data->isTest) {
        weaponData->UnlockWeaponSuccess();
        weapon_ui::RefreshPage();
        return;
    }
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    // The gun is passed explicitly, so the video and material rows work for this panel's gun
    // instead of falling back to the weapon page's current one.
    if (AchievePathPop* paths = pages->ShowPage<AchievePathPop>(false))
        paths->SetPaths(weaponData->achieveApproach, weaponData);
}

void GunInfo::GoMake() {
    if (WeaponPage* page = weapon_ui::Page()) page->MadeClick();
}

void GunInfo::EquipBtn() {
    Play(UIEffect::Click);
    // Initialising the chooser also opens it, and it reads the player's slots afresh each time.
    if (ChoiceEquipPos* chooser = choiceEquipPos.TryGet()) chooser->Init(weaponData);
}

void GunInfo::UpStarClick() {
    Play(UIEffect::Click);
    UIManager* pages = UIManager::Instance();
    if (!pages || !weaponData) return;
    // The set-up callback captures this local pointer rather than the panel, so it keeps the gun
    // that was tapped even if weaponData changes first.
    WeaponBaseData* gun = weaponData;
    pages->ShowPage<WeaponStarUpPop>(false,
                                     [gun](WeaponStarUpPop& pop) { pop.SetData(gun, WeaponStarUpPop::kStarUp); });
}

void GunInfo::LevelUpClick() {
    if (WeaponUpPage* up = weapon_ui::UpPage()) up->SetPageType(WeaponPageType::GunInfo);
    GuideManager* guide = GuideManager::Self();
    // The step message goes out only while the tutorial is still running, and after the page has
    // switched, so listeners find the upgrade page's new type already set.
    if (guide && guide->curStep != TeachStep::Teach_End)
        if (GlobalMessage* bus = Bus()) bus->SendGlobalMessage(GameMessageType::TeachStepChanged);
}

void GunInfo::ADSBtnClick() {
    Play(UIEffect::Click);
    if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowADS(kSkipAdvert, {this, &GunInfo::OnSkipVideo});
}

void GunInfo::OnSkipVideo(bool watched) {
    // An advert not watched to the end changes nothing on the gun and only shows a message.
    if (!watched) {
        if (UIManager* pages = UIManager::Instance()) pages->ShowMessagePop("Watch_Failed");
        return;
    }
    if (!weaponData) return;
    // The timer may have ended while the video played: only a timer still running is skipped, so a crafting that
    // ended meanwhile earns no star.
    if (weaponData->saveData.state == WeaponDataState::Making) {
        // Skipping a crafting unlocks the gun and presents it; skipping a star-up below only
        // completes the upgrade. In any other state neither happens and the page is just redrawn.
        weaponData->UnlockWeaponSuccess();
        if (UIGunScene* showroom = weapon_ui::GunScene()) showroom->ShowGunTip(weaponData);
    } else if (weaponData->saveData.state == WeaponDataState::Updating) {
        weaponData->UpdateWeaponSuccess();
    }
    weapon_ui::RefreshPage();
}

void GunInfo::ClickVideo() {
    if (!weaponData) return;
    // Refused before the advert starts, so nobody watches one that cannot pay.
    if (weaponData->saveData.todayHaveVideoNum <= 0) {
        weapon_ui::Tip("今日剩余广告次数不足");
        return;
    }
    if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowADS(kDebrisAdvert, {this, &GunInfo::OnDebrisVideo});
}

void GunInfo::OnDebrisVideo(bool watched) {
    if (!watched) {
        weapon_ui::Tip("WATCH_FAILED");
        return;
    }
    // Checked again after the video, as the gun on show or its count may have changed since the
    // tap.
    if (!weaponData || weaponData->saveData.todayHaveVideoNum <= 0) return;
    // The use is deducted and saved before the debris is given: 3 left becomes 2, then one debris
    // is collected and shown. The closing redraw brings the debris counts and the remaining number
    // up to date.
    weaponData->saveData.todayHaveVideoNum -= 1;
    weaponData->Save();
    ItemBaseDataManage::CollectData(weaponData->debrisID, 1);
    if (UIManager* pages = UIManager::Instance()) pages->ShowAward(weaponData->debrisID, 1, 0);
    Refresh();
}

}  // namespace mortwake
