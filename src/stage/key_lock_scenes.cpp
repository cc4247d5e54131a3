/*
 * Runs the lock from building its pins to reporting that it is open. Init instantiates upper and
 * lower pins at their anchors and links them by index; Show and SetLength then prepare one lock.
 * Drags reach RoateMove through OnFrame, and the tilted key pushes the pins by physics. A lower
 * pin that is held long enough calls SetSuccess, which moves the key on, advances the hint and,
 * after the last active pin, runs the callback and hides the scene. isCanMove blocks dragging
 * while the key swings back to rest.
 */
#include "stage/key_lock_scenes.h"

#include "app/game_audio_manager.h"
#include "engine/core/describe.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "engine/scene/tween.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_image.h"
#include "stage/key_lock_core.h"
#include "stage/key_lock_core_buttom.h"

namespace mortwake {

DESCRIBE_ENUM(TeachKey, First, Scenend, End);
DESCRIBE(KeyLockScenes, Component,
         FIELDS(teachObj, teachImg, keyTran, uiCamera, modelCamera, keyCoreTrans, keyCoreTranButtomTrans, effectTran,
                successEffect, keyLockCorePre, keyLockCoreButtomPre, leftXPos, rightXPos, upHighRoate, upLowRoate,
                lrMoveDistance, stayFlag, teachTran, teachSecTran, roateValue, isCanMove, teachKey));

void KeyLockScenes::OnWake() {
    GetWorld().KeepAcrossLoads(Owner());
    Init();
}

void KeyLockScenes::Init() {
    // A second run would instantiate another full set of pins.
    if (built_) return;
    built_ = true;
    const Preferences* store = Preferences::Current();
    teachKey = static_cast<TeachKey>(store ? store->GetInt(Teach_Key, 0) : 0);
    // The rest pose is read before any tween moves the key; later resets and slides are measured
    // from it.
    if (SceneObject* key = keyTran.TryGet()) {
        initPos = key->Position();
        quaternion = key->Rotation();
    }
    // Upper pins come first because the lower ones look up their partners in keyLockCores below.
    for (const Ref<SceneObject>& anchor : keyCoreTrans) {
        SceneObject* made = anchor ? Template::Instantiate(keyLockCorePre, anchor->Parent()) : nullptr;
        if (!made) continue;
        made->SetLocalPosition(anchor->LocalPosition());
        made->SetLocalScale(Vec3(1));
        keyLockCores.emplace_back(made->GetComponent<KeyLockCore>());
    }
    for (size_t i = 0; i < keyCoreTranButtomTrans.size(); ++i) {
        const Ref<SceneObject>& anchor = keyCoreTranButtomTrans[i];
        SceneObject* made = anchor ? Template::Instantiate(keyLockCoreButtomPre, anchor->Parent()) : nullptr;
        KeyLockCoreButtom* pin = made ? made->GetComponent<KeyLockCoreButtom>() : nullptr;
        if (!pin) continue;
        made->SetLocalPosition(anchor->LocalPosition());
        made->SetRotation(anchor->Rotation());
        made->SetLocalScale(Vec3(1));
        pin->Init();
        // Captured by value so that each pin reports its own anchor index, which also selects its
        // entry in effectTran.
        const int index = static_cast<int>(i);
        pin->SetCallBack({this, [this, index] { SetSuccess(index); }});
        if (i < keyLockCores.size()) pin->keyLockCore = keyLockCores[i];
        keyLockCoreButtoms.emplace_back(pin);
    }
    isCanMove = false;
    Owner().SetActive(false);
}

void KeyLockScenes::Show() {
    Owner().SetActive(true);
    // Old tweens go first; killing them after ResteKeyTran would also kill the new rotation, and
    // isCanMove would stay false.
    KillKeyMoves();
    ResteKeyTran();
    TeachRefresh();
}

void KeyLockScenes::Hide() {
    isCanMove = false;
    Owner().SetActive(false);
}

void KeyLockScenes::KillKeyMoves() {
    if (SceneObject* key = keyTran.TryGet()) Tween::KillTweensOf(*key);
}

void KeyLockScenes::ResteKeyTran() {
    isCanMove = false;
    // The rest pose counts as the lower bound. With bounds 0 and 30 a first drag of +5 gives 5,
    // while one of -1 is refused.
    roateValue = upLowRoate;
    SceneObject* key = keyTran.TryGet();
    if (!key) return;
    Tween::Rotate(key, math::ToEuler(quaternion), kResetSeconds).SetUnscaled().OnComplete({this, [this] {
                                                                                               isCanMove = true;
                                                                                           }});
}

// The first `length` pins are used and the rest hidden. The key starts one spacing back for each
// pin after the first: with initPos.x 4, a spacing of 0.5 and three pins it goes to 3, and two
// later slides of 0.5 bring it back to 4.
void KeyLockScenes::SetLength(int length) {
    for (size_t i = 0; i < keyLockCoreButtoms.size(); ++i) {
        const bool used = static_cast<int>(i) < length;
        if (i < keyLockCores.size() && keyLockCores[i]) keyLockCores[i]->Owner().SetActive(used);
        if (KeyLockCoreButtom* pin = keyLockCoreButtoms[i].TryGet()) {
            if (used) {
                pin->Show();
            } else {
                pin->Hide();
            }
        }
    }
    if (SceneObject* key = keyTran.TryGet())
        Tween::MoveX(key, initPos.x - lrMoveDistance * static_cast<float>(length - 1), kSetUpSlideSeconds)
            .SetUnscaled()
            .OnComplete({this, &KeyLockScenes::TeachRefresh});
}

void KeyLockScenes::OnFrame() {
    if (!isCanMove) return;
    // The mouse is touch 0, so one finger moving covers both.
    if (Input::TouchCount() != 1) return;
    const Touch& touch = Input::GetTouch(0);
    // The finger's vertical movement is used directly as degrees, so a delta of 3 tilts the key by
    // 3.
    if (touch.phase == TouchPhase::Moved) RoateMove(touch.delta.y);
}

void KeyLockScenes::RoateMove(float degrees) {
    const float next = roateValue + degrees;
    // An oversized step is dropped whole, not clamped: at 28 with an upper bound of 30, +5 leaves
    // the tilt at 28 and +1 makes it 29.
    if (!(upLowRoate < next && next < upHighRoate)) return;
    roateValue = next;
    if (SceneObject* key = keyTran.TryGet()) key->SetRotation(math::AngleAxis(degrees, kTiltAxis) * key->Rotation());
}

void KeyLockScenes::LRMove(float distance) {
    SceneObject* key = keyTran.TryGet();
    if (!key) return;
    const float x = key->LocalPosition().x + distance;
    // The hint rides the key's next pin, so it is placed again once the key is there.
    if (rightXPos < x && x < leftXPos)
        Tween::LocalMoveX(key, x, kSlideSeconds).SetUnscaled().OnComplete({this, &KeyLockScenes::TeachRefresh});
}

bool KeyLockScenes::CheckStay(const BoxCollider& marker) const {
    const BoxCollider* band = stayFlag.TryGet();
    if (!band) return false;
    // With the band at height 10 and a size z of 2, a marker at 9.5 lies inside, while one at 9 is
    // on the edge and counts as outside.
    const float d = band->Owner().Position().y - marker.Owner().Position().y;
    const float h = band->size.z;
    return -h / 2 < d && d < h / 2;
}

int KeyLockScenes::SetCount() const {
    int set = 0;
    for (const Ref<KeyLockCoreButtom>& pin : keyLockCoreButtoms) {
        // The activity check leaves out pins hidden by SetLength, which may still be marked as set
        // from an earlier lock.
        if (pin && pin->IsSuccess() && pin->Owner().ActiveInHierarchy()) ++set;
    }
    return set;
}

void KeyLockScenes::SetSuccess(int index) {
    // Clears running key tweens before the slide and the swing back start; those two then run side
    // by side.
    KillKeyMoves();
    LRMove(lrMoveDistance);
    ResteKeyTran();
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(UIEffect::SuccessSingleLockOpen);
    // Advances the stage first, so the refresh places the hint for the new stage or leaves it
    // hidden at the end.
    TeachAdd();
    TeachRefresh();
    if (ParticleSystem* effect = successEffect.TryGet(); effect && index < static_cast<int>(effectTran.size())) {
        effect->Owner().SetParent(effectTran.at(index).TryGet(), false);
        effect->Owner().SetLocalPosition(Vec3(0));
        effect->Owner().SetLocalScale(Vec3(1));
        effect->Play(true);
    }
    for (const Ref<KeyLockCoreButtom>& pin : keyLockCoreButtoms) {
        // One active pin still unset ends the call here, so everything below runs for the last pin
        // only.
        if (pin && pin->Owner().ActiveInHierarchy() && !pin->IsSuccess()) return;
    }
    if (successAction_) {
        // Runs a copy, because the callback could lead to SetCallback and replace the stored
        // action while it is still executing.
        Action<> success = successAction_;
        success();
    }
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(UIEffect::SuccessOpen);
    StartRoutine(HideLater());
}

Routine KeyLockScenes::HideLater() {
    // Waits in real time, as the tweens do, so the game's time scale does not affect it.
    co_await RealSeconds(kHideDelay);
    Hide();
}

Vec3 KeyLockScenes::ThroughCameras(const SceneObject& point) const {
    const Camera* model = modelCamera.TryGet();
    const Camera* ui = uiCamera.TryGet();
    if (!model || !ui) return point.Position();
    // The point goes from the model camera's view to screen coordinates and from there into the UI
    // camera's world, so a hint drawn by the UI camera appears over the 3D spot. If either camera
    // is absent the plain world position is used.
    return ui->ScreenToWorldPoint(model->WorldToScreenPoint(point.Position()));
}

Vec3 KeyLockScenes::GetTeachPos() const {
    return teachTran ? ThroughCameras(*teachTran) : Vec3(0);
}

Vec3 KeyLockScenes::GetSecTeachPos() const {
    return teachSecTran ? ThroughCameras(*teachSecTran) : Vec3(0);
}

void KeyLockScenes::TeachRefresh() {
    SceneObject* hint = teachObj.TryGet();
    if (!hint) return;
    // Hidden before the stage is tested, so a finished hint also disappears here.
    hint->SetActive(false);
    if (teachKey == TeachKey::End) return;
    hint->SetPosition(teachKey == TeachKey::First ? GetTeachPos() : GetSecTeachPos());
    hint->SetActive(true);
}

// Each set pin moves the hint one stage on, so two pins take it from First through Scenend to End.
// Only End is stored; a game restarted after a single pin begins again at First.
void KeyLockScenes::TeachAdd() {
    if (teachKey == TeachKey::End) return;
    teachKey = static_cast<TeachKey>(static_cast<int>(teachKey) + 1);
    if (teachKey != TeachKey::End) return;
    if (Preferences* store = Preferences::Current()) store->SetInt(Teach_Key, static_cast<int>(TeachKey::End));
}

}  // namespace mortwake
