/*
 * Keeps a cache of gun models and shows the selected one to the showroom camera. SelectGun swaps
 * the model, ChangeShow starts its move and the camera's change of view, and OnUpdate carries on
 * the camera easing and the dragging while the weapon page exists. OnUpdate runs only between
 * Show(true) and Show(false). Newly obtained guns take a separate path: a queue whose front is the
 * gun now in the close-up, advanced by the close-up's callback.
 */
#include "armoury/ui_gun_scene.h"

#include "app/game_audio_manager.h"
#include "app/ui_manager.h"
#include "app/ui_update_manager.h"
#include "armoury/gun_show_camera.h"
#include "armoury/ui_gun_model.h"
#include "armoury/weapon/weapon_attribute_up_panel.h"
#include "armoury/weapon/weapon_up_page.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "engine/ui/event_system.h"

namespace mortwake {

DESCRIBE(UIGunScene, Component,
         FIELDS(modelCamera, bufferSpeed, reduceSpeed, gunFoucsView, partListFoucsView, modifyFoucsView,
                cameraChanageTime, gunMoveTime, cameraFovCurve, phoneMoveNum, reInitTime, gunTipShow, showroomLayer));

namespace {
constexpr const char* kModelPrefix = "UI";
constexpr float kRecentreSeconds = 0.5f;

// Sets the object itself as well as all its descendants.
void SetLayerDeep(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.Children()) SetLayerDeep(*child, layer);
}

std::vector<Ref<SceneObject>> PageRoots() {
    std::vector<Ref<SceneObject>> roots;
    if (UIManager* pages = UIManager::Instance()) roots = pages->PagesRoot;
    return roots;
}
}  // namespace

// Builds the models of the two carried guns ahead of use and hides them, so selecting one later
// finds it in the cache.
void UIGunScene::Init() {
    uiList_ = PageRoots();
    PlayerData& player = PlayerDataSystem::Player();
    for (ItemBaseData* gun : {player.GetFirstGun(), player.GetSecondGun()}) {
        if (!gun) continue;
        if (UIGunModel* model = CreatModel(gun->name)) model->CloseThis();
    }
}

void UIGunScene::Show(bool isOn) {
    Owner().SetActive(isOn);
    if (isOn) {
        if (UIUpdateManager* frames = UIUpdateManager::Instance()) frames->CreateUpdate({this, &UIGunScene::OnUpdate});
    } else if (UIUpdateManager* frames = UIUpdateManager::Instance()) {
        // Names the same object and method as the registration above, which is how the entry to
        // remove is identified.
        frames->ReduceUpdate({this, &UIGunScene::OnUpdate});
    }
}

// The object's name is the cache key: "Gun_AWM" is looked up as "UIGun_AWM" and, if absent, loaded
// from "UI/UIGunPrefab/UIGun_AWM". A cached model is switched on before it is returned, so callers
// that only want it loaded must close it again.
UIGunModel* UIGunScene::CreatModel(const std::string& name) {
    const std::string key = kModelPrefix + name;
    for (const Ref<UIGunModel>& cached : gunModelList) {
        UIGunModel* model = cached.TryGet();
        if (model && model->Owner().Name() == key) {
            model->Owner().SetActive(true);
            return model;
        }
    }
    const std::string path = std::string(kModelFolder) + key;
    SceneObject* made = Template::Instantiate(path, &Owner());
    UIGunModel* model = made ? made->GetComponent<UIGunModel>() : nullptr;
    if (!model) {
        log::Error("Can not  Find gun\xEF\xBC\x9A----{}", path);
        return nullptr;
    }
    made->SetLocalScale(Vec3(1));
    // Without this name the lookup above would not find the model, and each request would build
    // another.
    made->SetName(key);
    SetLayerDeep(*made, showroomLayer);
    model->Init();
    gunModelList.emplace_back(model);
    return model;
}

void UIGunScene::SelectGun(WeaponBaseData* gunData) {
    if (Camera* camera = modelCamera.TryGet()) camera->fieldOfView = gunFoucsView;
    curGunData = gunData;
    // The old model has to be closed before CreatModel: when the same gun is selected again both
    // are one object, and closing it afterwards would hide the new selection.
    if (UIGunModel* shown = curGunModel.TryGet()) shown->CloseThis();
    if (!gunData) return;
    curGunModel = CreatModel(gunData->name);
    UIGunModel* model = curGunModel.TryGet();
    if (model) model->ChangeRotateInit();
    // The parts view's entries follow the gun even when it has no model; they then stay hidden.
    if (WeaponUpPage* up = weapon_ui::UpPage())
        if (WeaponAttributeUpPanel* parts = up->propertyPanel.TryGet()) parts->BindModel(gunData, model);
}

void UIGunScene::ChangeShow(WeaponPageType pageType) {
    UIGunModel* model = curGunModel.TryGet();
    if (!model) return;
    if (pageType == WeaponPageType::None) {
        model->CloseThis();
        return;
    }
    model->Owner().SetActive(true);
    isChangePage_ = true;
    cameraTime_ = 0;
    model->PageShow(gunMoveTime, pageType);
    // Easing starts from the current angle, so a change of page halfway through an earlier easing
    // does not jump.
    if (Camera* camera = modelCamera.TryGet()) initFov_ = camera->fieldOfView;
    // The list view does not take drags; the other views do.
    isRotate_ = pageType != WeaponPageType::GunList;
    switch (pageType) {
        case WeaponPageType::GunList: curFov_ = gunFoucsView; break;
        case WeaponPageType::GunInfo:
        case WeaponPageType::GunSkin: curFov_ = partListFoucsView; break;
        default: curFov_ = modifyFoucsView; break;
    }
}

void UIGunScene::ShowGunTip(WeaponBaseData* data) {
    if (!data) return;
    if (showGunQueue.empty()) {
        // A gun without a model shows no close-up and waits for nothing, so later ones are not held up.
        if (!ShowGunPop(data)) return;
    }
    // The gun stays in the queue while it is on show, so a non-empty queue means the close-up is
    // busy.
    showGunQueue.push_back(data);
}

bool UIGunScene::ShowGunPop(WeaponBaseData* data) {
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(UIEffect::Reward);
    UIGunModel* model = CreatModel(data->name);
    if (!model) return false;
    // The close-up gets a copy in the same pose, which leaves the cached model free for the
    // showroom.
    SceneObject* copy = Template::Copy(model->Owner());
    if (copy) copy->SetPose(model->Owner().Position(), model->Owner().Rotation());
    if (GunShowCamera* closeUp = gunTipShow.TryGet()) {
        closeUp->SetTarget(copy, {this, &UIGunScene::PopShowGunTip}, data);
        closeUp->Show();
    }
    // CreatModel switched the model on; it may stay on only if it is the selected gun.
    if (model != curGunModel.TryGet()) model->CloseThis();
    return true;
}

// Runs when the close-up is done with the front gun. With A, B and C queued and B lacking a model,
// A is removed, B fails and is removed, and C is shown and stays at the front.
void UIGunScene::PopShowGunTip() {
    if (!showGunQueue.empty()) showGunQueue.pop_front();
    while (!showGunQueue.empty() && !ShowGunPop(showGunQueue.front())) showGunQueue.pop_front();
}

void UIGunScene::OnUpdate() {
    if (UIManager* pages = UIManager::Instance(); !pages || !pages->GetPage("WeaponPage", false)) return;
    if (isRotate_) RotateModel();
    if (isChangePage_) EaseFieldOfView();
}

void UIGunScene::EaseFieldOfView() {
    Camera* camera = modelCamera.TryGet();
    if (cameraTime_ < cameraChanageTime) {
        cameraTime_ += Time::Delta();
        const float eased = cameraFovCurve.Evaluate(cameraTime_ / cameraChanageTime);
        if (camera) camera->fieldOfView = initFov_ + eased * (curFov_ - initFov_);
    } else {
        if (camera) camera->fieldOfView = curFov_;
        isChangePage_ = false;
    }
}

bool UIGunScene::CheckIsUI() const {
    if (Input::TouchCount() == 0) return false;
    EventSystem& events = GetWorld().Get<EventSystem>();
    const Vec2 at = Input::GetTouch(0).position;
    for (const Ref<SceneObject>& root : uiList_) {
        if (SceneObject* page = root.TryGet(); page && !events.RaycastAll(at, page).empty()) return true;
    }
    return false;
}

// Turns the body by the last finger movement times a factor that is full while dragging and fades
// after release. With both speeds at 1 the fade lasts about a second, well within the default 2
// seconds before the body turns back.
void UIGunScene::RotateModel() {
    const float dt = Time::Delta();
    bufferSpeedNow_ = bufferSpeedNow_ > 0 ? bufferSpeedNow_ - dt * reduceSpeed : 0;
    if (Input::TouchCount() > 0) {
        const Touch& touch = Input::GetTouch(0);
        // Decided once, when the finger lands, so a drag that began on a page never turns the gun,
        // even after sliding off it.
        if (touch.phase == TouchPhase::Began) isUI_ = CheckIsUI();
        if (!isUI_) {
            reinitTimeTemp_ = reInitTime;
            bufferSpeedNow_ = bufferSpeed;
            posx_ = touch.delta.x * phoneMoveNum;
            posy_ = touch.delta.y * phoneMoveNum;
        }
    }
    SceneObject* body = nullptr;
    if (UIGunModel* model = curGunModel.TryGet()) body = model->gunBody.TryGet();
    if (reinitTimeTemp_ > 0) {
        reinitTimeTemp_ -= dt;
    } else if (reinitTimeTemp_ < 0 && reinitTimeTemp_ > -1) {
        reinitTimeTemp_ = -1;
        // Back to the pose the model gives its body, as a new selection does; the model itself may be turned.
        if (body) Tween::LocalRotate(body, Vec3(0), kRecentreSeconds);
    }
    if (!body) return;
    // The last fading step can take the factor below zero, which would turn the body backwards for
    // a frame.
    const float factor = std::max(bufferSpeedNow_, 0.0f);
    const Quat yaw = glm::angleAxis(glm::radians(posx_ * factor), Vec3(0, -1, 0));
    const Quat roll = glm::angleAxis(glm::radians(posy_ * factor), Vec3(0, 0, 1));
    // Multiplying from the left turns about the fixed vertical and depth axes, not about the gun's
    // own, however it is already turned.
    body->SetRotation(roll * yaw * body->Rotation());
}

}  // namespace mortwake
