/*
 * Throws a pick-up out, decides when the player may take it, and passes its item to the fighting
 * task. Preset() has to come before Init(), which reads the mode: a laid-down drop turns
 * collectable there, a thrown one runs activate() first. The state carries the control: DORMANT
 * blocks collecting, ACTIVATE lets the trigger calls and the lifetime timer act, and NONE ends it.
 * A touch or a failed reach test ends in onPickUp(), while running out of time only hides the
 * object.
 */
#include "stage/drop_prop.h"

#include "app/scene_constants.h"
#include "app/ui_manager.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle_ui/i_task.h"
#include "data/stages/stage_data.h"
#include "engine/core/describe.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE_ENUM(DropMode, PLACED, MONSTER, CHEST);
DESCRIBE(DropProp, Prop, FIELDS(Type, Delay, IsRandomRotation, Force));

namespace {
/// Sideways spread of a throw, before `Force`.
constexpr float kThrowSpread = 0.2f;
constexpr float kThrowLift = 0.2f;
/// A dying enemy tips its drops by up to this many whole degrees about x and y.
constexpr int kTiltX = 45;
constexpr int kTurnY = 180;
}  // namespace

void DropProp::OnWake() {
    body_ = Owner().GetComponent<RigidBody>();
}

void DropProp::Preset(int id, DropMode mode) {
    item_ = id;
    mode_ = mode;
}

void DropProp::Init() {
    state(GamePropState::DORMANT);
    if (RigidBody* body = body_.TryGet()) {
        // A pooled pick-up must not carry the last flight's speed into this one.
        body->SetVelocity(Vec3(0));
        body->SetAngularVelocity(Vec3(0));
    }
    switch (mode_) {
        case DropMode::CHEST:
            // The throw follows the object's own turn, so a tilted chest drop flies along its
            // tilted up axis.
            Throw(true);
            StartRoutine(activate());
            break;
        case DropMode::MONSTER: {
            Random& random = Random::Shared();
            if (IsRandomRotation) {
                const float x = static_cast<float>(random.Range(0, kTiltX));
                const float y = static_cast<float>(random.Range(0, kTurnY));
                Owner().SetEulerAngles({x, y, 0});
            } else {
                Owner().SetRotation(Quat{});
            }
            // World axes keep the lift upright even when the drop itself has just been tilted.
            Throw(false);
            StartRoutine(activate());
            break;
        }
        case DropMode::PLACED: OnActivate(); break;
    }
}

void DropProp::Throw(bool inOwnAxes) {
    RigidBody* body = body_.TryGet();
    if (!body) return;
    Random& random = Random::Shared();
    const float a = random.Range(-kThrowSpread, kThrowSpread);
    const float b = random.Range(-kThrowSpread, kThrowSpread);
    // With Force 10 the lift is 2 and each sideways part lies between -2 and 2.
    const Vec3 impulse = Vec3(a, kThrowLift, b) * Force;
    if (inOwnAxes) {
        body->AddRelativeImpulse(impulse);
    } else {
        body->AddImpulse(impulse);
    }
}

Routine DropProp::activate() {
    co_await Seconds(Delay);
    GameScene* scene = GameScene::Self();
    if (!scene) {
        co_await NextFrame();
        scene = GameScene::Self();
    }
    // After game over the drop stays dormant, so it is neither offered nor credited.
    if (scene && scene->GameState() == GamePlayingState::GameOver) co_return;
    const bool takenAtOnce = scene && (scene->GetGameMode() == GameMode::SnipeMode ||
                                       scene->stagePlayType == static_cast<int>(StagePlayType::Reward));
    Player* player = scene ? scene->player.TryGet() : nullptr;
    if (takenAtOnce || !player) {
        onPickUp();
        co_return;
    }
    // The path answer may come after the drop is gone or has left DORMANT, so the callback holds a
    // Ref and tests both.
    Ref<DropProp> self = this;
    player->CheckPath(Owner().Position(), [self](bool reachable) {
        DropProp* drop = self.TryGet();
        if (!drop || drop->state() != GamePropState::DORMANT) return;
        if (reachable) {
            drop->OnActivate();
        } else {
            drop->onPickUp();
        }
    });
}

void DropProp::OnActivate() {
    timer = 0;
    state(GamePropState::ACTIVATE);
}

void DropProp::OnFrame() {
    // A Duration of 0 means no time limit.
    if (state() != GamePropState::ACTIVATE || Duration == 0) return;
    if (Duration > timer) {
        timer += Time::Delta();
    } else {
        OnHide();
    }
}

void DropProp::OnTriggerEnter(Collider& other) {
    TryCollect(other);
}

// A player already standing in the trigger when the drop turns active gets no new enter call, so
// staying has to collect too.
void DropProp::OnTriggerStay(Collider& other) {
    TryCollect(other);
}

void DropProp::TryCollect(const Collider& other) {
    if (state() != GamePropState::ACTIVATE) return;
    const SceneObject& object = other.Owner();
    if (object.Layer() == PhysicsLayer::PLAYER && object.Tag() == "Player") onPickUp();
}

void DropProp::onPickUp() {
    if (UIManager* pages = UIManager::Instance()) {
        if (ITask* task = pages->GetFightingTask()) task->ShowPickUp(Type, item_);
    }
    OnHide();
}

void DropProp::OnHide() {
    // Leaving ACTIVATE makes a further trigger call do nothing, so one touch is not credited
    // twice.
    state(GamePropState::NONE);
    Owner().SetActive(false);
}

}  // namespace mortwake
