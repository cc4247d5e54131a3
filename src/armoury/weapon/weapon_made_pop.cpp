/*
 * Draws one gun's crafting state as a single block and runs the payments that move it on. SetData
 * stores the gun and calls Refresh, which hides the four blocks and turns on the one that fits the
 * gun's state and debris count. MakeClick takes debris and then the price, FinishClick takes
 * diamonds, and both unlock only in the payment's success callback. TimeRefresh compares the gun's
 * state with drawnState_: a difference leads to a full redraw, otherwise only a running timer is
 * updated.
 */
#include "armoury/weapon/weapon_made_pop.h"

#include <string>
#include <utility>

#include "app/image_manager.h"
#include "app/time_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/weapon/achieve_path_pop.h"
#include "armoury/weapon/weapon_info.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/items/debris_data.h"
#include "data/items/debris_system.h"
#include "data/weapon/weapon_base_data.h"
#include "engine/core/describe.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(WeaponMadePop, GamePage,
         FIELDS(weaponInfo, gunModeImg, gainBtnTxt, gainDebisImg, gainDebisCountTxt, makeBtnTxt, makeDebisImg,
                makeDebisCountTxt, makeCoinImg, makeCoinCount, skipTxt, makeTimeTxt, skipDiamondTxt, makeSuccessTxt),
         METHODS(MakeClick, GetClick, FinishClick, CloseClick, OnBack));

namespace {

/// What the making and the finishing are logged for: the gun's id times this, plus the kind of spending.
constexpr int kItemForScale = 10000;
// Gun 12 gives 12 * 10000 + 4000 = 124000 for the making and 125000 for the finishing. Both kinds
// must stay below the scale, or they would run into the next gun's range.
constexpr int kItemForMaking = 4000;
constexpr int kItemForFinishing = 5000;
/// Real seconds the finish-now button ignores presses after it appears: it takes the place of the craft button, so
/// the second press of a quick double tap on Craft would otherwise spend the diamonds at once.
constexpr double kFinishGuardSeconds = 0.5;

// A block is switched through the label's direct parent, so these labels must stay immediate
// children of their blocks in the scene.
void ShowBlock(const Ref<UIText>& label, bool shown) {
    if (UIText* target = label.TryGet())
        if (SceneObject* block = target->Owner().Parent()) block->SetActive(shown);
}

void SetKey(const Ref<UIText>& label, const char* key) {
    if (UIText* target = label.TryGet()) target->SetText(key);
}

}  // namespace

void WeaponMadePop::Init() {
    GamePage::Init();
    if (WeaponInfo* info = weaponInfo.TryGet()) info->Init();
    SetKey(makeBtnTxt, "MADE");
    SetKey(gainBtnTxt, "GET");
    SetKey(skipTxt, "SKIP_MAKE");
    SetKey(makeSuccessTxt, "Got");
}

// drawnState_ is reset before Refresh so that a gun already being made counts as newly shown,
// which restarts the finish guard. A null gun leaves all four blocks hidden.
void WeaponMadePop::SetData(WeaponBaseData* _data) {
    weaponBaseData = _data;
    drawnState_ = -1;  // a new opening: the blocks appear anew
    if (WeaponInfo* info = weaponInfo.TryGet()) info->SetData(_data);
    Refresh();
}

void WeaponMadePop::Refresh() {
    GamePage::Refresh();
    if (WeaponInfo* info = weaponInfo.TryGet()) info->Refresh();
    for (const Ref<UIText>* block : {&gainBtnTxt, &makeBtnTxt, &skipTxt, &makeSuccessTxt}) ShowBlock(*block, false);
    if (!weaponBaseData) return;
    const WeaponBaseData& gun = *weaponBaseData;
    weapon_ui::SetSprite(gunModeImg, weapon_ui::Sprite(gun.img));
    // The exchange stores the new state and hands back the earlier one, so the Making case can
    // tell a first drawing from a repeated one. A repeat keeps finishShownAt_; otherwise each
    // redraw would block the button for another half second.
    const int drawnBefore = std::exchange(drawnState_, static_cast<int>(gun.saveData.state));
    switch (gun.saveData.state) {
        case WeaponDataState::Making:
            ShowBlock(skipTxt, true);
            if (drawnBefore != drawnState_) finishShownAt_ = Time::RealNow();
            // Drawn at once, so that the last gun's time and price never show until the next tick.
            DrawTimer();
            return;
        // Both states share the obtained block; only Lock goes on to the debris check below.
        case WeaponDataState::Updating:
        case WeaponDataState::Normal: ShowBlock(makeSuccessTxt, true); return;
        case WeaponDataState::Lock: break;
    }
    // Too few pieces, such as 12 of 30, show the get block with the count 12/30; from 30 on, the
    // craft block and its price are drawn instead.
    if (DebrisSystem::GetCount(gun.debrisID) < gun.requireDebrisNum) {
        ShowBlock(gainBtnTxt, true);
        DrawDebris(gainDebisImg, gainDebisCountTxt);
        return;
    }
    DrawDebris(makeDebisImg, makeDebisCountTxt);
    ShowBlock(makeBtnTxt, true);
    weapon_ui::SetText(makeCoinCount, std::to_string(gun.buyPrice));
    ImageManager* images = ImageManager::Instance();
    weapon_ui::SetSprite(makeCoinImg, images ? images->GetSprite(static_cast<ConsumeType>(gun.buyType)) : nullptr);
}

// Reads weaponBaseData unchecked, so a caller must have ruled out null first, as Refresh does.
void WeaponMadePop::DrawDebris(const Ref<UiImage>& image, const Ref<Label>& count) {
    const WeaponBaseData& gun = *weaponBaseData;
    const DebrisData* debris = DebrisSystem::GetData(gun.debrisID);
    weapon_ui::SetSprite(image, debris ? weapon_ui::Sprite(debris->img) : nullptr);
    weapon_ui::SetText(
        count, std::to_string(DebrisSystem::GetCount(gun.debrisID)) + "/" + std::to_string(gun.requireDebrisNum));
}

void WeaponMadePop::DrawTimer() {
    weapon_ui::SetText(makeTimeTxt, TimeManager::SecondToTime(weaponBaseData->TimeTick(), false));
    weapon_ui::SetText(skipDiamondTxt, std::to_string(weaponBaseData->SkipDiamondNum()));
}

void WeaponMadePop::TimeRefresh() {
    if (!weaponBaseData) return;
    // A cell of the grid or the list behind may end the making; the finish-now block must not outlive it.
    if (static_cast<int>(weaponBaseData->saveData.state) != drawnState_) {
        Refresh();
        return;
    }
    if (weaponBaseData->saveData.state == WeaponDataState::Making) DrawTimer();
}

void WeaponMadePop::MakeClick() {
    weapon_ui::Play(UIEffect::Click);
    // Any state but Lock ends here, so a press that comes after the making began pays nothing.
    if (!weaponBaseData || weaponBaseData->saveData.state != WeaponDataState::Lock) return;
    WeaponBaseData* gun = weaponBaseData;
    UIManager* pages = UIManager::Instance();
    const auto currency = static_cast<ConsumeType>(gun->buyType);
    // The balance is looked at before any debris is taken, so a player found short here keeps the
    // pieces.
    if (ConsumeDataSystem::GetCount(currency) < gun->buyPrice) {
        if (pages) pages->ShowLackOfMoney(currency, static_cast<float>(gun->buyPrice));
        return;
    }
    const bool paidDebris = DebrisSystem::ReduceData(gun->debrisID, gun->requireDebrisNum);
    if (!paidDebris) {
        if (pages) pages->ShowLackOfDebris(gun->debrisID);
        return;
    }
    // The result arrives through a callback, so the gun pointer is captured by value: the unlock
    // goes to the gun that was paid for, even if SetData has put another one in the pop-up by
    // then.
    ConsumeDataSystem::ReduceData(currency, gun->buyPrice, gun->itemID * kItemForScale + kItemForMaking,
                                  {this, [this, gun, currency](bool success) {
                                       UIManager* manager = UIManager::Instance();
                                       if (!success) {
                                           if (manager)
                                               manager->ShowLackOfMoney(currency, static_cast<float>(gun->buyPrice));
                                           return;
                                       }
                                       // Must precede Refresh, which picks the block from the
                                       // gun's state.
                                       gun->UnlockWeapon();
                                       Refresh();
                                       if (manager) manager->RefreshTopBar();
                                   }});
}

void WeaponMadePop::GetClick() {
    weapon_ui::Play(UIEffect::Click);
    if (!weaponBaseData) return;
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    // The rows that give debris are for this pop-up's gun, not for the gun the weapon list has selected.
    if (AchievePathPop* paths = pages->ShowPage<AchievePathPop>(false))
        paths->SetPaths(weaponBaseData->achieveApproach, weaponBaseData);
}

void WeaponMadePop::FinishClick() {
    weapon_ui::Play(UIEffect::Click);
    // Only a making under way is finished: one that ended meanwhile must not be granted a second time.
    if (!weaponBaseData || weaponBaseData->saveData.state != WeaponDataState::Making) {
        Refresh();
        return;
    }
    // A block shown at 100.0 ignores a press at 100.3 and accepts one at 100.5.
    if (Time::RealNow() - finishShownAt_ < kFinishGuardSeconds) return;
    WeaponBaseData* gun = weaponBaseData;
    // The price is worked out at the press, not taken from the label, which may be a tick old.
    const int price = gun->SkipDiamondNum();
    ConsumeDataSystem::ReduceData(ConsumeType::Diamond, price, gun->itemID * kItemForScale + kItemForFinishing,
                                  {this, [this, gun](bool success) {
                                       if (success) {
                                           gun->UnlockWeaponSuccess();
                                           Finished();
                                           return;
                                       }
                                       if (UIManager* manager = UIManager::Instance())
                                           manager->ShowLackOfMoney(ConsumeType::Diamond,
                                                                    static_cast<float>(gun->SkipDiamondNum()));
                                   }});
}

void WeaponMadePop::Finished() {
    Refresh();
    if (UIManager* pages = UIManager::Instance()) pages->RefreshTopBar();
}

void WeaponMadePop::CloseClick() {
    weapon_ui::Play(UIEffect::Cancel);
    // The qualified call goes straight to the base class; a plain OnBack() would reach the
    // override below, which calls CloseClick again without end.
    GamePage::OnBack();
}

void WeaponMadePop::OnBack() {
    CloseClick();
}

}  // namespace mortwake
