/*
 * Runs the ladder's page from the choice of a rifle to the loading of the battle. Show connects
 * the page to the model's time and refresh actions, picks the starting rifle and the two offers,
 * and draws the rungs and the price. A start goes from StartGame through the payment's callback
 * OnPaid to the black panel's callback EnterStage, with isClick false between the last two.
 * curWeaponData carries the choice through these steps and is handed to the model before it is
 * cleared.
 */
#include "menu/modes/sniper_activity_pop.h"

#include <algorithm>
#include <string>

#include "app/game_audio_manager.h"
#include "app/image_manager.h"
#include "app/time_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/weapon/weapon_page.h"
#include "armoury/weapon/weapon_up_page.h"
#include "data/data_manager.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/items/item_base_data_manage.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/map/map_page.h"
#include "menu/modes/sniper_activity.h"
#include "menu/modes/sniper_activity_child.h"
#include "menu/modes/try_weapon_child.h"
#include "menu/modes/try_weapon_pool_child.h"
#include "stage/fighting_data_manager.h"
#include "stage/loading_page.h"

namespace mortwake {

DESCRIBE(SniperActivityPop, GamePage,
         FIELDS(titleTxt, desTxt, timeTxt, stageList, pointSpr, lineSpr, cardSpr, tryWeaponTitleTxt, curGunTitleTxt,
                startBtn, startBtnTxt, starPriceTypeImg, startPriceTxt, firstTry, sceondTry, curWeaponImg,
                fightPowerTxt, noGunTxt, tryWeaponList, tryWeaponListObj, tryListBtn, finishObj),
         METHODS(StartGame, OpenTryWeaponList, CloseTryWeaponList));

namespace {

void SetKey(const Ref<UIText>& label, std::string_view key) {
    if (UIText* text = label.TryGet()) text->SetText(key);
}

void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

SceneObject* ParentOf(Component* widget) {
    return widget ? widget->Owner().Parent() : nullptr;
}

void PlaySound(UIEffect effect) {
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(effect);
}

// A rifle in the Updating state counts as owned too, so it stays available for the ladder.
bool Owned(const WeaponBaseData& weapon) {
    return weapon.saveData.state == WeaponDataState::Updating || weapon.saveData.state == WeaponDataState::Normal;
}

MapPage* Map() {
    UIManager* pages = UIManager::Instance();
    return pages ? pages->GetPage<MapPage>() : nullptr;
}

}  // namespace

void SniperActivityPop::Init() {
    GamePage::Init();
    SetShown(tryListBtn.TryGet(), false);
    // Rungs are numbered from 1 while the list counts from 0, so stageList[0] becomes rung 1.
    for (size_t k = 0; k < stageList.size(); ++k)
        if (SniperActivityChild* cell = stageList[k].TryGet())
            cell->Init(static_cast<int>(k) + 1, pointSpr, lineSpr, cardSpr);
    SetKey(noGunTxt, "No_Sniper");
    SetKey(curGunTitleTxt, "Cur_WEAPON");
    SetKey(tryWeaponTitleTxt, "TRY_WEAPON");
    SetKey(startBtnTxt, "Start_Game");
    SetKey(titleTxt, "SNIPER_ACTIVITY");
    SetKey(desTxt, "SNIPER_DES");
    for (const Ref<TryWeaponChild>& offer : {firstTry, sceondTry})
        if (TryWeaponChild* card = offer.TryGet())
            card->SetCallBack({this, &SniperActivityPop::BuyWeapon}, {this, &SniperActivityPop::TryWeapon});
    tryWeaponDataList.clear();
    for (const Ref<TryWeaponPoolChild>& entry : tryWeaponList)
        if (TryWeaponPoolChild* cell = entry.TryGet()) cell->SetCallBack({this, &SniperActivityPop::TryWeapon});
}

void SniperActivityPop::Show() {
    GamePage::Show();
    isClick = true;
    DataManager* hub = DataManager::Instance();
    model_ = hub ? &hub->sniperActivity() : nullptr;
    if (!model_) return;
    model_->SetCallBack({this, &SniperActivityPop::RefreshTimeTxt}, {this, &SniperActivityPop::Refresh});
    // Fills in the time at once instead of leaving the old text until the next tick.
    RefreshTimeTxt(model_->RefreshTimeTick());
    // Has to run before Refresh, which reads curWeaponData to show the rifle and to enable the
    // start button.
    RefreshGun();
    Refresh();
}

void SniperActivityPop::RefreshTimeTxt(int _sec) {
    if (UIText* label = timeTxt.TryGet()) label->SetText("Reamin_Time", " : " + TimeManager::SecondToTime(_sec, false));
}

void SniperActivityPop::AddRifle(WeaponBaseData& rifle) {
    // A rifle that is both tried and owned would otherwise be listed twice and count as the two
    // rifles that bring up the list button.
    if (std::ranges::find(tryWeaponDataList, &rifle) == tryWeaponDataList.end()) tryWeaponDataList.push_back(&rifle);
    SetShown(tryListBtn.TryGet(), tryWeaponDataList.size() > 1);
}

void SniperActivityPop::RefreshGun() {
    for (const auto& weapon : WeaponDataSystem::WeaponDatas())
        if (weapon->weaponType == WeaponType::Sniper && Owned(*weapon)) AddRifle(*weapon);
    // AddRifle does not run when no rifle is owned, so the button is set here as well; a paid
    // start may have emptied the list since the last showing.
    SetShown(tryListBtn.TryGet(), tryWeaponDataList.size() > 1);
    // Each showing goes back to the player's own sniper gun, while rifles tried earlier stay in
    // tryWeaponDataList until a paid start.
    curWeaponData = dynamic_cast<WeaponBaseData*>(PlayerDataSystem::Player().GetSniperGun());
    const int passed = StageDataSystem::GetPassChapter();
    // With 2 chapters passed, a player with a rifle is offered tiers 3 and 4, and one without it
    // tiers 2 and 3. The cap holds the first offer at tier 6, so the second is looked up at 7 at
    // most.
    const int tier = std::min(curWeaponData ? passed + 1 : passed, kTopTier);
    WeaponBaseData* first = WeaponDataSystem::GetTypeData(tier, WeaponType::Sniper);
    WeaponBaseData* second = WeaponDataSystem::GetTypeData(tier + 1, WeaponType::Sniper);
    // Without the null test, an empty offer would equal an empty choice and be passed on as the
    // rifle being tried.
    if (TryWeaponChild* card = firstTry.TryGet()) card->SetWeaponData(first, first && first == curWeaponData);
    if (TryWeaponChild* card = sceondTry.TryGet()) card->SetWeaponData(second, second && second == curWeaponData);
}

void SniperActivityPop::Refresh() {
    GamePage::Refresh();
    SetShown(tryWeaponListObj.TryGet(), false);
    for (const Ref<SniperActivityChild>& entry : stageList)
        if (SniperActivityChild* cell = entry.TryGet()) cell->Refresh();
    const bool chosen = curWeaponData != nullptr;
    SetShown(ParentOf(noGunTxt.TryGet()), !chosen);
    SetShown(ParentOf(curWeaponImg.TryGet()), chosen);
    if (chosen) {
        if (UiImage* image = curWeaponImg.TryGet()) {
            if (ImageManager* images = ImageManager::Instance()) image->sprite = images->GetSprite(curWeaponData->img);
            image->SetDirty();
        }
        if (UIText* power = fightPowerTxt.TryGet())
            power->SetText("Fight_Power", ":" + std::to_string(curWeaponData->GetFightPower(false, false)));
    }
    if (Button* start = startBtn.TryGet()) start->SetInteractable(chosen);
    // A missing model counts as finished too, so the return below also keeps the price code away
    // from a null model_. At position 7 no rung is left whose price could be shown.
    const bool finished = !model_ || model_->CurIndex() == SniperActivity::MAX_INDEX;
    SetShown(finishObj.TryGet(), finished);
    // A finished ladder hides the start; the next window's ladder must bring it back.
    if (Button* start = startBtn.TryGet()) start->Owner().SetActive(!finished);
    SetShown(ParentOf(starPriceTypeImg.TryGet()), !finished);
    if (finished) return;
    if (UiImage* icon = starPriceTypeImg.TryGet()) {
        icon->sprite = ItemBaseDataManage::GetIcon(model_->GetStartPriceType());
        icon->SetDirty();
    }
    if (Label* price = startPriceTxt.TryGet()) {
        price->text = std::to_string(model_->GetStartPrice());
        price->SetDirty();
    }
}

// Both the offer cards and the cells of the rifle list report here. The Refresh also closes that
// list.
void SniperActivityPop::TryWeapon(WeaponBaseData& rifle) {
    curWeaponData = &rifle;
    Refresh();
    AddRifle(rifle);
}

void SniperActivityPop::OpenTryWeaponList() {
    PlaySound(UIEffect::Click);
    for (size_t i = 0; i < tryWeaponList.size(); ++i) {
        TryWeaponPoolChild* cell = tryWeaponList[i].TryGet();
        if (!cell) continue;
        // With 6 cells and 3 rifles, cells 0 to 2 are filled and 3 to 5 hidden. The test also
        // keeps the index below inside the list.
        const bool used = i < tryWeaponDataList.size();
        cell->Owner().SetActive(used);
        if (used) cell->Init(tryWeaponDataList[i]);
    }
    SetShown(tryWeaponListObj.TryGet(), true);
}

void SniperActivityPop::CloseTryWeaponList() {
    PlaySound(UIEffect::Cancel);
    SetShown(tryWeaponListObj.TryGet(), false);
}

void SniperActivityPop::BuyWeapon(WeaponBaseData& rifle) {
    Close();
    if (MapPage* map = Map()) map->Hide();
    // The callback's reference is to a row of the weapon table, so it does not depend on the page
    // just closed.
    if (UIManager* pages = UIManager::Instance())
        pages->ShowPage<WeaponPage>(false, [&rifle](WeaponPage& page) {
            if (WeaponUpPage* up = page.upPage.TryGet()) up->curGunData = &rifle;
        });
}

void SniperActivityPop::StartGame() {
    if (!isClick || !model_ || !curWeaponData || model_->CurIndex() == SniperActivity::MAX_INDEX) return;
    const auto type = static_cast<ConsumeType>(model_->GetStartPriceType());
    ConsumeDataSystem::ReduceData(type, model_->GetStartPrice(), 0, {this, &SniperActivityPop::OnPaid});
}

void SniperActivityPop::OnPaid(bool paid) {
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    // A refused payment leaves isClick true and the rifle chosen, so the player can try the start
    // again.
    if (!paid) {
        pages->ShowLackOfMoney(static_cast<ConsumeType>(model_->GetStartPriceType()),
                               static_cast<float>(model_->GetStartPrice()));
        return;
    }
    pages->RefreshTopBar();
    // Paid: until the screen is black, Back and a second start would lose the payment or charge twice.
    isClick = false;
    pages->isCanBack = false;
    // Tried rifles last until one paid start; owned ones are collected again by the next
    // RefreshGun. curWeaponData stays set because EnterStage still needs it.
    tryWeaponDataList.clear();
    pages->ShowBlackPanel(true, "", {this, &SniperActivityPop::EnterStage}, 0);
}

void SniperActivityPop::EnterStage() {
    UIManager* pages = UIManager::Instance();
    if (pages) pages->isCanBack = true;
    // The rung becomes the running one here, after the payment, so a refused payment leaves none
    // marked as running.
    const int stageID = model_->StartGame();
    isClick = true;
    Close();
    if (MapPage* map = Map()) map->Close();
    // Close drops the model's actions but keeps model_ and curWeaponData, so both can still be
    // used here. The choice must be passed on before it is cleared below.
    model_->SetTryWeapon(curWeaponData);
    StageData* stage = StageDataSystem::GetData(stageID);
    curWeaponData = nullptr;
    if (!stage || !pages) return;
    StageDataSystem::GetInfiniteSniper(*stage);
    if (FightingDataManager* battle = FightingDataManager::Instance()) battle->StageInit(*stage);
    if (LoadingPage* loading = pages->ShowLoadingPage({})) loading->UIToGame(stage->scenesStr, stage->id);
}

void SniperActivityPop::OnBack() {
    // Back is refused while the paid start is under way, in step with isCanBack on the page
    // manager.
    if (!isClick) return;
    PlaySound(UIEffect::Cancel);
    GamePage::OnBack();
}

void SniperActivityPop::Close() {
    GamePage::Close();
    // The data hub owns the model, which lives on after the page closes; left in place, the
    // actions would go on redrawing a closed page.
    if (model_) model_->SetCallBack({}, {});
}

// Unlike Close, this leaves the model's actions set, so a hidden page still receives the time and
// refresh calls.
void SniperActivityPop::Hide() {
    GamePage::Hide();
}

}  // namespace mortwake
