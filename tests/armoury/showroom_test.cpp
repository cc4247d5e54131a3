/*
 * Tests the 3D backdrops behind the menu pages: the role showroom, the gun showroom, the close-up
 * of new guns and the girl's poses. The fixture loads the menu scene on a fresh save and takes
 * both showrooms from UIScenesControl, whose SetScenes decides which one is on. Tests change
 * player data or choose a gun, switch the backdrop, then step frames to let moves and turns play
 * out. Touches are injected between BeginFrame and Step, so that each step sees one stage of a
 * drag.
 */
#include <gtest/gtest.h>

#include "app/ui_manager.h"
#include "armoury/gun_show_camera.h"
#include "armoury/player_girl_animation_ctrl.h"
#include "armoury/ui_gun_model.h"
#include "armoury/ui_gun_scene.h"
#include "armoury/ui_main_scene.h"
#include "armoury/ui_scenes_control.h"
#include "battle/player.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "engine/anim/animator.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

constexpr float kFrame = 1.0f / 45;
// Passed-stage value at which all three roles and the girl are shown on the main page.
constexpr int kChapterThreeStage = 21;

/// The menu scene with its backdrops, on a fresh save.
class ShowroomTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetScreenSize({1280, 720});
        store = Preferences::Open(folder.Path());
        std::vector<std::string> errors;
        Template::InstantiateScene("Scenes/UI_Main", &errors);
        // errors.front() is evaluated only when the check fails, when the list has an entry.
        ASSERT_TRUE(errors.empty()) << errors.front();
        scenes = UIScenesControl::Instance();
        ASSERT_TRUE(scenes);
        roles = scenes->mainScenes.TryGet();
        guns = scenes->gunScene.TryGet();
        ASSERT_TRUE(roles && guns);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Input::BeginFrame();
            world.Step(kFrame);
        }
    }
    Player& Role(int id) const { return *roles->RoleModel(id); }
    // Walks the whole tree below the object and stops at the first mismatch. The object's own
    // layer is not looked at, and one without children gives true.
    static bool AllOnLayer(const SceneObject& object, int layer) {
        for (const auto& child : object.Children()) {
            if (child->Layer() != layer || !AllOnLayer(*child, layer)) return false;
        }
        return true;
    }
    static float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }

    // Inside mortwake the plain name testing means mortwake::testing, which is why GoogleTest's
    // base class is written with a leading ::. The order of these members matters as well: the
    // world is destroyed before the store, and the folder last.
    testing::TempFolder folder;
    std::unique_ptr<Preferences> store;
    World world;
    UIScenesControl* scenes = nullptr;
    UIMainScene* roles = nullptr;
    UIGunScene* guns = nullptr;
};

TEST_F(ShowroomTest, TheMainPageShowsTheRolesThatProgressHasReached) {
    ASSERT_EQ(roles->RoleDic().size(), 3u);
    scenes->SetScenes(UIScenesType::Main);
    EXPECT_TRUE(roles->scenesObj->ActiveSelf());
    EXPECT_FALSE(roles->roleCamera->Owner().ActiveSelf());
    EXPECT_FALSE(guns->Owner().ActiveSelf());
    EXPECT_TRUE(Role(18001).Owner().ActiveSelf());
    EXPECT_FALSE(Role(18002).Owner().ActiveSelf()) << "chapter 1 shows only the first role";
    EXPECT_FALSE(Role(18003).Owner().ActiveSelf());
    EXPECT_FALSE(roles->PlayerGirl->ActiveSelf());

    PlayerData& player = PlayerDataSystem::Player();
    // Progress is written straight into the player data, so SetScenes is called again with the
    // same type and has to apply it anew.
    player.passStageID = kChapterThreeStage;
    player.roleID = 18002;
    scenes->SetScenes(UIScenesType::Main);
    EXPECT_TRUE(Role(18002).Owner().ActiveSelf());
    EXPECT_TRUE(Role(18003).Owner().ActiveSelf());
    EXPECT_TRUE(roles->PlayerGirl->ActiveSelf());
    EXPECT_EQ(roles->curPlayer.TryGet(), &Role(18002));
    // The chosen role stands on its front spot, drawn on the front layer; the others wait on theirs.
    EXPECT_LT(Distance(Role(18002).Owner().Position(), roles->creatPlayerPos.at(1)->Position()), 1e-3f);
    EXPECT_TRUE(AllOnLayer(Role(18002).Owner(), UIMainScene::kFrontLayer));
    EXPECT_LT(Distance(Role(18001).Owner().Position(), roles->waitPlayerPos.at(1)->Position()), 1e-3f);
    EXPECT_LT(Distance(Role(18003).Owner().Position(), roles->waitPlayerPos.at(2)->Position()), 1e-3f);
    EXPECT_TRUE(AllOnLayer(Role(18001).Owner(), UIMainScene::kWaitLayer));
    EXPECT_FALSE(roles->IsCanRotate());
}

TEST_F(ShowroomTest, TheRolePagesShowTheChosenRoleAloneAndADragTurnsIt) {
    PlayerDataSystem::Player().roleID = 18003;
    scenes->SetScenes(UIScenesType::Role);
    EXPECT_FALSE(roles->scenesObj->ActiveSelf());
    EXPECT_TRUE(roles->roleCamera->Owner().ActiveSelf());
    EXPECT_TRUE(roles->IsCanRotate());
    EXPECT_TRUE(Role(18003).Owner().ActiveSelf()) << "shown whatever the progress";
    EXPECT_TRUE(Role(18003).Visible());
    EXPECT_FALSE(Role(18001).Visible());

    SceneObject& front = Role(18003).Owner();
    const Quat rest = front.Rotation();
    Input::BeginFrame();
    Input::InjectTouch(0, Input::TouchAction::Down, {900, 300});
    world.Step(kFrame);
    Input::BeginFrame();
    Input::InjectTouch(0, Input::TouchAction::Move, {960, 300});
    world.Step(kFrame);
    // Rotation times the inverse of the old pose is the turn between them; its angle has no sign,
    // so the direction of the turn is left open.
    EXPECT_GT(glm::degrees(glm::angle(front.Rotation() * glm::inverse(rest))), 1.0f);

    // A drag that begins over a page does not turn the role, even once it leaves the page.
    Input::BeginFrame();
    Input::InjectTouch(0, Input::TouchAction::Up, {960, 300});
    world.Step(kFrame);
    // 60 frames at 1/45 s are about 1.33 s, so the pose taken below is a still one.
    Step(60);  // the last turn's inertia dies away
    UIManager::Instance()->ShowMessagePop("WATCH_FAILED");
    Step(2);
    const Quat before = front.Rotation();
    Input::BeginFrame();
    // The press lands at the centre of the 1280 x 720 screen, over the message; the moves then run
    // from x 700 to 940.
    Input::InjectTouch(0, Input::TouchAction::Down, {640, 360});
    world.Step(kFrame);
    for (int i = 1; i <= 5; ++i) {
        Input::BeginFrame();
        Input::InjectTouch(0, Input::TouchAction::Move, {640.0f + 60 * i, 360});
        world.Step(kFrame);
    }
    EXPECT_LT(glm::degrees(glm::angle(front.Rotation() * glm::inverse(before))), 0.01f);

    // Any other backdrop hides the characters but keeps the showroom.
    scenes->SetScenes(UIScenesType::None);
    EXPECT_TRUE(roles->Owner().ActiveSelf());
    EXPECT_FALSE(Role(18003).Visible());
    EXPECT_FALSE(roles->IsCanRotate());
}

TEST_F(ShowroomTest, TheGunShowroomKeepsOneModelPerGunAndFramesEachView) {
    WeaponBaseData* sniper = WeaponDataSystem::GetData("Gun_AWM");
    ASSERT_TRUE(sniper);
    scenes->SetScenes(UIScenesType::Gun);
    EXPECT_TRUE(guns->Owner().ActiveSelf());
    Camera& camera = *guns->modelCamera;
    // Set to 50 beforehand so that the check below sees SelectGun set the view itself.
    camera.fieldOfView = 50;
    guns->SelectGun(sniper);
    EXPECT_FLOAT_EQ(camera.fieldOfView, guns->gunFoucsView);
    UIGunModel* model = guns->curGunModel.TryGet();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Owner().Name(), "UIGun_AWM");
    EXPECT_TRUE(model->GetPartsTrans(WeaponPartType::Muzzle));
    // Choosing the same gun again must reuse its model: same pointer, and a list that has not
    // grown.
    const size_t cached = guns->gunModelList.size();
    guns->SelectGun(sniper);
    EXPECT_EQ(guns->curGunModel.TryGet(), model);
    EXPECT_EQ(guns->gunModelList.size(), cached);

    // The page manager makes the weapon page ahead of use; the showroom waits for it.
    if (UIManager* pages = UIManager::Instance()) pages->DestroyMainPage();
    Step();
    guns->ChangeShow(WeaponPageType::GunInfo);
    EXPECT_TRUE(guns->IsRotate());
    // Division turns seconds into frames and the cast rounds down; 0.5 s would give 22, and the 3
    // extra frames make sure the time is over.
    Step(static_cast<int>(guns->cameraChanageTime / kFrame) + 3);
    EXPECT_FLOAT_EQ(camera.fieldOfView, guns->gunFoucsView) << "no frame work before the weapon page exists";
    guns->ChangeShow(WeaponPageType::None);
    EXPECT_FALSE(model->Owner().ActiveSelf());
    EXPECT_TRUE(guns->IsRotate()) << "None hides the model and leaves the rest";
    guns->ChangeShow(WeaponPageType::GunList);
    EXPECT_FALSE(guns->IsRotate());

    // Choosing the gun again while it moves to a view's anchor turns it back to rest and still lets it arrive.
    SceneObject& body = *model->gunBody;
    const Vec3 listSpot = model->choicePageTran->Position();
    // Without this distance the arrival check at the end would pass for a gun that never moved.
    ASSERT_GT(Distance(body.Position(), listSpot), 0.01f) << "the body waits at the info view's anchor";
    Step(3);
    guns->SelectGun(sniper);
    Step(static_cast<int>(guns->gunMoveTime / kFrame) + 3);
    EXPECT_LT(Distance(body.Position(), listSpot), 0.001f);

    // A gun without a model clears the selection's model and shows nothing.
    WeaponBaseData nameless;
    // No model goes by this name, so the lookup fails, and the model of the sniper must not stay
    // behind as the current one.
    nameless.name = "Gun_Nowhere";
    guns->SelectGun(&nameless);
    EXPECT_FALSE(guns->curGunModel);
}

TEST_F(ShowroomTest, AGunTurnedByADragTurnsBackToItsRestingPose) {
    scenes->SetScenes(UIScenesType::Gun);
    guns->SelectGun(WeaponDataSystem::GetData("Gun_Viper"));
    guns->ChangeShow(WeaponPageType::GunRefit);
    // Waits out the move to the view's anchor, so the pose stored below is the gun's settled one.
    Step(static_cast<int>(guns->gunMoveTime / kFrame) + 3);
    SceneObject& body = *guns->curGunModel->gunBody;
    // At rest the gun lies side on to the camera, as its model sets it; that is the pose to come back to.
    const Quat rest = body.Rotation();
    auto turned = [&] { return glm::degrees(glm::angle(body.Rotation() * glm::inverse(rest))); };
    Input::BeginFrame();
    Input::InjectTouch(0, Input::TouchAction::Down, {640, 360});
    world.Step(kFrame);
    for (int i = 1; i <= 5; ++i) {
        Input::BeginFrame();
        Input::InjectTouch(0, Input::TouchAction::Move, {640.0f + 40 * i, 360});
        world.Step(kFrame);
    }
    Input::BeginFrame();
    Input::InjectTouch(0, Input::TouchAction::Up, {840, 360});
    world.Step(kFrame);
    // The gun must really have turned, or the check for its return would mean nothing.
    ASSERT_GT(turned(), 1.0f);
    // reInitTime is waited out first, then 1.5 s more, about 67 frames, for the gun to turn back.
    Step(static_cast<int>((guns->reInitTime + 1.5f) / kFrame));
    EXPECT_LT(turned(), 0.5f);
}

TEST_F(ShowroomTest, NewGunsArePresentedOneAtATimeInTheOrderObtained) {
    WeaponBaseData* first = WeaponDataSystem::GetData("Gun_AWM");
    WeaponBaseData* second = WeaponDataSystem::GetData("Gun_M60");
    ASSERT_TRUE(first && second);
    GunShowCamera& closeUp = *guns->gunTipShow;
    WeaponBaseData nameless;
    nameless.name = "Gun_Nowhere";
    guns->ShowGunTip(&nameless);
    EXPECT_TRUE(guns->showGunQueue.empty()) << "a gun without a model holds nothing up";

    guns->ShowGunTip(first);
    // The queue keeps the gun on show at its front, so two entries mean one shown and one waiting.
    guns->ShowGunTip(second);
    ASSERT_EQ(guns->showGunQueue.size(), 2u);
    EXPECT_TRUE(closeUp.Owner().ActiveSelf());
    SceneObject* copy = closeUp.target.TryGet();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Layer(), 0);
    // A find result of 0 means the name starts with this text; whatever follows it does not
    // matter.
    EXPECT_EQ(copy->Name().find("UIGun_AWM"), 0u);

    // The close may destroy the copy, so a Ref is kept in place of the raw pointer; the check
    // accepts a copy that is gone or one merely hidden.
    Ref<SceneObject> shown(copy);
    closeUp.Close();
    Step();
    EXPECT_TRUE(!shown || !shown->ActiveSelf()) << "the first gun's copy is put away";
    ASSERT_EQ(guns->showGunQueue.size(), 1u);
    EXPECT_EQ(guns->showGunQueue.front(), second);
    ASSERT_TRUE(closeUp.target);
    EXPECT_EQ(closeUp.target->Name().find("UIGun_M60"), 0u);
    // Closing the last gun empties the queue and switches the close-up off at once, with no frame
    // in between.
    closeUp.Close();
    EXPECT_TRUE(guns->showGunQueue.empty());
    EXPECT_FALSE(closeUp.Owner().ActiveSelf());
}

TEST_F(ShowroomTest, TheGirlRunsThroughHerShowPosesEachAsLongAsItsClip) {
    PlayerData& player = PlayerDataSystem::Player();
    player.passStageID = kChapterThreeStage;
    scenes->SetScenes(UIScenesType::Main);
    ASSERT_TRUE(roles->PlayerGirl->ActiveSelf());
    auto* girl = roles->PlayerGirl->GetComponent<PlayerGirlAnimationCtrl>();
    ASSERT_TRUE(girl && girl->animator);
    const float clip = girl->needTime;
    EXPECT_GT(clip, 1.0f);
    std::vector<std::string> seen{std::string(girl->animator->CurrentStateName())};
    for (int i = 0; i < 3; ++i) {
        Step(static_cast<int>(clip / kFrame) + 2);
        seen.emplace_back(girl->animator->CurrentStateName());
    }
    // The first name is read before any wait and the other three after one clip length and two
    // frames each, so show01 is seen twice before show02.
    EXPECT_EQ(seen, (std::vector<std::string>{"show01", "show01", "show02", "show03"}));
}

}  // namespace
}  // namespace mortwake
