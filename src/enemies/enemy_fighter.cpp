/*
 * Sets up a melee fighter's life and swaps its animation graph as its shield comes and goes. Init
 * puts on the shielded graph, begins the life, hands out weapon and shield, and only then enters
 * the first state. A broken shield brings back the normal graph and sends the fighter into
 * SKILL_STATE. Death and leaving life both drop a shield that is still held.
 */
#include "enemies/enemy_fighter.h"

#include <algorithm>

#include "app/game_audio_manager.h"
#include "battle/action_listener.h"
#include "enemies/enemy_shield.h"
#include "enemies/enemy_state.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_graph.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/describe.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(EnemyFighter, ArmedEnemy, FIELDS(isShielded, shieldPoint, overrideController, normalAniController),
         METHODS(OnShieldHurtOver, ChangeAnimatorController, GetHurt));

// The animator's own graph has to be remembered before Init can replace it with the shielded one.
// The animator field may still be empty at this point, hence the search on the object.
void EnemyFighter::OnWake() {
    if (Animator* body = animator ? animator.TryGet() : GetComponent<Animator>(); body && !normalAniController)
        normalAniController = body->graph;
    BaseEnemy::OnWake();
}

// A missing graph, or the one already in use, changes nothing, so repeated calls do not rebuild
// the behaviours.
void EnemyFighter::UseGraph(const std::shared_ptr<AnimatorGraph>& graph) {
    Animator* body = animator.TryGet();
    if (!body || !graph || body->Graph() == graph.get()) return;
    body->SetGraph(graph);
    // A new graph makes new behaviours: they report to this fighter again.
    for (const auto& behaviour : body->Behaviours()) {
        if (auto* listener = dynamic_cast<ActionListener*>(behaviour.get())) listener->SetListener(this);
    }
}

void EnemyFighter::Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) {
    ShowFlag(first);
    if (isShielded) UseGraph(overrideController);
    BeginLife(type, actionID, info);
    EquipRandomWeapon();
    EquipShield();
    EnterLife(first, false);
}

void EnemyFighter::DoEquipWeapon(EnemyWeapon* carried) {
    ArmedEnemy::DoEquipWeapon(carried);
    // The people's blow is a short hook across the body: whatever it holds lands no further off than the
    // template's reach, so a long weapon's reach would leave it swinging at the air in front of its target.
    attackRadius = std::min(attackRadius, TemplateAttackRadius());
}

void EnemyFighter::EquipShield() {
    if (!isShielded) return;
    // A shield from before is released first, or nothing would refer to it any longer.
    LetGoOfShield();
    // Without a shieldPoint the shield hangs on the fighter itself.
    SceneObject* hold = shieldPoint ? shieldPoint.TryGet() : &Owner();
    SceneObject* made = Instantiate(kShieldTemplate, hold);
    EnemyShield* shield = made ? made->GetComponent<EnemyShield>() : nullptr;
    if (!shield) return;
    made->SetLocalPose(Vec3(0), Quat(1, 0, 0, 0));
    shield->Init(*this);
    enemyShield = shield;
}

void EnemyFighter::SetState(EnemyState* next) {
    // The trigger fires on each request for the hurt state, even when the fighter is already in
    // it, but not once it is dead.
    if (next == HURT_STATE && !IsDead()) OnHurt();
    ArmedEnemy::SetState(next);
}

void EnemyFighter::SetAttackActionID() {
    // The lower limit of 1 keeps the range from being empty when the template names no attack
    // actions.
    attackActionID = Random::Shared().Range(0, std::max(1, attackActionNum));
}

void EnemyFighter::PlayAttackVoice() {
    GameAudioManager* audio = GameAudioManager::Instance();
    if (audio && attackAudio) audio->PlaySoundInGame(attackAudio, Owner().Position());
}

void EnemyFighter::OnHurt() {
    if (Animator* body = animator.TryGet()) body->SetTrigger("OnHurt");
}

// The push runs against hitbackDirection and ends kHitbackSeconds after hitbackTime; a 0.02 second
// step moves the fighter 0.12 metres.
void EnemyFighter::DoHurt(float dt) {
    if (!lastDamage.hitback || Time::Now() - hitbackTime > kHitbackSeconds) return;
    Owner().SetPosition(Owner().Position() - hitbackDirection * dt * kHitbackSpeed);
}

void EnemyFighter::ChangeAnimatorController() {
    UseGraph(normalAniController);
}

void EnemyFighter::OnShieldBroken() {
    shieldBroken_ = true;
    // The graph is changed before the trigger is set, so that the trigger reaches the graph that
    // will play the break.
    UseGraph(normalAniController);
    if (Animator* body = animator.TryGet()) body->SetTrigger(SHIELD_BREAK);
    SetState(SKILL_STATE);
    if (EnemyShield* shield = enemyShield.TryGet()) shield->DoDestroy();
    // Forgetting the shield here keeps a later death from releasing it a second time.
    enemyShield = nullptr;
}

// Clearing the reference makes a second call do nothing, which matters because both OnDead and
// OnLeaveLife come here.
void EnemyFighter::LetGoOfShield() {
    if (EnemyShield* shield = enemyShield.TryGet()) shield->DoDelayDestroy();
    enemyShield = nullptr;
}

void EnemyFighter::OnLeaveLife() {
    ArmedEnemy::OnLeaveLife();
    LetGoOfShield();
}

void EnemyFighter::OnDead(bool isRecycle) {
    if (IsDead()) return;
    LetGoOfShield();
    ArmedEnemy::OnDead(isRecycle);
}

}  // namespace mortwake
