/*
 * Moves the battle camera to an object and back again. DoPlotStart saves the rig's pose and starts
 * CutIn, which poses the rig at the anchor under black, hides the player and the battle page, and
 * then runs the callback. DoPlotComplete starts CutBack, which restores everything through
 * DoPlotEnd and then runs its own callback. cutting_ is set from the start until DoPlotEnd, and
 * clearing it is how a waiting CutIn is called off.
 */
#include "stage/open_treasure_plot.h"

#include "app/ui_manager.h"
#include "battle/base_camera_script.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle_ui/fighting_page.h"
#include "engine/core/describe.h"
#include "engine/render/camera.h"

namespace mortwake {

DESCRIBE(OpenTreasurePlot, Component, FIELDS(cameraAnchor, cameraAni, aniDuration), METHODS(DoPlotEnd));

namespace {

BaseCameraScript* Rig() {
    GameScene* scene = GameScene::Self();
    return scene ? scene->mainCamera.TryGet() : nullptr;
}

Player* ThePlayer() {
    GameScene* scene = GameScene::Self();
    return scene ? scene->player.TryGet() : nullptr;
}

void Black(bool fade, float seconds) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowBlackPanel(fade, "", {}, seconds);
}

/// The heads-up page goes while the view is on the lock, as in a cut scene; it comes back only to a battle that
/// goes on.
void ShowBattlePage(bool show) {
    UIManager* ui = UIManager::Instance();
    FightingPage* page = ui ? ui->GetPage<FightingPage>() : nullptr;
    if (!page) return;
    if (!show) {
        page->Hide();
        return;
    }
    GameScene* scene = GameScene::Self();
    if (!scene || scene->GameState() != GamePlayingState::GameOver) page->Show();
}

}  // namespace

SceneObject* OpenTreasurePlot::CameraRoot() {
    BaseCameraScript* rig = Rig();
    return rig ? &rig->Owner() : nullptr;
}

SceneObject* OpenTreasurePlot::CameraObject() {
    BaseCameraScript* rig = Rig();
    Camera* camera = rig ? rig->cameraComponent.TryGet() : nullptr;
    return camera ? &camera->Owner() : nullptr;
}

void OpenTreasurePlot::DoPlotStart(Action<> callback) {
    // The pose must be taken before CutIn moves the rig. A second start while the view is held
    // would save the anchor's pose as the one to return to.
    if (SceneObject* root = CameraRoot()) {
        initPos = root->Position();
        initRot = root->Rotation();
    }
    if (GameScene* scene = GameScene::Self()) scene->ChangeGameMode(GameMode::CG);
    // Set before the routine starts, because CutIn gives up after its first wait when this is
    // false.
    cutting_ = true;
    StartRoutine(CutIn(std::move(callback)));
}

Routine OpenTreasurePlot::CutIn(Action<> callback) {
    Black(true, 0);
    co_await RealSeconds(kBlackSeconds);
    if (!cutting_) co_return;  // given up meanwhile
    Black(false, 0);
    if (BaseCameraScript* rig = Rig()) {
        if (!cameraAni.empty()) rig->PlayAnimation(cameraAni, false, nullptr, false);
        // The rig goes to the anchor, so a camera animation plays around the lock rather than around the player.
        if (SceneObject* anchor = cameraAnchor.TryGet(); anchor && CameraRoot())
            CameraRoot()->SetPose(anchor->Position(), anchor->Rotation());
        rig->NormallizedCameraDistance();
    }
    if (Player* player = ThePlayer()) player->SetVisiable(false);
    ShowBattlePage(false);
    co_await RealSeconds(aniDuration);
    // By default this comes 0.8 + 1 = 1.8 real seconds after the start. The flag is tested again
    // because DoPlotEnd may have run during the second wait.
    if (cutting_ && callback) callback();
}

void OpenTreasurePlot::DoPlotComplete(Action<> completeBack) {
    // The fade runs within CutBack's first wait: 0.2 of its 0.6 seconds darken the screen, and the
    // other 0.4 are fully black before the view changes.
    Black(true, kBackFadeSeconds);
    StartRoutine(CutBack(std::move(completeBack)));
}

Routine OpenTreasurePlot::CutBack(Action<> completeBack) {
    co_await RealSeconds(kBackBlackSeconds);
    DoPlotEnd();
    co_await RealSeconds(kBackHoldSeconds);
    Black(false, 0);
    if (completeBack) completeBack();
}

// Can also be called directly to give up a cut, in which case the view returns at once.
void OpenTreasurePlot::DoPlotEnd() {
    cutting_ = false;
    ShowBattlePage(true);
    if (GameScene* scene = GameScene::Self()) scene->ChangeGameMode(GameMode::PlayerMode);
    if (Player* player = ThePlayer()) player->SetVisiable(true);
    if (BaseCameraScript* rig = Rig()) rig->NormallizedCameraDistance();
    // Set after the distance call, so the saved pose is the last one written to the root.
    if (SceneObject* root = CameraRoot()) root->SetPose(initPos, initRot);
    if (SceneObject* camera = CameraObject()) {
        // Zero offset and identity rotation put the camera exactly on its parent, whatever local
        // pose the cut left.
        camera->SetLocalPosition(Vec3(0));
        camera->SetLocalRotation(Quat(1, 0, 0, 0));
    }
}

}  // namespace mortwake
