/*
 * Fills the map's stage panel from one stage row and decides whether its fight may start. `Init`
 * and `Refresh` draw targets, rewards and weapon slots; the slot checks then end in `SetBtnState`,
 * which enables or refuses the start button and may lead to a weapon proposal. `BeginGameBtn` goes
 * by that button's state, pays the energy and fades to black, and `EnterStage` hands the stage to
 * battle and loading. The target list slides on its own buttons, apart from this path. The drawing
 * steps dereference `stageData` unchecked, so they rely on the null test in `Refresh`.
 */
#include "menu/map/stage_info.h"

#include <map>
#include <optional>

#include "app/common_item.h"
#include "app/game_audio_manager.h"
#include "app/global_message.h"
#include "app/image_manager.h"
#include "app/language_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/weapon/advice_gun_tip.h"
#include "armoury/weapon/weapon_list_panel.h"
#include "armoury/weapon/weapon_page.h"
#include "armoury/weapon/weapon_up_page.h"
#include "data/items/energy_system.h"
#include "data/player/player_data_system.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "data/stages/stage_target_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "engine/core/describe.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "engine/render/particle_system.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/map/map_page.h"
#include "menu/map/stage_info_gun_child.h"
#include "menu/map/stage_info_target_child.h"
#include "stage/fighting_data_manager.h"
#include "stage/level_info_asset.h"
#include "stage/loading_page.h"
#include "stage/scene_prefabs.h"

namespace mortwake {

DESCRIBE_ENUM(StageInfo::StageBtnState, ChapterLock, TLevelMax, FightLimited, GunTypeLimited, CanFight);
DESCRIBE(StageInfo, Component,
         FIELDS(stageNameTxt, nameTxt, rewardTitleTxt, weaponTitleTxt, stageImg, targets, stageImgEffect, rewardPre,
                rewardsTran, firstGunChild, secondGunChild, beginBtn, startGameTxt, reduceEnergyTxt, beginShow,
                limtedTxt, leftArrow, rightArrow, targetArrowTxt, targetBtnObj, targetListTran, hideTran, showTargetBtn,
                hideTargetBtn, activityBtn, adviceGunTip),
         METHODS(BeginGameBtn, ClickToWarnGunPage, ShowTargetList, HideTargeList, CloseTargeList, AciveTargetList,
                 OpenActivity, LRArrowShow));

namespace {

/// The weapon special stages show in their only slot.
constexpr const char* kSpecialStageGun = "Gun_M60";
/// From this furthest stage on the panel offers the activities.
constexpr int kActivityStage = 12;
/// Seconds the target list takes to slide in or out.
constexpr float kSlideSeconds = 0.5f;
/// Fewer reward cells than this fit the row, so it needs no arrows.
constexpr int kArrowCells = 4;

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* target = object.TryGet()) target->SetActive(shown);
}

template <typename T>
void SetShown(const Ref<T>& component, bool shown) {
    if (T* target = component.TryGet()) target->Owner().SetActive(shown);
}

// Stage lists run in parallel but may differ in length. With counts {5}, index 0 gives 5 and index
// 1 gives the fallback.
template <typename T>
T At(const std::vector<T>& list, size_t index, T fallback) {
    return index < list.size() ? list.at(index) : fallback;
}

// Gives null for an empty slot as well as for an item that is not a weapon.
WeaponBaseData* AsWeapon(ItemBaseData* item) {
    return dynamic_cast<WeaponBaseData*>(item);
}

}  // namespace

// Returns an empty string when the level forces no gun. Locating, reading and parsing each yield
// nothing on failure and the next step passes that on, so an unreadable level also ends as empty.
std::string StageInfo::ForcedWeapon(const StageData& stage) {
    // Level records are large and never change while the game runs: each is read once for its forced gun.
    static std::map<int, std::string> forced;
    if (auto known = forced.find(stage.levelID); known != forced.end()) return known->second;
    const std::string path = ScenePrefabs::LEVEL_INFO_PATH + std::to_string(stage.levelID);
    auto file = Resources::Locate(path, {ScenePrefabs::kLevelExtension});
    std::optional<std::string> bytes = file ? Files::Read(*file) : std::nullopt;
    std::optional<Json> json = bytes ? Json::Parse(*bytes) : std::nullopt;
    std::string weapon;
    if (json) {
        LevelInfoAsset level;
        ReadContext context(file->string());
        CodecOf<LevelInfoAsset>::Read(*json, level, context);
        weapon = level.playerSpawnPoint.forceWeapon1;
    }
    // Empty results are stored as well, so a level is looked up only once, whether it was found or
    // not.
    return forced.emplace(stage.levelID, weapon).first->second;
}

void StageInfo::OnWake() {
    if (SceneObject* list = targetListTran.TryGet()) list->SetLocalPosition(Vec3(0));
    SetTargetButtons(false, true);
    SetShown(targetBtnObj, true);
    SetShown(leftArrow, false);
    SetShown(rightArrow, false);
    CloseAdvice();
    if (UIText* title = rewardTitleTxt.TryGet()) title->SetText("Reward_List");
    if (UIText* title = weaponTitleTxt.TryGet()) title->SetText("Weapon");
    if (UIText* title = targetArrowTxt.TryGet()) title->SetText("STAGEINFO_TARGET");
}

void StageInfo::OnEnable() {
    if (GlobalMessage* bus = Bus()) bus->RegisterMessageHandler(*this);
}

void StageInfo::OnDisable() {
    if (GlobalMessage* bus = Bus()) bus->RemoveMessageHandler(*this);
}

void StageInfo::HandleMessage(GameMessageType type) {
    // Refusal texts are joined from translated pieces and stored as plain strings, so a language
    // change has to build them again.
    if (type == GameMessageType::Translate) Refresh();
}

void StageInfo::Init(StageData* data) {
    stageData = data;
    if (ParticleSystem* effect = stageImgEffect.TryGet()) effect->Play();
    AciveTargetList();
    Refresh();
}

void StageInfo::Refresh() {
    // A language message can arrive before the first `Init`, when there is no row to draw.
    if (!stageData) return;
    // A slot picked for the previous stage must not carry over, since only some outcomes of
    // `InfoNormalSet` pick a new one.
    choiceGunChild.Reset();
    for (const Ref<UIText>* label : {&stageNameTxt, &nameTxt})
        if (UIText* text = label->TryGet()) text->SetText(stageData->name);
    if (UiImage* picture = stageImg.TryGet()) {
        if (ImageManager* images = ImageManager::Instance()) picture->sprite = images->GetSprite(stageData->stageImg);
        picture->SetDirty();
    }
    ShowTargets();
    ShowRewards();
    ShowGuns();
    SetShown(activityBtn, PlayerDataSystem::Player().passStageID >= kActivityStage);
}

void StageInfo::ShowTargets() {
    const StageData& stage = *stageData;
    for (size_t i = 0; i < targets.size(); ++i) {
        StageInfoTargetChild* line = targets.at(i).TryGet();
        if (!line) continue;
        // Target, reward and saved result belong together by index; a list that is too short reads
        // as 0, so its target counts as not met.
        const StageTargetData* target = StageTargetSystem::GetTargetData(At(stage.targetID, i, 0));
        line->Init(target, At(stage.targetRewardNum, i, 0), At(stage.saveData.targetIDIsPass, i, 0) == 1);
    }
}

// Cells are kept and reused rather than destroyed. After a stage with five rewards, one with two
// fills the first two cells and leaves three hidden.
void StageInfo::ShowRewards() {
    for (const auto& cell : rewards) SetShown(cell, false);
    const StageData& stage = *stageData;
    const bool cleared = stage.saveData.clearState == StageState::Clear;
    // A cleared stage lists its repeat rewards, from a separate pair of lists; ids and counts must
    // come from the same pair.
    const std::vector<int>& ids = cleared ? stage.repeatRewardType : stage.showRewardID;
    const std::vector<int>& counts = cleared ? stage.repeatRewardNum : stage.showRewardCount;
    CommonItem* prefab = rewardPre.TryGet();
    SceneObject* parent = rewardsTran.TryGet();
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i >= rewards.size()) {
            if (!prefab || !parent) return;
            SceneObject* copy = Instantiate(prefab->Owner(), parent);
            if (!copy) return;
            copy->SetLocalPosition(Vec3(0));
            copy->SetLocalScale(Vec3(1));
            // Stored even if the copy has no `CommonItem`, which keeps cell `i` at index `i`; the
            // test below skips such a gap.
            rewards.emplace_back(copy->GetComponent<CommonItem>());
        }
        CommonItem* cell = rewards.at(i).TryGet();
        if (!cell) continue;
        cell->Init(ids.at(i), At(counts, i, 0), 0, true);
        cell->Owner().SetActive(true);
    }
}

void StageInfo::ShowGuns() {
    const PlayerData& player = PlayerDataSystem::Player();
    StageInfoGunChild* first = firstGunChild.TryGet();
    StageInfoGunChild* second = secondGunChild.TryGet();
    // Both slots get the player's own guns first; a forced or special-stage gun then replaces the
    // first.
    if (first) first->Init(stageData, AsWeapon(player.GetFirstGun()));
    if (second) second->Init(stageData, AsWeapon(player.GetSecondGun()));
    if (stageData->IsStory()) {
        InfoNormalSet();
        // Follows `InfoNormalSet`, which shows both slots and would otherwise bring the second one
        // back.
        const std::string forced = ForcedWeapon(*stageData);
        if (!forced.empty()) {
            if (first) first->Init(stageData, WeaponDataSystem::GetData(forced));
            SetShown(secondGunChild, false);
        }
        return;
    }
    // Has to come before `InfoSpSet`, which judges the gun in this slot.
    if (first) first->Init(stageData, WeaponDataSystem::GetData(std::string_view(kSpecialStageGun)));
    InfoSpSet();
}

// Decides the start button of a story stage. A stage not yet cleared needs one slot that passes
// both the tier and the power check. If the first passes only the tier check and the second only
// the power check, the result is `FightLimited`; on a cleared stage the same pair gives
// `CanFight`, because the tier no longer counts.
void StageInfo::InfoNormalSet() {
    SetShown(firstGunChild, true);
    SetShown(secondGunChild, true);
    StageInfoGunChild* first = firstGunChild.TryGet();
    StageInfoGunChild* second = secondGunChild.TryGet();
    if (first) first->ResetState();
    if (second) second->ResetState();
    if (!ForcedWeapon(*stageData).empty()) {
        SetBtnState(StageBtnState::CanFight);
        return;
    }
    const int need = stageData->needFightPower;
    const int tier = stageData->Tlevel;
    auto fits = [tier](StageInfoGunChild* slot) { return slot && slot->CheckTleveIsComplete(tier); };
    auto strong = [need](StageInfoGunChild* slot) { return slot && slot->CheckFightIsFull(need); };
    auto improve = [this] {
        SetChoiceGunChild();
        if (StageInfoGunChild* chosen = choiceGunChild.TryGet()) chosen->ShowState();
        SetBtnState(StageBtnState::FightLimited);
    };
    if (stageData->saveData.clearState != StageState::Clear) {
        if (!fits(first) && !fits(second)) {
            choiceGunChild = firstGunChild;
            if (first) first->ShowState();
            SetBtnState(StageBtnState::ChapterLock);
            return;
        }
        if ((fits(first) && strong(first)) || (fits(second) && strong(second)))
            SetBtnState(StageBtnState::CanFight);
        else
            improve();
        return;
    }
    if (strong(first) || strong(second))
        SetBtnState(StageBtnState::CanFight);
    else
        improve();
}

// Only the set-weapon kind has conditions; other special stages go straight to `CanFight`.
void StageInfo::InfoSpSet() {
    SetShown(firstGunChild, true);
    SetShown(secondGunChild, false);
    StageInfoGunChild* first = firstGunChild.TryGet();
    if (first) first->ResetState();
    if (stageData->stagePlayType == StagePlayType::LimitedGun) {
        // The type is judged before the power, so a gun that fails both is reported as the wrong
        // type. This test also rules out a null gun for the power check below.
        if (!first || !first->gunData || first->gunData->weaponType != stageData->limiteGunType) {
            if (first) first->ShowState();
            SetBtnState(StageBtnState::GunTypeLimited);
            return;
        }
        if (first->gunData->GetFightPower(false, false) < stageData->needFightPower) {
            first->ShowState();
            SetBtnState(StageBtnState::FightLimited);
            return;
        }
    }
    SetBtnState(StageBtnState::CanFight);
}

// Ranks the slots by `chapterLimitedMax` first and power second, as long as power stays below
// 100000. Limit 3 with power 900 scores 300900 and beats limit 2 with power 5000 at 205000. An
// empty slot or a gun that fails the tier check scores -1, and a tie, including two such slots,
// goes to the first.
void StageInfo::SetChoiceGunChild() {
    auto score = [this](const Ref<StageInfoGunChild>& slot) -> long long {
        StageInfoGunChild* gun = slot.TryGet();
        if (!gun || !gun->gunData || !gun->CheckTleveIsComplete(stageData->Tlevel)) return -1;
        constexpr long long kTierWeight = 100000;
        return gun->gunData->GetFightPower(false, false) + kTierWeight * gun->gunData->chapterLimitedMax;
    };
    choiceGunChild = score(firstGunChild) < score(secondGunChild) ? secondGunChild : firstGunChild;
}

// Sets up the start button for one outcome. It first hides both the start display and the refusal
// text, and the matching case then turns on what it needs, so neither stays on from the previous
// stage.
void StageInfo::SetBtnState(StageBtnState state) {
    btnState_ = state;
    const StageData& stage = *stageData;
    if (Label* cost = reduceEnergyTxt.TryGet()) cost->text = std::to_string(stage.consumeEnergy);
    SetShown(limtedTxt, false);
    SetShown(beginShow, false);
    Button* start = beginBtn.TryGet();
    // A locked story stage overrides the state passed in, even `CanFight`. It returns before the
    // weapon advice is worked out, so it closes the tip itself.
    if (stage.IsStory() && stage.saveData.clearState == StageState::Lock) {
        SetShown(beginShow, true);
        if (start) start->SetInteractable(false);
        if (UIText* label = startGameTxt.TryGet()) label->SetText("NeedPassPreStage");
        CloseAdvice();
        return;
    }
    // The reason takes the place of the energy cost: this hides the cost, and `CanFight` shows it
    // again.
    auto refuse = [&](const std::string& reason) {
        if (start) start->SetInteractable(false);
        SetShown(limtedTxt, true);
        if (Label* why = limtedTxt.TryGet()) why->text = reason;
        SetShown(reduceEnergyTxt, false);
    };
    switch (state) {
        case StageBtnState::ChapterLock:
            refuse(LanguageManager::Translate("TLevelLimited") + "<color=red>" + std::to_string(stage.Tlevel) +
                   "</color>");
            break;
        case StageBtnState::FightLimited:
            refuse(LanguageManager::Translate("NEED_FIGHTPOWER") + ":" + std::to_string(stage.needFightPower));
            break;
        case StageBtnState::GunTypeLimited:
            refuse(LanguageManager::Translate(std::string("Limlited_Guntype") +
                                              std::string(text::EnumName(stage.limiteGunType))));
            break;
        case StageBtnState::CanFight:
            if (UIText* label = startGameTxt.TryGet()) label->SetText("Start_Game");
            SetShown(beginShow, true);
            if (start) start->SetInteractable(true);
            SetShown(reduceEnergyTxt, true);
            break;
        case StageBtnState::TLevelMax: break;
    }
    CheckNormalTarget(state);
}

// Proposes a weapon on special stages. A wrong-type refusal asks for the stage's type at once; in
// other states the first target with a weapon limit sets the type, and there is no proposal if
// either slot already holds that type. Closing the tip comes first, so an early return leaves no
// proposal from the stage before.
void StageInfo::CheckNormalTarget(StageBtnState state) {
    CloseAdvice();
    if (!stageData || stageData->IsStory()) return;
    WeaponType wanted = WeaponType::None;
    if (state == StageBtnState::GunTypeLimited && stageData->stagePlayType == StagePlayType::LimitedGun) {
        wanted = stageData->limiteGunType;
    } else {
        for (int id : stageData->targetID) {
            const StageTargetData* target = StageTargetSystem::GetTargetData(id);
            if (target && target->limitedWeapon != WeaponType::None) {
                wanted = target->limitedWeapon;
                break;
            }
        }
        if (wanted == WeaponType::None) return;
        for (const auto* slot : {&firstGunChild, &secondGunChild})
            if (StageInfoGunChild* gun = slot->TryGet(); gun && gun->CheckIsGunType(wanted)) return;
    }
    WeaponBaseData* proposal = WeaponDataSystem::GetConditionWeapon(wanted, stageData->needFightPower, -1);
    if (!proposal) return;
    if (AdviceGunTip* tip = adviceGunTip.TryGet()) tip->Init(proposal);
}

void StageInfo::CloseAdvice() {
    if (AdviceGunTip* tip = adviceGunTip.TryGet()) tip->Close();
}

// The checks run before the payment, and the stage's saved state is touched only after it, so a
// refused or repeated tap changes neither.
void StageInfo::BeginGameBtn() {
    UIManager* pages = UIManager::Instance();
    if (!stageData || !pages || !pages->isClickBtn || starting_) return;
    // A refused stage never starts, whoever asks.
    if (Button* start = beginBtn.TryGet(); start && !start->Interactable()) return;
    GameAudioManager* audio = GameAudioManager::Instance();
    // Tests and pays in one call; a false result leads to the energy pop-up, with `starting_`
    // still off so that the player can try again.
    if (!EnergySystem::UseEnergyPoint(stageData->consumeEnergy)) {
        if (audio) audio->PlaySound(UIEffect::Cancel);
        pages->ShowTip("NoEnergy");
        if (pages->HasPage("EnergyPop")) pages->ShowPage("EnergyPop", false);
        return;
    }
    if (audio) audio->PlaySound(UIEffect::StartGame);
    // Paid: from here until the screen is black, Back and a second start would lose the payment or charge twice.
    starting_ = true;
    pages->isCanBack = false;
    // `EnterStage` is handed over as the callback, so closing the map and loading happen there
    // rather than in this method.
    pages->ShowBlackPanel(true, "", {this, &StageInfo::EnterStage}, 0);
    if (stageData->IsStory()) {
        StageDataSystem::historyID = stageData->id;
        if (stageData->id == StageDataSystem::rewardStageID) {
            stageData->saveData.clearState = StageState::Lock;
            stageData->Save();
        }
    }
}

void StageInfo::EnterStage() {
    // Cleared before anything can return; left on, it would make `BeginGameBtn` ignore later taps.
    starting_ = false;
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    pages->isCanBack = true;
    StageData* stage = stageData;
    if (MapPage* map = pages->GetPage<MapPage>()) map->Close();
    if (!stage) return;
    if (FightingDataManager* battle = FightingDataManager::Instance()) battle->StageInit(*stage);
    if (LoadingPage* loading = pages->ShowLoadingPage({})) loading->UIToGame(stage->scenesStr, stage->id);
}

// Opens the weapon pages to suit the stage. A special stage with a set type filters the list to
// that type. On a story stage a strong enough gun leads to the plain page; otherwise the warning
// page opens and the gun of the better slot is selected in the list.
void StageInfo::ClickToWarnGunPage() {
    UIManager* pages = UIManager::Instance();
    if (!stageData || !pages) return;
    if (!stageData->IsStory()) {
        WeaponPage* page = pages->ShowPage<WeaponPage>();
        if (stageData->stagePlayType == StagePlayType::LimitedGun && page)
            if (WeaponUpPage* up = page->upPage.TryGet())
                if (WeaponListPanel* list = up->weaponListPanel.TryGet()) list->SiftGun(stageData->limiteGunType);
        return;
    }
    SetChoiceGunChild();
    StageInfoGunChild* chosen = choiceGunChild.TryGet();
    WeaponBaseData* gun = chosen ? chosen->gunData : nullptr;
    if (chosen && chosen->CheckFightIsFull(stageData->needFightPower)) {
        pages->ShowPage<WeaponPage>();
        return;
    }
    pages->ShowWarnGunPage(stageData->needFightPower);
    WeaponPage* page = pages->GetPage<WeaponPage>();
    WeaponUpPage* up = page ? page->upPage.TryGet() : nullptr;
    // `gun` is set only when `chosen` is, so `chosen` can be used below without another test.
    if (!up || !gun) return;
    if (WeaponListPanel* list = up->weaponListPanel.TryGet()) list->ChoiceGun(gun->itemID);
    // A gun of this stage's own tier that parts can still raise goes straight to its parts.
    if (chosen->CheckTleveIsComplete(stageData->Tlevel) && !gun->CheckPartsIsAllMax() &&
        gun->chapterLimitedMin == stageData->Tlevel)
        up->SetPageType(WeaponPageType::GunInfo);
}

void StageInfo::SetTargetButtons(bool canShow, bool canHide) {
    if (Button* show = showTargetBtn.TryGet()) show->SetInteractable(canShow);
    if (Button* hide = hideTargetBtn.TryGet()) hide->SetInteractable(canHide);
}

// Puts the list in its shown place at once, without a slide. A slide still running is stopped
// first, or it would go on moving the list. Only the height is reset; x and z stay.
void StageInfo::AciveTargetList() {
    SceneObject* list = targetListTran.TryGet();
    if (list) Tween::KillTweensOf(*list);
    SetTargetButtons(false, true);
    SetShown(targetBtnObj, false);
    if (!list) return;
    list->SetActive(true);
    Vec3 place = list->LocalPosition();
    list->SetLocalPosition(Vec3(place.x, 0, place.z));
}

void StageInfo::ShowTargetList() {
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(UIEffect::Click);
    SceneObject* list = targetListTran.TryGet();
    if (list) Tween::KillTweensOf(*list);
    SetTargetButtons(false, true);
    SetShown(targetBtnObj, false);
    if (list) Tween::LocalMoveY(Ref<SceneObject>(list), 0, kSlideSeconds);
}

void StageInfo::HideTargeList() {
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(UIEffect::Cancel);
    SceneObject* list = targetListTran.TryGet();
    if (list) Tween::KillTweensOf(*list);
    SetTargetButtons(true, false);
    SetShown(targetBtnObj, false);
    SceneObject* away = hideTran.TryGet();
    if (!list || !away) return;
    Tween::LocalMoveY(Ref<SceneObject>(list), away->LocalPosition().y, kSlideSeconds)
        .OnComplete({this, [this] { SetShown(targetBtnObj, true); }});
}

void StageInfo::CloseTargeList() {
    SceneObject* list = targetListTran.TryGet();
    if (list) Tween::KillTweensOf(*list);
    SetTargetButtons(false, false);
    SetShown(targetBtnObj, false);
    // Switched off rather than moved, so `AciveTargetList` has to bring it back; `ShowTargetList`
    // only moves it.
    if (list) list->SetActive(false);
}

void StageInfo::OpenActivity() {
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(UIEffect::Click);
    UIManager* pages = UIManager::Instance();
    if (pages && pages->HasPage("ActivityPop")) pages->ShowPage("ActivityPop", false);
}

// Hidden cells stay in `rewards` for reuse, so its size would count too many.
int StageInfo::VisibleRewards() const {
    int shown = 0;
    for (const auto& cell : rewards)
        if (CommonItem* item = cell.TryGet(); item && item->Owner().ActiveSelf()) ++shown;
    return shown;
}

// Both arrows go off first, so a short row ends with none. With five rewards a step is 0.2: the
// left arrow shows beyond 0.2 and the right one below 0.8, so at position 0 only the right one is
// on.
void StageInfo::LRArrowShow(Vec2 values) {
    SetShown(leftArrow, false);
    SetShown(rightArrow, false);
    // The empty test also keeps a zero size out of the division below.
    if (!stageData || VisibleRewards() < kArrowCells || stageData->showRewardID.empty()) return;
    // The position runs over 0..1 along the row, so one cell is a step of 1 / cells.
    constexpr float kWhole = 1;
    const float step = kWhole / static_cast<float>(stageData->showRewardID.size());
    SetShown(leftArrow, values.x > step);
    SetShown(rightArrow, values.x < kWhole - step);
}

}  // namespace mortwake
