/*
 * Carries a thrown bomber from its fall to a single burst that can hurt the player. SetPosition
 * splits the throw into a ground point for the object and a raised body, and DoAppear lowers that
 * body while the object slides forward. Damage, the clip's key frame and a recycle all meet in
 * OnDead, whose dead state keeps the burst from repeating. InitAppearSpeed only stores the speeds,
 * so it has to come before the first DoAppear step that should use them.
 */
#include "enemies/enemy_bomber.h"

#include <algorithm>

#include "battle/game_scene.h"
#include "battle/player.h"
#include "enemies/enemy_collider.h"
#include "enemies/enemy_state.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace mortwake {

DESCRIBE(EnemyBomber, BaseEnemy, FIELDS(bombEffectRoot, bombRadius, aniAnchor, dropSpeed, forwardSpeed),
         METHODS(DoBomb));

void EnemyBomber::OnWake() {
    // A thrown bomber has no bar, camera, ragdoll, merged body or visibility listener: it counts as always seen.
    if (!nav) nav = GetComponent<NavAgent>();
    if (!animator) animator = GetComponent<Animator>();
    BindParts();
}

void EnemyBomber::SetPosition(const Vec3& position) {
    constexpr int kWalkableMask = 1;
    NavHit ground;
    // With no walkable surface within kFloorSearch, neither the object nor its body is moved.
    if (!Navigation::FindNearest(position, kFloorSearch, kWalkableMask, ground)) return;
    Owner().SetPosition(ground.position);
    // The body takes the offset the object gave up. Thrown at height 6 over ground at 2, the
    // object stands at 2 and the body hangs 4 above it, which is the fall DoAppear works off.
    if (SceneObject* body = aniAnchor.TryGet())
        body->SetLocalPosition(Owner().InverseTransformDirection(position - ground.position));
}

void EnemyBomber::InitAppearSpeed(float drop, float forward) {
    dropSpeed = drop;
    forwardSpeed = forward;
}

void EnemyBomber::Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) {
    BeginLife(type, actionID, info);
    // Entered directly: a bomber taken from its pool after an earlier burst is still dead, and SetState would
    // refuse to leave that.
    EnterLife(first ? first : APPEAR_STATE, false);
}

void EnemyBomber::DoWakeUp() {
    SetState(MOVE_STATE);
}

void EnemyBomber::DoAppear(float dt) {
    SceneObject* body = aniAnchor.TryGet();
    if (!body) return;
    const float height = body->LocalPosition().y;
    if (height <= 0) return;
    Owner().SetPosition(Owner().Position() + Owner().Forward() * forwardSpeed * dt);
    // From height 4 with dropSpeed 8 and steps of 0.1, each step takes 0.8 and the fifth lands.
    // Clamping to 0 makes the landing exact, and the height test above then stops later steps from
    // setting the trigger again.
    const float left = std::max(0.0f, height - dropSpeed * dt);
    body->SetLocalPosition(Vec3(0, left, 0));
    if (left <= 0) {
        if (Animator* clip = animator.TryGet()) clip->SetTrigger("OnBreak");
    }
}

void EnemyBomber::DoHurt(float dt) {
    CaculateHurtID(dt);
}

void EnemyBomber::OnHit(const DamageInfo& hit) {
    if (IsDead()) return;
    ApplyPlainHit(hit, false, false);
    if (hp <= 0) {
        OnDead(false);
        return;
    }
    if (hit.curDot) OnGetDot(hit.curDot);
    // A stunned bomber, or one hit by burning, takes the damage without its state reacting. The
    // state is read after OnGetDot, so a change made there already counts.
    if (State() == STUN_STATE || (hit.curDot && hit.curDot->dotType == DotType::BURNING)) return;
    if (State()) State()->OnHit(*this);
}

void EnemyBomber::DoBomb() {
    OnDead(false);
}

void EnemyBomber::OnDead(bool isRecycle) {
    // One burst a life, however the death comes: by damage, by the clip's key frame or by a recycle.
    if (IsDead()) return;
    // The dead state comes first, so that a call coming back into OnDead during the steps below
    // ends at the guard.
    SetState(DEAD_STATE);
    if (NavAgent* agent = nav.TryGet()) agent->SetEnabled(false);
    if (Animator* clip = animator.TryGet()) clip->SetEnabled(false);
    ReportDeath(isRecycle);
    OnDissolveComplete();
    DoBombEffect();
}

void EnemyBomber::DoBombEffect() {
    ++bursts_;
    const Vec3 here = Owner().Position();
    if (SceneObject* blast = Instantiate(effectPath)) {
        const SceneObject* root = bombEffectRoot.TryGet();
        blast->SetPosition(root ? root->Position() : here);
    }
    GameScene* scene = GameScene::Self();
    Player* hero = scene ? scene->player.TryGet() : nullptr;
    SceneObject* at = hero ? hero->GetTransform() : nullptr;
    if (!at) return;
    const Vec3 gap = at->Position() - here;
    // Compares squares to spare a root, with the edge included and height counted. At radius 3.5
    // the limit is 12.25: a gap of (2, 0, 2.5) gives 10.25 and hits, (2, 0, 3) gives 13 and
    // misses. The gap runs from the bomber itself, not from bombEffectRoot.
    if (glm::dot(gap, gap) <= bombRadius * bombRadius)
        hero->OnHit(damage, PlayerHurtType::Normal, here, HurtEffect::NONE);
}

void EnemyBomber::FindHumanBones() {
    bodyColliders.clear();
    for (EnemyCollider* part : Owner().GetComponentsInChildren<EnemyCollider>(true)) bodyColliders.emplace_back(part);
}

}  // namespace mortwake
