/*
 * Puts the tutorial veil over its target when a step it has a record for comes up, and takes it
 * off again on the tap. A step arrives by one of three ways, CheckTeachValid, HandleMessage or
 * EnableCheck, and each acts only on records whose recieveType names that way. All of them lead to
 * SetThisToTeachMask, which pauses a shown battle and blocks going back. OnTeachBtnClicked undoes
 * this and may broadcast the step change that wakes the next object. curStep carries the record
 * between the two halves.
 */
#include "battle_ui/teach_object.h"

#include "app/global_message.h"
#include "app/ui_manager.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle_ui/fighting_page.h"
#include "enemies/base_enemy.h"
#include "engine/core/describe.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE_ENUM(TeachObjectType, RectTransform, BoxCollider);
DESCRIBE(TeachObject, Component,
         FIELDS(_type, relativeStep, targetRecttransform, targetMaskImage, isIndependent, independentRecorderKey,
                independentCondition, teachStr),
         METHODS(OnTeachBtnClicked, SetThisToTeachMask));

namespace {

constexpr const char* kGetPropLesson = "GetProp0";
constexpr const char* kUsePropLesson = "UseProp0";

// Null unless the page exists, is a FightingPage and is active in the hierarchy, so callers touch
// the battle state only while the battle is on screen.
FightingPage* ShownFightingPage() {
    UIManager* pages = UIManager::Instance();
    auto* page = pages ? dynamic_cast<FightingPage*>(pages->GetPage("FightingPage", false)) : nullptr;
    return page && page->Owner().ActiveInHierarchy() ? page : nullptr;
}

void SetCanBack(bool can) {
    if (UIManager* pages = UIManager::Instance()) pages->isCanBack = can;
}

}  // namespace

void TeachObject::OnWake() {
    if (GuideManager* guide = GuideManager::Self()) guide->Register({this, &TeachObject::CheckTeachValid});
    if (GlobalMessage* bus = GlobalMessage::Instance()) bus->RegisterMessageHandler(*this);
}

// Mirrors OnWake. Each singleton is checked for null on its own, so either may already be gone at
// teardown.
void TeachObject::OnDestroy() {
    if (GuideManager* guide = GuideManager::Self()) guide->Remove({this, &TeachObject::CheckTeachValid});
    if (GlobalMessage* bus = GlobalMessage::Instance()) bus->RemoveMessageHandler(*this);
}

void TeachObject::OnEnable() {
    EnableCheck();
}

// The result points into relativeStep and is kept in curStep, so the vector must not be resized or
// reassigned while a step is held.
const RelativeTeachStep* TeachObject::FindStep(TeachStep step) const {
    for (const RelativeTeachStep& record : relativeStep) {
        if (record.relativeStep == step) return &record;
    }
    return nullptr;
}

bool TeachObject::IsTeaching() const {
    const GuideManager* guide = GuideManager::Self();
    return guide && guide->CurTeachObject() == this && guide->IsMaskShown();
}

// curStep is replaced even when the record asks for another way of arrival, and becomes null when
// no record matches the step.
void TeachObject::CheckTeachValid(TeachStep step) {
    if (!IsActiveAndEnabled()) return;
    curStep = FindStep(step);
    if (curStep && curStep->recieveType == RecieveTeach::PageRefresh) SetThisToTeachMask();
}

void TeachObject::HandleMessage(GameMessageType type) {
    if (type != GameMessageType::TeachStepChanged || !IsActiveAndEnabled()) return;
    const GuideManager* guide = GuideManager::Self();
    if (!guide) return;
    curStep = FindStep(guide->CurStep());
    if (curStep && curStep->recieveType == RecieveTeach::GlobalMessage) SetThisToTeachMask();
}

// An undone independent lesson is decided by its own conditions alone and returns. Once recorded
// as done, the object falls through and is checked against the chain like an ordinary one.
void TeachObject::EnableCheck() {
    GuideManager* guide = GuideManager::Self();
    if (isIndependent) {
        const Preferences* store = Preferences::Current();
        // A missing store or key reads as undone, so the lesson is offered.
        independentState = store ? store->GetInt(independentRecorderKey, RecorderUnDone) : RecorderUnDone;
        // The prop lessons come back whenever their conditions hold.
        if (independentRecorderKey == kGetPropLesson || independentRecorderKey == kUsePropLesson)
            independentState = RecorderUnDone;
        // Runs before ReachAll, so the conditions are tested after any health has been taken.
        if (independentRecorderKey == kUsePropLesson) PrepareUsePropLesson();
        if (independentState == RecorderUnDone) {
            if (independentCondition.ReachAll()) SetThisToTeachMask();
            return;
        }
    }
    if (!guide) return;
    curStep = FindStep(guide->CurStep());
    if (!curStep || curStep->recieveType != RecieveTeach::CheckOnEnable) return;
    const TeachConditionInfo* condition = guide->CurTeachCondition();
    // Having no condition counts as met; otherwise only the first entry, index 0, decides.
    if (!condition || condition->conditionNum() == 0 || condition->ReachCondition(0)) SetThisToTeachMask();
}

void TeachObject::PrepareUsePropLesson() const {
    const Preferences* store = Preferences::Current();
    // Goes on only when the stored count is exactly 1; a missing key reads 0 and leaves the player
    // alone.
    if (!store || store->GetInt(GuideManager::kUsePropNumKey, 0) != 1) return;
    GameScene* scene = GameScene::Self();
    Player* player = scene ? scene->player.TryGet() : nullptr;
    // Only a player at full health is hurt: with 100 of 100, 20 is taken, while one at 90 of 100
    // already has something to heal and is left as is.
    if (player && player->HP() >= player->MaxHP()) player->ReduceHP(kUsePropHurt);
}

// For an independent lesson EnableCheck sets no step, so curStep may be null here; it is passed on
// to the guide as it is.
void TeachObject::SetThisToTeachMask() {
    GuideManager* guide = GuideManager::Self();
    if (!guide) return;
    if (FightingPage* page = ShownFightingPage()) {
        page->ChangeGameState(GamePlayingState::Paused);
        SetAllEnermyMoveState(false);
    }
    if (_type == TeachObjectType::BoxCollider) {
        guide->SetThisToTeachMask(*this, curStep);
        normalLayer = Owner().Layer();
    } else {
        guide->SetThisToTeachMask(targetRecttransform.TryGet(), targetMaskImage.TryGet(), *this, curStep, teachStr);
    }
    SetCanBack(false);
    if (curStep && curStep->Optional) guide->SetUIClickCallback({this, &TeachObject::OnTeachBtnClicked});
}

// Also copes with a tap that comes while its step is not on screen: back is allowed again and
// curStep is cleared, but nothing is recorded, broadcast or resumed.
void TeachObject::OnTeachBtnClicked() {
    GuideManager* guide = GuideManager::Self();
    // Read before the mask is disabled, because IsTeaching asks the guide for its current object
    // and mask, which the calls below may change.
    const bool ownStep = IsTeaching();
    if (guide && curStep && curStep->Optional) guide->SetUIClickCallback({});
    if (guide && ownStep) guide->SetTeachMaskDisable(curStep, isIndependent);
    if (isIndependent) {
        if (ownStep) {
            independentState = RecorderComplete;
            if (Preferences* store = Preferences::Current()) {
                store->SetInt(independentRecorderKey, RecorderComplete);
                // Saved at once, so the finished lesson does not depend on a later save.
                store->Save();
            }
        }
    } else if (_type == TeachObjectType::BoxCollider) {
        SetLayerRecursivly(Owner(), normalLayer);
    }
    SetCanBack(true);
    // Copied out because curStep is cleared on the next line. It has to be cleared before the
    // broadcast, since HandleMessage on this same object may set it to the next step, which a
    // later reset would wipe.
    const bool broadcast = curStep && curStep->isSendTeachMes;
    curStep = nullptr;
    if (ownStep && broadcast) {
        if (GlobalMessage* bus = GlobalMessage::Instance()) bus->SendGlobalMessage(GameMessageType::TeachStepChanged);
    }
    // Resume only after ending its own step, and not when the broadcast has just put up the next one.
    const bool nextShown = guide && guide->CurTeachObject();
    if (ownStep && !nextShown) {
        if (FightingPage* page = ShownFightingPage()) {
            page->ChangeGameState(GamePlayingState::Playing);
            SetAllEnermyMoveState(true);
        }
    }
}

// Goes down the whole subtree; a child that had a layer of its own ends up on the given one.
void TeachObject::SetLayerRecursivly(SceneObject& trans, int layer) {
    trans.SetLayer(layer);
    for (int i = 0; i < trans.ChildCount(); ++i) SetLayerRecursivly(*trans.Child(i), layer);
}

// Enemies whose reference no longer resolves are skipped.
void TeachObject::SetAllEnermyMoveState(bool canMove) {
    GameScene* scene = GameScene::Self();
    if (!scene) return;
    for (const Ref<BaseEnemy>& enemy : scene->GetEnemys()) {
        if (BaseEnemy* live = enemy.TryGet()) live->canMove = canMove;
    }
}

}  // namespace mortwake
