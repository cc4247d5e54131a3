/*
 * Shows one loadout gun against the chosen stage and turns a tap on the slot into a trip to the
 * weapon page. Init stores the stage and the gun and redraws picture, power, tier and tier warning
 * through Refresh. The change and upgrade hints are separate: ShowState works them out from the
 * same two pointers, so it has to run after Init, and Refresh leaves them as they are. The Check
 * methods hold the tier and power rules that the warning, the hints and GotoWeapon share.
 */
#include "menu/map/stage_info_gun_child.h"

#include <string>

#include "app/game_audio_manager.h"
#include "app/global_message.h"
#include "app/image_manager.h"
#include "app/language_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/weapon/weapon_list_panel.h"
#include "armoury/weapon/weapon_page.h"
#include "armoury/weapon/weapon_up_page.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/map/map_page.h"
#include "menu/map/stage_child.h"
#include "menu/map/stage_info.h"

namespace mortwake {

DESCRIBE(StageInfoGunChild, Component,
         FIELDS(defalutGunSpr, gunImg, Tlevel, FightNum, limitedGunType, limitedGunTypeTxt, changeGunTip,
                changeGunTipTxt, limiteChapterTxt),
         METHODS(GotoWeapon));

namespace {

/// The stage whose gun slots lead nowhere: the tutorial's first steps happen on it.
constexpr int kTutorialLevel = 1302;

// Passes a null on from each step, so a caller tests just the final list before using it.
WeaponListPanel* ListOf(WeaponPage* page) {
    WeaponUpPage* up = page ? page->upPage.TryGet() : nullptr;
    return up ? up->weaponListPanel.TryGet() : nullptr;
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* target = object.TryGet()) target->SetActive(shown);
}

// Switches the object that carries the label, so anything else on that object or under it goes
// with the text.
void SetShown(const Ref<Label>& label, bool shown) {
    if (Label* text = label.TryGet()) text->Owner().SetActive(shown);
}

}  // namespace

// A disabled slot gets no Translate message, so its composed texts keep the old language until the
// next Init or Refresh.
void StageInfoGunChild::OnEnable() {
    if (GlobalMessage* bus = Bus()) bus->RegisterMessageHandler(*this);
}

void StageInfoGunChild::OnDisable() {
    if (GlobalMessage* bus = Bus()) bus->RemoveMessageHandler(*this);
}

// The power line joins a translated word to a number in a plain label, so a language change has to
// build it again.
void StageInfoGunChild::HandleMessage(GameMessageType type) {
    if (type == GameMessageType::Translate) Refresh();
}

void StageInfoGunChild::Init(StageData* stage, WeaponBaseData* gundata) {
    curStageData = stage;
    gunData = gundata;
    Refresh();
}

// For example, a gun whose lowest tier is 4 fits a stage of tier 3, since 3 >= 4 - 1, but not one
// of tier 2. An empty slot fits no tier.
bool StageInfoGunChild::CheckTleveIsComplete(int checkT) const {
    if (!gunData) return false;
    return gunData->weaponType == WeaponType::Sniper || checkT >= gunData->chapterLimitedMin - 1;
}

// An empty slot counts as too weak, whatever power is asked, because the null test comes before
// the sniper exemption.
bool StageInfoGunChild::CheckFightIsFull(int checknum) const {
    if (!gunData) return false;
    return gunData->weaponType == WeaponType::Sniper || gunData->GetFightPower(false, false) >= checknum;
}

bool StageInfoGunChild::CheckIsGunType(WeaponType type) const {
    return gunData && gunData->weaponType == type;
}

void StageInfoGunChild::ShowTierWarning(bool shown) {
    if (UIText* warning = limiteChapterTxt.TryGet()) {
        if (SceneObject* parent = warning->Owner().Parent()) parent->SetActive(shown);
    }
}

// An empty slot returns early with its labels hidden, so the filled path has to switch them on
// again before writing to them.
void StageInfoGunChild::Refresh() {
    UiImage* image = gunImg.TryGet();
    if (!gunData) {
        ShowTierWarning(false);
        if (image) image->sprite = defalutGunSpr;
        SetShown(Tlevel, false);
        SetShown(FightNum, false);
        return;
    }
    if (image) {
        if (ImageManager* images = ImageManager::Instance()) image->sprite = images->GetSprite(gunData->img);
        image->SetDirty();
    }
    SetShown(Tlevel, true);
    SetShown(FightNum, true);
    if (Label* power = FightNum.TryGet())
        power->text =
            LanguageManager::Translate("Fight_Power") + ":" + std::to_string(gunData->GetFightPower(false, false));
    if (Label* tier = Tlevel.TryGet()) {
        // Tiers 3 to 5 read "T3-T5"; a gun with equal limits reads just "T3".
        tier->text = "T" + std::to_string(gunData->chapterLimitedMin);
        if (gunData->chapterLimitedMax != gunData->chapterLimitedMin)
            tier->text += "-T" + std::to_string(gunData->chapterLimitedMax);
    }
    if (UIText* warning = limiteChapterTxt.TryGet()) warning->SetText("GUN_TLevel_TOOHIGHT");
    // The warning concerns story stages not yet cleared. With a lowest tier of 4 and a stage of
    // tier 2, 2 >= 3 fails and the warning shows.
    const bool aboveTier = curStageData && curStageData->IsStory() &&
                           curStageData->saveData.clearState == StageState::Unclear &&
                           !CheckTleveIsComplete(curStageData->Tlevel);
    ShowTierWarning(aboveTier);
}

void StageInfoGunChild::ResetState() {
    SetShown(limitedGunType, false);
    SetShown(changeGunTip, false);
}

void StageInfoGunChild::ShowChangeTip(const char* key) {
    SetShown(changeGunTip, true);
    if (UIText* tip = changeGunTipTxt.TryGet()) tip->SetText(key);
}

// Starts by hiding both hints, so each early return leaves a clean slot. A stage that forces its
// own weapon gets no hint, as the loadout gun does not matter there. On story stages the tier is
// tested before the power, and a cleared stage skips the tier test but still has to meet the
// power.
void StageInfoGunChild::ShowState() {
    ResetState();
    if (!gunData || !curStageData || !StageInfo::ForcedWeapon(*curStageData).empty()) return;
    const StageData& stage = *curStageData;
    if (stage.IsStory()) {
        const bool cleared = stage.saveData.clearState == StageState::Clear;
        if (!cleared && !CheckTleveIsComplete(stage.Tlevel)) {
            ShowChangeTip("Change_Gun");
            return;
        }
        if (CheckFightIsFull(stage.needFightPower)) return;
        // Upgrading is suggested while the gun's highest tier reaches the stage's: on a tier 5
        // stage a weak T2-T3 gun gets "Change_Gun", a weak T4-T6 one "GUN_NEED_UPGRADE".
        ShowChangeTip(gunData->chapterLimitedMax < stage.Tlevel ? "Change_Gun" : "GUN_NEED_UPGRADE");
        return;
    }
    if (stage.stagePlayType != StagePlayType::LimitedGun) return;
    if (!CheckIsGunType(stage.limiteGunType)) {
        SetShown(limitedGunType, true);
        if (UIText* limit = limitedGunTypeTxt.TryGet())
            limit->SetText(std::string("Limlited_Guntype") + std::string(text::EnumName(stage.limiteGunType)));
        ShowChangeTip("Change_Gun");
        return;
    }
    if (CheckFightIsFull(stage.needFightPower)) return;
    ShowChangeTip(gunData->GetFightPower(true, false) < stage.needFightPower ? "Change_Gun" : "GUN_NEED_UPGRADE");
}

void StageInfoGunChild::GotoWeapon() {
    if (!curStageData) return;
    if (curStageData->levelID == kTutorialLevel || !StageInfo::ForcedWeapon(*curStageData).empty()) return;
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(UIEffect::Click);
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    MapPage* map = pages->GetPage<MapPage>();
    if (map) {
        // Remembers the stage selected on the map before the map is hidden.
        if (StageChild* current = map->curStageChild.TryGet(); current && current->stageData)
            StageDataSystem::historyID = current->stageData->id;
        map->Hide();
    }
    const StageData& stage = *curStageData;
    if (gunData && stage.IsStory()) {
        // An unfit gun on a story stage is handed to the stage panel, which takes over from here.
        // Without a map page or panel the tap falls through to the weapon page with this gun
        // chosen.
        if (!CheckFightIsFull(stage.needFightPower) || !CheckTleveIsComplete(stage.Tlevel)) {
            if (StageInfo* panel = map ? map->stageInfo.TryGet() : nullptr) {
                panel->ClickToWarnGunPage();
                return;
            }
        }
        if (WeaponListPanel* list = ListOf(pages->ShowPage<WeaponPage>())) list->ChoiceGun(gunData->itemID);
        return;
    }
    WeaponPage* page = pages->ShowPage<WeaponPage>();
    const bool limited = stage.stagePlayType == StagePlayType::LimitedGun;
    // The list is narrowed to the required type when the gun has the wrong type or too little
    // power. Snipers skip the power test, as in CheckFightIsFull, and an empty slot opens the page
    // without narrowing.
    if (gunData && limited &&
        (gunData->weaponType != stage.limiteGunType ||
         (gunData->weaponType != WeaponType::Sniper && gunData->GetFightPower(false, false) < stage.needFightPower)))
        if (WeaponListPanel* list = ListOf(page)) list->SiftGun(stage.limiteGunType);
}

}  // namespace mortwake
