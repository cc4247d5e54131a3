/*
 * Runs the tutorial as a chain of numbered steps whose position is kept in the preferences. OnWake
 * restores the step, and CheckTeach tests its record against a page name and announces it through
 * `doTeach` when it is due. The SetThisToTeachMask overloads put up the veil, with or without a
 * framed control, and OnAfterFrame keeps the frame and arrow on that control. SetTeachMaskDisable
 * takes the veil down and moves the chain on. SetTeachStep keeps `curStep` and `curTeachCondition`
 * in agreement, so change the step through it.
 */
#include "battle_ui/guide_manager.h"

#include <algorithm>
#include <limits>

#include "app/global_message.h"
#include "app/language_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "battle/game_scene.h"
#include "battle_ui/fighting_page.h"
#include "battle_ui/hole.h"
#include "battle_ui/teach_object.h"
#include "data/data_manager.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "enemies/base_enemy.h"
#include "engine/core/describe.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_image.h"
#include "menu/store/recommend_gift_pop.h"
#include "stage/fighting_data_manager.h"

namespace mortwake {

DESCRIBE_ENUM(TeachStep, NONE, FirstFight_1, FirstFight_2, WeaponTeach_1, WeaponTeach_2, WeaponTeach_3, WeaponTeach_4,
              WeaponTeach_5, WeaponTeach_6, WeaponTeach_7, UpgradeWeapon_1, UpgradeWeapon_2, UpgradeWeapon_3,
              UpgradeWeapon_4, UpgradeWeapon_5, UpgradeWeapon_6, RandomTeach_1, OpenDailyAward, OpenBox_1, OpenBox_2,
              OpenBox_3, OpenEquip_1, OpenEquip_2, OpenEquip_3, Galtiling, Teach_End);
DESCRIBE_ENUM(TeachCondition, MaxLevel, IsSuccess, GoldBOXNum, HasSecondNum, GetPropNum, UsePropNum, TeachSkill);
DESCRIBE_ENUM(TeachCompare, Equals, Greater, Less);
DESCRIBE_ENUM(RecieveTeach, PageRefresh, GlobalMessage, CheckOnEnable);
DESCRIBE_ENUM(DIR, UP, LEFT, DOWN, RIGHT);
DESCRIBE(TeachConditionInfo, void,
         FIELDS(relativeStep, relativePageName, needJump2TeachStep, jump2Step, _condition, _compare, targetValue));
DESCRIBE(RelativeTeachStep, void,
         FIELDS(relativeStep, needChangeRecorder, recorderStep, recieveType, arrowDir, Optional, isSendTeachMes));
DESCRIBE(GuideManager, Component,
         FIELDS(maskRect, maskBG, maskImage, anchor, arrowAnchor, hole, arrowTeachTxt, allConditions,
                testStartTeachStep));

namespace {

constexpr float kQuarterTurn = 90;

int PreferenceInt(const char* key) {
    const Preferences* store = Preferences::Current();
    return store ? store->GetInt(key, 0) : 0;
}

// Null unless the page exists and is active in the hierarchy, which makes PauseBattle do nothing
// outside a battle.
FightingPage* ShownFightingPage() {
    UIManager* pages = UIManager::Instance();
    auto* page = pages ? dynamic_cast<FightingPage*>(pages->GetPage("FightingPage", false)) : nullptr;
    return page && page->Owner().ActiveInHierarchy() ? page : nullptr;
}

void SetShown(const Ref<Placement>& part, bool shown) {
    if (Placement* placement = part.TryGet()) placement->Owner().SetActive(shown);
}

/// Pins a rectangle at `centre` of its parent's middle with `size`, so layout puts it there.
void PinAt(Placement& placement, Vec2 centre, Vec2 size) {
    placement.anchorMin = placement.anchorMax = placement.pivot = Vec2(0.5f);
    placement.offset = centre;
    placement.size = size;
}

}  // namespace

// ---- Conditions --------------------------------------------------------------------------------------------------

int TeachConditionInfo::GetContionValue(int index) const {
    switch (_condition.at(index)) {
        case TeachCondition::MaxLevel: return PlayerDataSystem::Player().passStageID;
        case TeachCondition::IsSuccess: {
            const FightingDataManager* battle = FightingDataManager::Instance();
            return battle && battle->gameSuccess() ? 1 : 0;
        }
        case TeachCondition::GoldBOXNum: return ConsumeDataSystem::GetCount(ConsumeType::GoldBox);
        case TeachCondition::GetPropNum: return PreferenceInt(GuideManager::kGetPropNumKey);
        case TeachCondition::UsePropNum: return PreferenceInt(GuideManager::kUsePropNumKey);
        case TeachCondition::TeachSkill: return PreferenceInt(GuideManager::kTeachSkillNumKey);
        default: return 0;  // HasSecondNum has no source of its own
    }
}

// One condition is the entry at the same index in `_condition`, `_compare` and `targetValue`, so
// the three must stay aligned. Greater and Less are strict: with a target of 3, Greater fails at 3
// and passes at 4.
bool TeachConditionInfo::ReachCondition(int index) const {
    const int value = GetContionValue(index);
    const int target = targetValue.at(index);
    switch (_compare.at(index)) {
        case TeachCompare::Equals: return value == target;
        case TeachCompare::Greater: return value > target;
        case TeachCompare::Less: return value < target;
    }
    return false;
}

// The conditions are joined by "and". A record with none passes, so its step is due as soon as its
// page is refreshed.
bool TeachConditionInfo::ReachAll() const {
    for (int i = 0; i < conditionNum(); ++i) {
        if (!ReachCondition(i)) return false;
    }
    return true;
}

// ---- Life ----------------------------------------------------------------------------------------------------------

GuideManager* GuideManager::Self() {
    return guideMgr_.TryGet();
}

void GuideManager::OnWake() {
    const Preferences* store = Preferences::Current();
    TeachStep step = testStartTeachStep;
    // A saved step wins over `testStartTeachStep`, which serves as the start while nothing has
    // been saved.
    if (store && store->Has(TEACH_STEP)) step = static_cast<TeachStep>(store->GetInt(TEACH_STEP));
    SetTeachStep(step);
    // Found, not made: the data hub's start-up is not the tutorial's to run.
    const DataManager* data = GetWorld().FindComponent<DataManager>();
    // Skipping also overwrites the saved step, so the tutorial stays finished on later starts even
    // if this flag is off by then.
    if (data && data->isNotTeach) SkipAll();
    guideMgr_ = Ref<GuideManager>(this);
    if (GlobalMessage* bus = GlobalMessage::Instance()) bus->RegisterMessageHandler(*this);
}

void GuideManager::OnDisable() {
    // The touch guard stops with its object; it must not leave the interface deaf.
    if (EventSystem* events = GetWorld().TryGet<EventSystem>()) events->SetEnabled(true);
}

void GuideManager::OnDestroy() {
    if (GlobalMessage* bus = GlobalMessage::Instance()) bus->RemoveMessageHandler(*this);
}

void GuideManager::SkipAll() {
    SaveTeachStep(TeachStep::Teach_End);
    SetTeachStep(TeachStep::Teach_End);
}

// ---- The chain -----------------------------------------------------------------------------------------------------

void GuideManager::SetTeachStep(TeachStep step) {
    curStep = step;
    // Stays null for a step without a record; otherwise the first match wins. The pointer leads
    // into `allConditions`, so after that list changes, call SetTeachStep again before the pointer
    // is used.
    curTeachCondition = nullptr;
    for (const TeachConditionInfo& record : allConditions) {
        if (record.relativeStep == step) {
            curTeachCondition = &record;
            break;
        }
    }
}

void GuideManager::SaveTeachStep(TeachStep step) {
    if (Preferences* store = Preferences::Current()) {
        store->SetInt(TEACH_STEP, static_cast<int>(step));
        store->Save();
    }
}

void GuideManager::CheckTeach(std::string_view pagename) {
    // Each jump moves to a step not yet seen on this refresh, so a cycle in the data cannot spin for ever.
    std::vector<TeachStep> seen;
    while (curStep != TeachStep::Teach_End) {
        // A step without a record has neither page nor conditions, so it is announced whichever
        // page was refreshed.
        if (!curTeachCondition) {
            doTeach.Invoke(curStep);
            return;
        }
        const TeachConditionInfo& record = *curTeachCondition;
        if (record.relativePageName != pagename) return;
        if (record.ReachAll()) {
            doTeach.Invoke(record.relativeStep);
            return;
        }
        if (!record.needJump2TeachStep) return;
        // If A jumps to B and B back to A, the list holds A and then A and B. The second jump
        // finds A and stops, leaving B as the current and saved step. A step that jumps to itself
        // stops at once.
        seen.push_back(curStep);
        if (std::find(seen.begin(), seen.end(), record.jump2Step) != seen.end()) return;
        const TeachStep next = record.jump2Step;
        SetTeachStep(next);
        SaveTeachStep(next);
    }
}

// ---- The veil ------------------------------------------------------------------------------------------------------

bool GuideManager::IsMaskShown() const {
    const Placement* frame = maskRect.TryGet();
    return frame && frame->Owner().ActiveInHierarchy();
}

void GuideManager::ShowVeil(TeachObject& teachObject) {
    // While the veil is up the backdrop is a child of the frame, which is why OnAfterFrame places
    // it relative to the frame's centre. SetTeachMaskDisable moves it back beside the frame.
    if (Placement* backdrop = maskBG.TryGet(); backdrop && maskRect) {
        backdrop->Owner().SetParent(&maskRect->Owner(), false);
    }
    SetShown(maskBG, true);
    SetShown(maskRect, true);
    SetShown(arrowAnchor, true);
    curTeachObject = Ref<TeachObject>(&teachObject);
    // A store offer left open would sit over the veil and take the touch the lesson waits for.
    if (UIManager* pages = UIManager::Instance()) {
        if (RecommendGiftPop* offer = pages->GetPage<RecommendGiftPop>(); offer && offer->IsActiveAndEnabled()) {
            offer->Hide();
        }
    }
}

void GuideManager::TurnArrow(const RelativeTeachStep* objectStep) {
    Placement* arrow = arrowAnchor.TryGet();
    if (!arrow || !objectStep) return;
    // The direction's number counts quarter turns about z: 0 leaves the arrow as it is and 3 turns
    // it by 270 degrees. The same number picks the text in `arrowTeachTxt`.
    arrow->Owner().SetLocalEulerAngles({0, 0, static_cast<float>(objectStep->arrowDir) * kQuarterTurn});
}

void GuideManager::PauseBattle() {
    FightingPage* page = ShownFightingPage();
    if (!page) return;
    page->ChangeGameState(GamePlayingState::Paused);
    if (GameScene* scene = GameScene::Self()) {
        for (const Ref<BaseEnemy>& enemy : scene->GetEnemys()) {
            // Stops the enemies in the scene's list at this moment; references that no longer
            // resolve are skipped.
            if (BaseEnemy* live = enemy.TryGet()) live->canMove = false;
        }
    }
}

bool GuideManager::RectInVeilSpace(const Placement& target, Vec2& centre, Vec2& size) const {
    const Placement* frame = maskRect.TryGet();
    const SceneObject* space = frame ? frame->Owner().Parent() : nullptr;
    if (!space) return false;
    // The limits start reversed so that the first corner replaces both. Corners reaching from (10,
    // 20) to (110, 60) give a centre of (60, 40) and a size of (100, 40). A rotated control gets
    // the upright box around it.
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (const Vec3& corner : target.WorldCorners()) {
        const Vec3 local = space->InverseTransformPoint(corner);
        low = glm::min(low, Vec2(local));
        high = glm::max(high, Vec2(local));
    }
    centre = (low + high) * 0.5f;
    size = high - low;
    return true;
}

void GuideManager::SetThisToTeachMask(Placement* targetRectTransform, UiImage* targetImage, TeachObject& teachObject,
                                      const RelativeTeachStep* objectStep, std::string_view strKey) {
    teachRectTransform = Ref<Placement>(targetRectTransform);
    Placement* imageRect = targetImage ? targetImage->Owner().GetComponent<Placement>() : nullptr;
    // The frame follows the image when it has a placement of its own, otherwise the control's
    // whole rectangle.
    teachImageRect = Ref<Placement>(imageRect ? imageRect : targetRectTransform);
    if (UiImage* frameImage = maskImage.TryGet()) frameImage->sprite = targetImage ? targetImage->sprite : nullptr;
    ShowVeil(teachObject);
    OnAfterFrame();  // in place at once, not a frame late
    // All directions are blanked first, since the previous lesson may have written its text beside
    // a differently turned arrow.
    for (const Ref<UIText>& text : arrowTeachTxt) {
        if (UIText* label = text.TryGet()) label->SetText("");
    }
    if (!teachObject.isIndependent && objectStep) {
        TurnArrow(objectStep);
        const auto index = static_cast<size_t>(objectStep->arrowDir);
        if (index < arrowTeachTxt.size()) {
            if (UIText* label = arrowTeachTxt.at(index).TryGet()) label->SetText(strKey);
        }
    }
    PauseBattle();
}

// A veil without a framed control. Clearing both references keeps OnAfterFrame from moving
// anything, and the zero size closes the frame. Unlike the other overload, this one does not pause
// the battle.
void GuideManager::SetThisToTeachMask(TeachObject& teachObject, const RelativeTeachStep* objectStep) {
    teachRectTransform.Reset();
    teachImageRect.Reset();
    if (Placement* frame = maskRect.TryGet()) frame->size = Vec2(0);
    ShowVeil(teachObject);
    TurnArrow(objectStep);
}

void GuideManager::OnAfterFrame() {
    Placement* target = teachImageRect.TryGet();
    Placement* frame = maskRect.TryGet();
    if (!teachRectTransform || !target || !frame) return;
    Vec2 centre, size;
    if (!RectInVeilSpace(*target, centre, size)) return;
    PinAt(*frame, centre, size);
    // The backdrop stays where the anchor is while the frame follows the control.
    if (Placement* backdrop = maskBG.TryGet()) {
        const Placement* still = anchor.TryGet();
        // Subtracting the centre cancels the frame's own move: with the anchor at (0, 0) and the
        // frame at (60, 40), the backdrop sits at (-60, -40) inside it and so stays put on screen.
        PinAt(*backdrop, (still ? still->offset : Vec2(0)) - centre, backdrop->size);
    }
    if (Placement* arrow = arrowAnchor.TryGet()) PinAt(*arrow, centre, arrow->size);
}

void GuideManager::SetTeachMaskDisable(const RelativeTeachStep* step, bool independent) {
    // With the veil already down the call ends here, so closing a lesson twice cannot advance the
    // chain by two steps.
    if (!IsMaskShown()) return;
    StartRoutine(GuardTouches());
    SetShown(arrowAnchor, false);
    SetShown(maskRect, false);
    SetShown(maskBG, false);
    teachRectTransform.Reset();
    teachImageRect.Reset();
    if (Placement* backdrop = maskBG.TryGet(); backdrop && maskRect) {
        backdrop->Owner().SetParent(maskRect->Owner().Parent(), false);
    }
    curTeachObject.Reset();
    // An independent lesson stands outside the chain and leaves the current and saved steps as
    // they were.
    if (independent) return;
    // The next step is the next number, so the order of TeachStep is the order of the lessons. The
    // clamp holds the chain at Teach_End.
    const int next = std::clamp(static_cast<int>(curStep) + 1, 0, static_cast<int>(TeachStep::Teach_End));
    SetTeachStep(static_cast<TeachStep>(next));
    // The saved step is the lesson's own `recorderStep`, which may differ from the step just set.
    // A restart resumes from the saved one.
    if (step && step->needChangeRecorder) SaveTeachStep(step->recorderStep);
}

Routine GuideManager::GuardTouches() {
    if (EventSystem* events = GetWorld().TryGet<EventSystem>()) events->SetEnabled(false);
    // Real time: a pause in the window would otherwise leave every button dead.
    co_await RealSeconds(kTouchGuardSeconds);
    if (EventSystem* events = GetWorld().TryGet<EventSystem>()) events->SetEnabled(true);
}

void GuideManager::SetUIClickCallback(Action<> action) {
    if (Hole* filter = hole.TryGet()) filter->SetUIClickedCallback(std::move(action));
}

}  // namespace mortwake
