/*
 * Moves the map camera between chapters and lets a finger drag it within the current one. Each
 * frame does one of the two: while isMove_ is set StepMove runs the timed move, otherwise
 * ReadPointer reads the touch, so input cannot disturb a move. Dragging goes through OnDrag to
 * MoveSomeDistance, and a release through OnEndDrag may start a MoveChapter to a neighbour.
 * Positions are in the space of cameraRoot's parent, with limits counted from the current
 * chapter's origin.
 */
#include "menu/map/ui_map_scene.h"

#include <cmath>
#include <exception>

#include "app/ui_manager.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/event_system.h"
#include "menu/map/map_page.h"
#include "menu/map/ui_map_chapter.h"

namespace mortwake {

DESCRIBE(UIMapScene, Component,
         FIELDS(cameraRoot, mapCamera, chapterRoot, curChapter, moveTime, moveCurve, left, right, deltaRange,
                PhoneSpeed, moveSpeed, reduceSpeed, startDistance),
         METHODS(Show));

namespace {

/// A finger that moves less than this many pixels in a frame does not count as dragging the map: a tap stays a
/// tap for the stage buttons. Scaled by the frame time, as the map's own step is.
constexpr float kDragPerSecond = 1.5f;

}  // namespace

void UIMapScene::Show(bool isOn) {
    Owner().SetActive(isOn);
}

// The opening move is set up before the callbacks are stored, so on a first Init its start goes
// unreported, while its end, reached in a later frame, is reported.
void UIMapScene::Init(Action<int> start, Action<> half, Action<> end, Action<int> lrAction, Action<bool> touchEnable) {
    MoveChapter(1, 0, 1);
    startCallback_ = std::move(start);
    halfCallback_ = std::move(half);
    endCallback_ = std::move(end);
    showLRBtn_ = std::move(lrAction);
    setMapPageBtnEnable_ = std::move(touchEnable);
}

// The camera is placed by local position, so world positions must be brought into its parent's
// space before the two are compared.
Vec3 UIMapScene::InMapSpace(const SceneObject& object) const {
    SceneObject* root = cameraRoot.TryGet();
    SceneObject* space = root ? root->Parent() : nullptr;
    return space ? space->InverseTransformPoint(object.Position()) : object.Position();
}

Vec3 UIMapScene::ChapterOrigin() const {
    UIMapChapter* chapter = GetChapter(curChapter);
    return chapter ? InMapSpace(chapter->Owner()) : Vec3(0);
}

// Ignores chapters outside 1 to GetPassChapter. A movetime of -1 stands for the moveTime field.
// Clearing bufferSpeed_ keeps an old glide from resuming after arrival, and starting from the
// present position lets a new move take over from an unfinished one.
void UIMapScene::MoveChapter(int chapter, float movetime, int stageID) {
    if (chapter < 1 || chapter > StageDataSystem::GetPassChapter()) return;
    bufferSpeed_ = 0;
    if (showLRBtn_) showLRBtn_(0);
    curChapter = chapter;
    if (startCallback_) startCallback_(chapter);
    time_ = movetime == -1 ? moveTime : movetime;
    halfBackFlag_ = false;
    isMove_ = true;
    SceneObject* root = cameraRoot.TryGet();
    startPos_ = root ? root->LocalPosition() : Vec3(0);
    targetPos_ = startPos_;
    if (UIMapChapter* target = GetChapter(chapter)) {
        SceneObject* watch = target->ReturnWatch(stageID);
        // A stage without a camera target falls back to the chapter's own position.
        targetPos_ = InMapSpace(watch ? *watch : target->Owner());
    }
}

UIMapChapter* UIMapScene::GetChapter(int chaterID) const {
    for (const auto& entry : chapterRoot) {
        UIMapChapter* chapter = entry.TryGet();
        if (chapter && chapter->chapterID == chaterID) return chapter;
    }
    return nullptr;
}

SceneObject* UIMapScene::SearchStagePos(int chapter, int stage) const {
    UIMapChapter* root = GetChapter(chapter);
    return root ? root->ReturnNormal(stage) : nullptr;
}

SceneObject* UIMapScene::SearchInfiteSniper(int chapter) const {
    UIMapChapter* root = GetChapter(chapter);
    return root ? root->ReturnInfiteSniper() : nullptr;
}

SceneObject* UIMapScene::SearchSpEntrance(int chapter) const {
    UIMapChapter* root = GetChapter(chapter);
    return root ? root->ReturnEntrance() : nullptr;
}

SceneObject* UIMapScene::SearchReward(int chapter) const {
    UIMapChapter* root = GetChapter(chapter);
    return root ? root->ReturnReward() : nullptr;
}

SceneObject* UIMapScene::SearchUnlimitedHunting(int chapter) const {
    UIMapChapter* root = GetChapter(chapter);
    return root ? root->ReturnUnlimited() : nullptr;
}

SceneObject* UIMapScene::SearchBossChallenge(int chapter) const {
    UIMapChapter* root = GetChapter(chapter);
    return root ? root->ReturnBossChallenge() : nullptr;
}

// Gives -1 near the left limit, 1 near the right and 0 between. With left -10, right 10 and
// deltaRange 2, an offset of -9 gives -1, 9 gives 1 and 5 gives 0.
int UIMapScene::CheckChapteLimb() const {
    SceneObject* root = cameraRoot.TryGet();
    if (!root) return 0;
    const float offset = root->LocalPosition().x - ChapterOrigin().x;
    if (offset < left + deltaRange) return -1;
    if (offset > right - deltaRange) return 1;
    return 0;
}

bool UIMapScene::CheckIsUI() const {
    UIManager* pages = UIManager::Instance();
    if (!pages || Input::TouchCount() == 0) return false;
    return pages->UIEventSystem().IsOverPage(Input::GetTouch(0).position);
}

void UIMapScene::OnFrame() {
    if (isMove_)
        StepMove();
    else
        ReadPointer();
}

void UIMapScene::StepMove() {
    SceneObject* root = cameraRoot.TryGet();
    if (time_ >= 0) {
        time_ -= Time::Delta();
        // Progress is measured against moveTime, so a move started with time 0 is at its end from
        // the first step. A moveTime of 0 would divide by zero and counts as finished.
        const float share = moveTime > 0 ? 1 - time_ / moveTime : 1;
        if (root) root->SetLocalPosition(startPos_ + (targetPos_ - startPos_) * moveCurve.Evaluate(share));
        // As designed, the middle is met on the first frame at which at least half the time is still to run.
        if (!halfBackFlag_ && moveTime > 0 && time_ / moveTime >= 0.5f) {
            halfBackFlag_ = true;
            if (halfCallback_) halfCallback_();
        }
        return;
    }
    if (endCallback_) endCallback_();
    // Lands exactly on the target, whatever value the curve ended with.
    if (root) root->SetLocalPosition(targetPos_);
    isMove_ = false;
}

void UIMapScene::OnBeginDrag(Vec2 pos) {
    beginPos_ = pos;
    // Remembers the edge at the press, for OnEndDrag to compare with the edge at release.
    changeStart_ = CheckChapteLimb();
}

void UIMapScene::ReadPointer() {
    // A mouse's left button is touch 0, so touches alone tell presses, drags and releases.
    if (Input::TouchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Began)
        OnBeginDrag(Input::GetTouch(0).position);

    // The speed fades before the touch is read, so a moving finger restores it to moveSpeed in the
    // same frame. After release the last step keeps gliding: moveSpeed 5 with reduceSpeed 10 lasts
    // about half a second.
    if (bufferSpeed_ > 0)
        bufferSpeed_ -= Time::Delta() * reduceSpeed;
    else
        bufferSpeed_ = 0;
    bool isTouch = false;
    if (Input::TouchCount() == 1) {
        const Touch& touch = Input::GetTouch(0);
        // Decided once at the press and kept, so a drag begun over a page does not move the map
        // even after leaving it.
        if (touch.phase == TouchPhase::Began) isUI_ = CheckIsUI();
        if (!isUI_ && touch.phase == TouchPhase::Moved) {
            bufferSpeed_ = moveSpeed;
            posx_ = touch.delta.x * PhoneSpeed;
            posy_ = touch.delta.y * PhoneSpeed;
            isTouch = true;
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            OnEndDrag(touch.position);
        }
    }
    // The fade can overshoot below zero in its last frame; the clamp stops the map from jerking
    // backwards.
    OnDrag(Vec2(posx_, posy_) * std::max(bufferSpeed_, 0.0f), isTouch);
}

void UIMapScene::OnDrag(Vec2 pos, bool isTouch) {
    try {
        if (showLRBtn_) showLRBtn_(CheckChapteLimb());
        if (std::fabs(pos.x) > Time::Delta() * kDragPerSecond && isTouch && setMapPageBtnEnable_)
            setMapPageBtnEnable_(false);
        // Negated because the camera moves against the finger, which makes the map follow it.
        MoveSomeDistance(-pos);
    } catch (const std::exception& fault) {
        log::Error("the map's drag failed: {}", fault.what());
    }
}

// Applies x alone and clamps it to left and right around the chapter's origin, so a drag cannot
// leave the chapter.
void UIMapScene::MoveSomeDistance(Vec2 delta) {
    SceneObject* root = cameraRoot.TryGet();
    if (!root) return;
    const Vec3 origin = ChapterOrigin();
    Vec3 offset = root->LocalPosition() - origin;
    offset.x += delta.x;
    if (offset.x >= right) offset.x = right;
    if (offset.x <= left) offset.x = left;
    root->SetLocalPosition(offset + origin);
}

void UIMapScene::OnEndDrag(Vec2 pos) {
    // Comes before the early returns, so the buttons that OnDrag switched off come back however
    // the drag ends.
    if (setMapPageBtnEnable_) setMapPageBtnEnable_(true);
    UIManager* pages = UIManager::Instance();
    if (pages && !pages->isClickBtn) return;
    const Vec2 d = pos - beginPos_;
    const int edge = CheckChapteLimb();
    // A change of chapter needs the drag to start and end at the same edge; one that merely
    // arrives there just scrolls.
    if (edge != changeStart_) return;
    int target = 0;
    // A finger moving right pulls the camera left, so at the left edge it leads to the previous
    // chapter, and the reverse at the right edge.
    if (d.x >= startDistance && edge == -1)
        target = curChapter - 1;
    else if (d.x <= -startDistance && edge == 1)
        target = curChapter + 1;
    else
        return;
    // The chapter must exist before the map page is asked which of its stages to choose.
    if (target < 1 || target > StageDataSystem::GetPassChapter()) return;
    MapPage* map = pages ? pages->GetPage<MapPage>() : nullptr;
    const int stageNumber = map ? map->StageNumberOf(map->GetNextChoiceID(target)) : 1;
    MoveChapter(target, -1, stageNumber);
}

}  // namespace mortwake
