/*
 * Throws a decoy that pulls nearby enemies onto itself and gives them back when its time is up.
 * Activate rearms the flags and starts the warning sound, then OnWork counts the time and sweeps
 * for enemies at intervals. isEffect marks the lure as live: OnWork does nothing without it, and
 * OnDisable uses it to tell whether enemies must still be released. An enemy's own target is the
 * only record of who is held, so no list is kept here.
 */
#include "stage/sneer_bomb.h"

#include "app/game_audio_manager.h"
#include "battle/game_scene.h"
#include "enemies/base_enemy.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(SNEER_BOMB, BlastProp, FIELDS(WarningSound));

void SNEER_BOMB::Activate(const Vec3& direction) {
    Init();
    if (RigidBody* body = body_.TryGet()) body->isKinematic = false;
    Owner().SetActive(true);
    Throw();
    Owner().SetEulerAngles(direction);
    haveBoom = false;
    isDelay = true;
    isEffect = true;
    // Ends the sound of an earlier throw before warning_ is overwritten, as its source could not
    // be stopped from here afterwards.
    StopWarning();
    if (WarningSound) {
        if (GameAudioManager* audio = GameAudioManager::Instance())
            warning_ = audio->PlaySoundInGame(WarningSound, true, false);
    }
}

bool SNEER_BOMB::IsVisible() const {
    return Owner().ActiveInHierarchy();
}

// Compares through the IEnemyHitAble base, whose address can differ from the object's own because
// the class has two bases.
bool SNEER_BOMB::HoldsOn(const BaseEnemy& enemy) const {
    return enemy.target.TryGet() == static_cast<const IEnemyHitAble*>(this);
}

void SNEER_BOMB::OnWork() {
    if (!isEffect) return;
    const float dt = Time::Delta();
    // Delay only holds back the particle effect; the lure and its duration run from the first
    // frame.
    if (isDelay) {
        if (delay < Delay) {
            delay += dt;
        } else if (ParticleSystem* show = ExplodeParticle.TryGet(); show && !show->Owner().ActiveSelf()) {
            show->Owner().SetActive(true);
            show->Play();
        }
    }
    if (duration < Duration) {
        duration += dt;
        // The frame that finds the interval full sweeps instead of counting: with Rate 0.5 and
        // steps of 0.25, two frames fill it and the third sweeps.
        if (rate < Rate) {
            rate += dt;
        } else {
            rate = 0;
            FindEnemyInRange();
        }
        return;
    }
    // Cleared first, so that the ending runs once per throw.
    isEffect = false;
    duration = 0;
    Boom();
    StartRoutine(Suicide());
}

void SNEER_BOMB::FindEnemyInRange() {
    GameScene* scene = GameScene::Self();
    if (!scene) return;
    const Vec3 at = Owner().Position();
    for (const Ref<BaseEnemy>& live : scene->GetEnemys()) {
        BaseEnemy* enemy = live.TryGet();
        if (!enemy) continue;
        if (glm::distance(at, enemy->Owner().Position()) <= Range) {
            // Enemies already held are not given the same order again, and below, one focused on
            // something else is left alone.
            if (!HoldsOn(*enemy)) enemy->SetForceFocusTarget(this);
        } else if (HoldsOn(*enemy)) {
            enemy->SetForceFocusTarget(nullptr);
        }
    }
}

void SNEER_BOMB::SetEnemyTarget(IEnemyHitAble* target) {
    (void)target;
    GameScene* scene = GameScene::Self();
    if (!scene) return;
    for (const Ref<BaseEnemy>& live : scene->GetEnemys()) {
        if (BaseEnemy* enemy = live.TryGet(); enemy && HoldsOn(*enemy)) enemy->SetForceFocusTarget(nullptr);
    }
}

void SNEER_BOMB::OnSuicide() {
    SetEnemyTarget(nullptr);
}

void SNEER_BOMB::OnDisable() {
    // Put away in mid-lure (the battle closing), it lets go of its enemies and its warning stops with it.
    if (isEffect) SetEnemyTarget(nullptr);
    isEffect = false;
    StopWarning();
}

void SNEER_BOMB::StopWarning() {
    if (AudioSource* source = warning_.TryGet()) source->Stop();
    warning_.Reset();
}

}  // namespace mortwake
