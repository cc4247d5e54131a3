/*
 * Drives a trap from dormant through active to hidden. Init arms it, a contact activates it, and
 * OnFrame counts the time until destroy is called; the hit target on the body leads to the same
 * destroy. From there a routine waits for the burst effect and then hides the object.
 */
#include "stage/trap_prop.h"

#include "app/game_audio_manager.h"
#include "app/scene_constants.h"
#include "app/ui_manager.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle_ui/fighting_page.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "stage/hitable_object.h"

namespace mortwake {

DESCRIBE_ENUM(TrapType, NONE, DAMAGE, BIND, POISON);
DESCRIBE(TrapProp, Prop,
         FIELDS(Type, Endurance, Damage, Frequency, EffectScope, PropAnimator, AnimationName, DestroyEffect,
                ignorParticleTime));

namespace {
constexpr const char* kEffectFolder = "Prefabs/Effects/";

Player* BattlePlayer() {
    GameScene* scene = GameScene::Self();
    return scene ? scene->player.TryGet() : nullptr;
}
}  // namespace

// Clears the flags of an earlier run and arms the trap. A body without a HitableObject is
// accepted; such a trap gets no destroy callback from shots and ends through its timer.
void TrapProp::Init() {
    destroyed_ = false;
    playerEntered_ = false;
    SceneObject* body = PropObject.TryGet();
    hitable_ = body ? body->GetComponent<HitableObject>() : nullptr;
    if (HitableObject* target = hitable_.TryGet()) target->Init(Endurance, {this, &TrapProp::destroy});
    state(GamePropState::DORMANT);
}

void TrapProp::OnTriggerEnter(Collider& other) {
    // A contact during the active time is ignored, so it neither restarts the timer nor hurts the
    // player again.
    if (state() != GamePropState::DORMANT) return;
    const SceneObject& object = other.Owner();
    if (object.Layer() != PhysicsLayer::PLAYER && object.Layer() != PhysicsLayer::ENEMY) return;
    // An enemy or a scene character sets it off too, but only the player stepping in is hurt or held by it.
    playerEntered_ = object.Layer() == PhysicsLayer::PLAYER && object.Tag() == "Player";
    OnActivate();
}

void TrapProp::OnActivate() {
    state(GamePropState::ACTIVATE);
    timer = 0;
    if (ParticleSystem* effect = Effect.TryGet()) effect->Play(true);
    if (Animator* animator = PropAnimator.TryGet(); animator && !AnimationName.empty()) animator->Play(AnimationName);
    // Stays null when something other than the player set the trap off or no battle scene exists,
    // so the harmful cases below test it first.
    Player* player = playerEntered_ ? BattlePlayer() : nullptr;
    const Vec3 at = Owner().Position();
    switch (Type) {
        case TrapType::DAMAGE:
            if (player) player->OnHit(Damage, PlayerHurtType::Normal, at, HurtEffect::NONE);
            break;
        case TrapType::BIND:
            if (player) {
                player->DisableMove(Duration);
                player->OnHit(Damage, PlayerHurtType::Normal, at, HurtEffect::NONE);
            }
            // The sound plays whoever was caught, while the clamp effect on the page is for the
            // player alone.
            if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlayTrapAudio();
            if (!player) break;
            if (UIManager* pages = UIManager::Instance()) {
                if (FightingPage* page = pages->GetPage<FightingPage>()) page->ShowClampEffect(Duration);
            }
            break;
        case TrapType::POISON: delta = 0; break;
        case TrapType::NONE: break;
    }
}

void TrapProp::OnFrame() {
    // A Duration of zero or less means no time limit: the trap then stays active until destroy is
    // called from elsewhere. Once destroyed_ is set, the count stops while the delayed hiding is
    // pending.
    if (state() != GamePropState::ACTIVATE || Duration <= 0 || destroyed_) return;
    // The test comes before the time is added, so the end falls on the frame after the limit is
    // reached: with Duration 2 and steps of 0.5, four frames bring the timer to 2 and the fifth
    // destroys the trap.
    if (timer < Duration) {
        const float dt = Time::Delta();
        timer += dt;
        if (Type == TrapType::POISON) {
            delta += dt;
            if (delta >= Frequency) delta = 0;
        }
        return;
    }
    destroy();
}

void TrapProp::destroy() {
    // Both the timer and the hit target can get here; without this guard a second call would spawn
    // another effect and start another hiding routine.
    if (destroyed_) return;
    destroyed_ = true;
    float effectTime = 0;
    if (!DestroyEffect.empty()) {
        if (SceneObject* made = Template::Instantiate(kEffectFolder + DestroyEffect)) {
            made->SetPosition(Owner().Position());
            made->SetActive(true);
            const auto& children = made->Children();
            // The waiting time comes from the effect's first child; without a child or a particle
            // system on it, the delay stays 0.
            const ParticleSystem* burst = children.empty() ? nullptr : children.front()->GetComponent<ParticleSystem>();
            if (burst) effectTime = burst->Duration();
        }
    }
    StartRoutine(SetHide(ignorParticleTime ? 0 : effectTime));
}

Routine TrapProp::SetHide(float delay) {
    co_await Seconds(delay);
    OnHide();
}

void TrapProp::OnHide() {
    // With NONE the trap no longer answers contacts, which need DORMANT; Init arms it again.
    state(GamePropState::NONE);
    Owner().SetActive(false);
}

}  // namespace mortwake
