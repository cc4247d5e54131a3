/*
 * Builds one model per role, plus the girl and her companion, and arranges them for the page in
 * front. OnWake creates them once; Show then picks the arrangement: the role page shows a single
 * model that can be dragged round, the main page shows the fighting role with the others waiting
 * behind, and other pages hide them all. roleDic_ holds the role models by role ID, and curPlayer
 * is the one in front. The gun, rotation and skin helpers act on curPlayer, so it must be set
 * before they are called.
 */
#include "armoury/ui_main_scene.h"

#include "app/ui_manager.h"
#include "armoury/player_skin_binder.h"
#include "armoury/ui_scenes_control.h"
#include "battle/player.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/role/role_data.h"
#include "data/role/role_system.h"
#include "data/stages/stage_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"

namespace mortwake {

DESCRIBE(UIMainScene, Component,
         FIELDS(creatPlayerPos, waitPlayerPos, roleCamera, scenesObj, playerTran, girlTran, brumoTran, bufferSpeed,
                reduceSpeed, phoneMoveNum));

namespace {
constexpr int kManRole = 18001;
constexpr int kWomanRole = 18002;
constexpr int kStrongManRole = 18003;
constexpr const char* kWaitingGirlGun = "Gun_AWM";
constexpr const char* kGirlTemplate = "Prefabs/Player/Player_girl";
constexpr const char* kCompanionTemplate = "Prefabs/Player/Brumo";
/// The girl and her companion join the main page once the player has got past this story stage.
constexpr int kGirlAfterStage = 3;

/// The pose a waiting role takes on the main page, by the role in front.
int WaitingPose(int front, int waiting) {
    return front == kWomanRole && waiting == kManRole ? 1 : 0;
}

// A waiting role and its index in waitPlayerPos.
struct WaitSpot {
    int role;
    int spot;
};

/// Where the roles not in front wait, by the role in front.
std::vector<WaitSpot> WaitSpots(int front) {
    // With the man in front, for example, the woman waits at spot 3 and the strong man at spot 2.
    // A role not listed here moves nobody.
    switch (front) {
        case kManRole: return {{kWomanRole, 3}, {kStrongManRole, 2}};
        case kWomanRole: return {{kManRole, 1}, {kStrongManRole, 2}};
        case kStrongManRole: return {{kWomanRole, 3}, {kManRole, 0}};
        default: return {};
    }
}

// Accepts a null gun, so an empty weapon slot needs no check by the caller.
std::string GunName(ItemBaseData* gun) {
    return gun ? gun->name : std::string();
}
}  // namespace

void UIMainScene::OnWake() {
    // Cleared first, so that without a UI manager the list is empty and no touch counts as being
    // on a page.
    uiList_.clear();
    if (UIManager* pages = UIManager::Instance()) uiList_ = pages->PagesRoot;
    CreatPlayers();
}

void UIMainScene::CreatPlayers() {
    SceneObject* parent = playerTran.TryGet();
    // The models hang under this scene's own object when no parent has been set.
    if (!parent) parent = &Owner();
    const std::string firstGun = GunName(PlayerDataSystem::Player().GetFirstGun());
    for (const auto& role : RoleSystem::RoleDatas()) {
        const std::string path = std::string(PlayerSkinBinder::kPartFolder) + role->prefab;
        SceneObject* model = Template::Instantiate(path, parent);
        Player* player = model ? model->GetComponent<Player>() : nullptr;
        if (!player) {
            log::Error("the role model {} is missing", path);
            // A role whose model cannot be used gets no entry in roleDic_, and one missing
            // template does not stop the rest. This is why users of RoleModel have to check for
            // nullptr.
            continue;
        }
        player->Init(firstGun, "", WeaponType::None);
        roleDic_[role->itemID] = player;
    }
    if (SceneObject* girl = Template::Instantiate(kGirlTemplate, parent)) {
        PlayerGirl = girl;
        if (SceneObject* spot = girlTran.TryGet()) {
            girl->SetLocalPosition(spot->LocalPosition());
            girl->SetRotation(spot->Rotation());
        }
        // The companion is a child of the girl, so it stands at her origin and is shown and hidden
        // with her; without her it is not made.
        if (SceneObject* companion = Template::Instantiate(kCompanionTemplate, girl)) {
            Brumo = companion;
            companion->SetLocalPosition(Vec3(0));
            if (SceneObject* turn = brumoTran.TryGet()) companion->SetRotation(turn->Rotation());
        }
    }
}

Player* UIMainScene::RoleModel(int roleID) const {
    auto found = roleDic_.find(roleID);
    return found == roleDic_.end() ? nullptr : found->second.TryGet();
}

// Each branch sets the scenery, the role camera and the visibility of the models itself, because
// any page can follow any other.
void UIMainScene::Show(UIScenesType type) {
    curType = type;
    if (type == UIScenesType::Role) {
        isCanRotate_ = true;
        Owner().SetActive(true);
        if (scenesObj) scenesObj->SetActive(false);
        if (roleCamera) roleCamera->Owner().SetActive(true);
        // Starts from the fighting role, whichever role was viewed last.
        SetRolePagePlayer(PlayerDataSystem::Player().roleID);
        return;
    }
    isCanRotate_ = false;
    if (type == UIScenesType::Main) {
        if (UIManager* pages = UIManager::Instance()) pages->ShowBlackPanel(false, "", {}, 0);
        if (scenesObj) scenesObj->SetActive(true);
        if (roleCamera) roleCamera->Owner().SetActive(false);
        const int chapter = StageDataSystem::GetPassChapter();
        // Undoes the hiding done by the role page and the other pages. The man is shown regardless
        // of progress, the woman from a passed chapter of 2 and the strong man from 3.
        for (const auto& [id, model] : roleDic_) {
            Player* player = model.TryGet();
            if (!player) continue;
            if (id == kManRole) {
                player->SetVisiable(true);
            } else if (id == kWomanRole) {
                const bool shown = chapter > 1;
                player->Owner().SetActive(shown);
                player->SetVisiable(shown);
                player->SetWeaponVisible(shown ? 1 : 0);
            } else if (id == kStrongManRole) {
                const bool shown = chapter > 2;
                player->Owner().SetActive(shown);
                player->SetVisiable(shown);
            }
        }
        SetMainPagePlayer(PlayerDataSystem::Player().roleID);
        // The comparison is strict: a passStageID of 3 still hides the girl, 4 shows her.
        if (PlayerGirl) PlayerGirl->SetActive(PlayerDataSystem::Player().passStageID > kGirlAfterStage);
        return;
    }
    // For the remaining pages nothing of this scene is to be seen.
    if (scenesObj) scenesObj->SetActive(false);
    if (roleCamera) roleCamera->Owner().SetActive(false);
    for (const auto& [id, model] : roleDic_) {
        if (Player* player = model.TryGet()) player->SetVisiable(false);
    }
    if (PlayerGirl) PlayerGirl->SetActive(false);
}

// Puts the role in front with the player's first gun and an idle stance, and gives the others
// their waiting poses and places.
void UIMainScene::SetMainPagePlayer(int roleID) {
    curPlayer = RoleModel(roleID);
    // The cast gives null for an empty slot or an item that is not a weapon, and SetPlayerGun then
    // leaves the model's gun alone.
    SetPlayerGun(dynamic_cast<WeaponBaseData*>(PlayerDataSystem::Player().GetFirstGun()));
    ResetAllPlayerFacade();
    SetPlayerRotateInit();
    if (Player* front = curPlayer.TryGet()) front->DoUIIdleState();
    for (const auto& [id, model] : roleDic_) {
        Player* player = model.TryGet();
        if (!player || id == roleID) continue;
        player->DoUIShowState(WaitingPose(roleID, id));
    }
    SetPlayerPos(roleID);
    // While waiting, the woman holds a fixed gun. When she is in front she keeps the player's
    // first gun, equipped above.
    if (roleID != kWomanRole) {
        if (Player* woman = RoleModel(kWomanRole)) woman->EquipGun(kWaitingGirlGun);
    }
}

// Shows this role alone. The others are hidden but also put into the idle state, so none keeps its
// waiting pose from the main page.
void UIMainScene::SetRolePagePlayer(int roleID) {
    // Must come before curPlayer changes, while it still names the old model.
    if (Player* previous = curPlayer.TryGet()) previous->SetVisiable(false);
    curPlayer = RoleModel(roleID);
    if (Player* front = curPlayer.TryGet()) {
        // A role hidden on the main page may be inactive; the role pages show it whatever the progress.
        front->Owner().SetActive(true);
        front->SetVisiable(true);
    }
    ResetAllPlayerFacade();
    for (const auto& [id, model] : roleDic_) {
        Player* player = model.TryGet();
        if (!player) continue;
        player->SetVisiable(player == curPlayer.TryGet());
        player->DoUIIdleState();
    }
    SetPlayerGun(dynamic_cast<WeaponBaseData*>(PlayerDataSystem::Player().GetFirstGun()));
    SetPlayerPos(roleID);
    SetPlayerRotateInit();
}

void UIMainScene::ResetPlayerFacade() {
    Player* front = curPlayer.TryGet();
    if (!front) return;
    if (auto* binder = front->GetComponent<PlayerSkinBinder>()) binder->DoBindSkin();
}

// Works on the model of any role, not just the one in front, and binds the facades passed in,
// where ResetPlayerFacade lets the binder choose.
void UIMainScene::ShowPlayerFacade(const std::vector<RoleFacadeData*>& facades, int role) {
    Player* model = RoleModel(role);
    if (!model) return;
    if (auto* binder = model->GetComponent<PlayerSkinBinder>()) binder->BindSKin(facades);
}

// Places the front role at the spot for its playerType, then sends the others to their waiting
// spots. If there is no such spot the role stays where it is, but the layers and the waiting roles
// are still set.
void UIMainScene::SetPlayerPos(int roleID) {
    Player* front = RoleModel(roleID);
    if (!front) return;
    // As an unsigned index a negative value becomes huge and fails the bounds test below.
    const auto index = static_cast<size_t>(front->playerType);
    if (index < creatPlayerPos.size()) {
        if (SceneObject* spot = creatPlayerPos.at(index).TryGet()) {
            front->Owner().SetLocalPosition(spot->Position());
            front->Owner().SetRotation(spot->Rotation());
        }
    }
    SetPlayerLayer(roleID, kFrontLayer);
    for (const WaitSpot& wait : WaitSpots(roleID)) SetWaitPos(wait.role, wait.spot);
}

void UIMainScene::SetWaitPos(int roleID, int sort) {
    Player* model = RoleModel(roleID);
    // An index outside the list leaves both place and layer unchanged.
    if (!model || sort < 0 || sort >= static_cast<int>(waitPlayerPos.size())) return;
    if (SceneObject* spot = waitPlayerPos.at(sort).TryGet()) {
        model->Owner().SetLocalPosition(spot->LocalPosition());
        model->Owner().SetRotation(spot->Rotation());
    }
    SetPlayerLayer(roleID, kWaitLayer);
}

void UIMainScene::SetPlayerLayer(int roleID, int layer) {
    if (Player* model = RoleModel(roleID)) DeepChangeLayer(model->Owner(), layer);
}

// Changes the descendants at every depth; the object passed in keeps its own layer.
void UIMainScene::DeepChangeLayer(SceneObject& parent, int layer) {
    for (const auto& child : parent.Children()) {
        DeepChangeLayer(*child, layer);
        child->SetLayer(layer);
    }
}

// Takes back any turn left by dragging, through a zero-length tween to the angles of the role's
// spot.
void UIMainScene::SetPlayerRotateInit() {
    Player* front = curPlayer.TryGet();
    if (!front) return;
    const auto index = static_cast<size_t>(front->playerType);
    if (index >= creatPlayerPos.size() || !creatPlayerPos.at(index)) return;
    Tween::Rotate(&front->Owner(), creatPlayerPos.at(index)->EulerAngles(), 0);
}

void UIMainScene::SetPlayerGun(WeaponBaseData* gun) {
    Player* front = curPlayer.TryGet();
    if (front && gun) front->EquipGun(gun->name);
}

void UIMainScene::ResetAllPlayerFacade() {
    for (const auto& [id, model] : roleDic_) {
        Player* player = model.TryGet();
        if (!player) continue;
        if (auto* binder = player->GetComponent<PlayerSkinBinder>()) binder->DoBindSkin();
    }
}

void UIMainScene::OnFrame() {
    // Show allows turning on the role page only.
    if (isCanRotate_) RotateModel();
}

// Turns the front model about the vertical by the last finger movement, with a factor that drops
// by reduceSpeed per second after release. With bufferSpeed 1 and reduceSpeed 2, the spin would
// die out in half a second. The model stays as the player left it until SetPlayerRotateInit runs.
void UIMainScene::RotateModel() {
    const float dt = Time::Delta();
    bufferSpeedNow_ = bufferSpeedNow_ > 0 ? bufferSpeedNow_ - dt * reduceSpeed : 0;
    if (Input::TouchCount() > 0) {
        const Touch& touch = Input::GetTouch(0);
        if (touch.phase == TouchPhase::Began) {
            // Reset at each new touch and then kept for the whole drag, so a drag that starts on a
            // page never turns the model.
            isUI_ = false;
            EventSystem& events = GetWorld().Get<EventSystem>();
            for (const Ref<SceneObject>& root : uiList_) {
                if (SceneObject* page = root.TryGet(); page && !events.RaycastAll(touch.position, page).empty()) {
                    isUI_ = true;
                }
            }
        }
        // A second finger stops new movement from being taken, and the spin fades as if the first
        // had been lifted.
        if (Input::TouchCount() == 1 && !isUI_) {
            bufferSpeedNow_ = bufferSpeed;
            posx_ = touch.delta.x * phoneMoveNum;
        }
    }
    Player* front = curPlayer.TryGet();
    if (!front) return;
    // The factor can fall just below zero in its last step; the clamp keeps the model from turning
    // back.
    const float degrees = posx_ * std::max(bufferSpeedNow_, 0.0f);
    SceneObject& model = front->Owner();
    model.SetRotation(glm::angleAxis(glm::radians(degrees), Vec3(0, -1, 0)) * model.Rotation());
}

}  // namespace mortwake
