/*
 * Runs one battle lesson at a time over the play field and closes itself when the lesson is over.
 * SetTeach picks the lesson, resets the touch state and sets what the player may do. OnFrame then
 * follows one finger and feeds it to OnPointerDown and OnPointerUp, and it also counts time from
 * the first touch. A long enough swipe or the elapsed time leads to EndLesson, which closes by the
 * kind of lesson. teachType NONE means that no lesson is running.
 */
#include "battle_ui/teach_page.h"

#include <cmath>

#include "app/ui_text.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "engine/core/describe.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE_ENUM(GameTeachType, NONE, MOVE, SHOOT);
DESCRIBE(TeachPage, GamePage, FIELDS(teachTipTxt, moveTeach, shotTeach, moveTime, shotTime),
         METHODS(MoveEnd, ShootEnd));

namespace {

constexpr int kSwipeFraction = 8;  ///< A swipe crosses this part of the screen's width.

Player* BattlePlayer() {
    GameScene* scene = GameScene::Self();
    return scene ? scene->player.TryGet() : nullptr;
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* part = object.TryGet()) part->SetActive(shown);
}

}  // namespace

// NONE resets the touch state and hides both hints, then returns without touching the tip or the
// player.
void TeachPage::SetTeach(GameTeachType _teach) {
    isTouch = false;
    fingerId_ = -1;
    teachType = _teach;
    touchTime = 0;
    SetShown(moveTeach, teachType == GameTeachType::MOVE);
    SetShown(shotTeach, teachType == GameTeachType::SHOOT);
    if (teachType == GameTeachType::NONE) return;
    const bool move = teachType == GameTeachType::MOVE;
    if (UIText* tip = teachTipTxt.TryGet()) tip->SetText(move ? "TEACH_MOVE_TIP" : "TEACH_SHOOT_TIP");
    if (Player* player = BattlePlayer()) {
        player->SetInTeach(true);
        player->EnableTurnAround(!move);
        player->EnaleMove(move);
    }
}

void TeachPage::Show() {
    Owner().SetActive(true);
    BringToFront();
}

void TeachPage::Hide() {
    Owner().SetActive(false);
}

void TeachPage::Close() {
    teachType = GameTeachType::NONE;
    isTouch = false;
    fingerId_ = -1;
    Owner().SetActive(false);
}

void TeachPage::MoveEnd() {
    Close();
}

// Gives movement back and takes the player out of teaching before Close resets teachType.
void TeachPage::ShootEnd() {
    if (Player* player = BattlePlayer()) {
        player->EnaleMove(true);
        player->SetInTeach(false);
    }
    Close();
}

void TeachPage::EndLesson() {
    if (teachType == GameTeachType::SHOOT)
        ShootEnd();
    else
        MoveEnd();
}

// On a screen 1080 pixels wide this is 135.
int TeachPage::SwipeWidth() {
    return Application::ScreenSize().x / kSwipeFraction;
}

// Moves the start of the swipe but leaves touchTime alone, so touching again does not restart the
// countdown.
void TeachPage::OnPointerDown(Vec2 position) {
    isTouch = true;
    inputPos = position;
}

void TeachPage::OnPointerUp(Vec2 position) {
    if (teachType == GameTeachType::NONE) return;
    // Left and right count alike and vertical travel is ignored. The test is strict: with a width
    // of 135, a swipe of 135 pixels does not end the lesson and 136 does.
    if (std::abs(position.x - inputPos.x) > static_cast<float>(SwipeWidth())) EndLesson();
}

void TeachPage::OnFrame() {
    // The overlay takes no touches, so it reads them itself and play still sees the same finger.
    for (const Touch& touch : Input::Touches()) {
        // A new finger is taken when none is followed, or when the followed one has vanished from
        // the input without an end being seen; otherwise extra fingers are ignored.
        if (touch.phase == TouchPhase::Began && (fingerId_ < 0 || !Input::FindTouch(fingerId_))) {
            fingerId_ = touch.id;
            OnPointerDown(touch.position);
        } else if (touch.id == fingerId_ && (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)) {
            fingerId_ = -1;
            OnPointerUp(touch.position);
            // The swipe may just have closed the page, so the remaining touches are not for this
            // lesson.
            if (teachType == GameTeachType::NONE) return;
        }
    }
    // Before the first touch-down no time is counted, so an untouched lesson waits.
    if (!isTouch || teachType == GameTeachType::NONE) return;
    // A lifted finger does not stop the count: the lesson ends moveTime after its first touch-down.
    touchTime += Time::Delta();
    if (touchTime >= moveTime) {
        isTouch = false;
        EndLesson();
    }
}

}  // namespace mortwake
