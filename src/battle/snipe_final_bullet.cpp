/*
 * Plays the final sniper shot with the camera riding behind the bullet. Init changes the scene's
 * time ratio, hides the fighting page, sets up blur and near clip, and hands itself to the
 * animator's listeners. Those listeners drive SetAnimationNormalizedTime, which places the bullet
 * until t reaches 1 and Arrive applies the hits. DestroyThis sets the time ratio to 1 and ends the
 * blur; Arrive brings back the page and near clip only if the main task is still open.
 */
#include "battle/snipe_final_bullet.h"

#include <algorithm>

#include "app/ui_manager.h"
#include "battle/base_camera_script.h"
#include "battle/game_scene.h"
#include "battle/snipe_final_action_listener.h"
#include "battle_ui/fighting_page.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "stage/process.h"
#include "stage/task.h"

namespace mortwake {

DESCRIBE(SnipeFinalBullet, SnipeBullet,
         FIELDS(cameraAnchor, duration, length, bulletObject, positionCurve, blurCurve, rotateCurve, animator,
                rotateSpeed, shakeRange, shakeDuration, timeScaleRatio));

namespace {

constexpr float kNearClip = 0.001f;  ///< Metres: the camera rides right behind the bullet.
constexpr float kBlurScale = 2;

FightingPage* Page() {
    UIManager* pages = UIManager::Instance();
    return pages ? pages->GetPage<FightingPage>() : nullptr;
}

bool MainTaskComplete() {
    Process* process = Process::Instance();
    Task* task = process ? process->MainTask.TryGet() : nullptr;
    return task && task->State == ProcessState::Completed;
}

}  // namespace

void SnipeFinalBullet::Init(const Vec3& position, const Vec3& forward, float force, std::vector<WeaponHitInfo>* hits) {
    GameScene* scene = GameScene::Self();
    gameCamera = scene ? scene->mainCamera.TryGet() : nullptr;
    SnipeBullet::Init(position, forward, force, hits);
    // The base Init has to run first, as it takes shootLength from the hits: 120 m over a duration
    // of 2 s gives 60 m/s. Without a positive duration the speed stays as it was.
    speed = duration > 0 ? shootLength / duration : speed;
    BaseCameraScript* camera = gameCamera.TryGet();
    Camera* view = camera ? camera->MainCamera() : nullptr;
    if (view) {
        view->fieldOfView = camera->CAMERA_NORMAL_FOV;
        nearClipBefore_ = view->nearClip;
        view->nearClip = kNearClip;
    }
    positionCurveTime = positionCurve.LastKeyTime();
    blurCurveTime = blurCurve.LastKeyTime();
    rotateCurveTime = rotateCurve.LastKeyTime();
    if (camera) {
        camera->SetRadialBlurFactor(0);
        camera->SetRadialBlurEnable(true);
    }
    startTime = Time::Now();
    if (scene) scene->SetGameRunTimeRatio(timeScaleRatio);
    Animator* flight = animator.TryGet();
    // The animator gets the reciprocal of the scene's ratio, 4 for 0.25, so the ratio must not be
    // 0.
    if (flight) flight->SetFloat("TimeScaleRatio", 1 / timeScaleRatio);
    if (FightingPage* page = Page()) page->Hide();
    if (flight) {
        for (const auto& behaviour : flight->Behaviours()) {
            if (auto* listener = dynamic_cast<SnipeFinalActionListener*>(behaviour.get())) listener->bullet = this;
        }
    }
    if (camera) {
        if (view) view->fieldOfView = camera->CAMERA_NORMAL_FOV;
        camera->PlayAnimation("", false, cameraAnchor.TryGet(), false);
    }
    canStart = true;
}

void SnipeFinalBullet::SetAnimationNormalizedTime(float percent) {
    if (!canStart) return;
    // With length 3 and duration 2, a percent of 0.5 gives t = 0.75, and anything above 2/3 gives
    // 1. The clamp returns exactly 1 there, which the equality test below relies on. Without a
    // positive duration the first update arrives at once.
    const float t = std::clamp(duration > 0 ? length * percent / duration : 1.0f, 0.0f, 1.0f);
    // The position is worked out from startPos each time, not added up; a curve value of 1 stands
    // for the full shootLength.
    Owner().SetPosition(startPos + Owner().Forward() * (positionCurve.Evaluate(t * positionCurveTime) * shootLength));
    if (BaseCameraScript* camera = gameCamera.TryGet())
        camera->SetRadialBlurFactor(kBlurScale * blurCurve.Evaluate(t * blurCurveTime));
    if (SceneObject* shown = bulletObject.TryGet())
        shown->SetLocalEulerAngles(shown->LocalEulerAngles() + Vec3(0, 0, rotateSpeed * Time::Delta()));
    if (t == 1) Arrive();
}

void SnipeFinalBullet::Arrive() {
    // Clearing canStart first keeps a later animation update from arriving twice. The hits come
    // before the task check because they may complete the task.
    DestroyThis();
    OnArriveTargetPos();
    if (MainTaskComplete()) return;
    // The predicted kill did not happen (a part's damage factor, a boss's health lock): back to the scope, or the
    // battle would stay without input for good.
    if (GameScene* scene = GameScene::Self()) scene->ChangeGameMode(GameMode::SnipeMode);
    if (FightingPage* page = Page()) page->Show();
    BaseCameraScript* camera = gameCamera.TryGet();
    if (Camera* view = camera ? camera->MainCamera() : nullptr) view->nearClip = nearClipBefore_;
}

void SnipeFinalBullet::DestroyThis() {
    // Unlike the base, this keeps the owner object: the bullet model is only hidden, and the
    // cleared flag stops further animation updates.
    canStart = false;
    if (GameScene* scene = GameScene::Self()) scene->SetGameRunTimeRatio(1);
    if (SceneObject* shown = bulletObject.TryGet()) shown->SetActive(false);
    if (BaseCameraScript* camera = gameCamera.TryGet()) camera->SetRadialBlurEnable(false);
}

Routine SnipeFinalBullet::DelayShowBullet(float delay) {
    co_await Seconds(delay);
}

}  // namespace mortwake
