/*
 * Counts down between pulses and, at zero, hurts each listed target within the outer radius.
 * OnWake squares both radii so that DoRadiate can compare squared gaps, and each Init restarts the
 * countdown.
 */
#include "enemies/enemy_radiate.h"

#include <vector>

#include "battle/game_scene.h"
#include "battle/i_enemy_hit_able.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(EnemyRadiate, BaseEnemy, FIELDS(specialDmg, interval, outerCircle, innerCircle));

void EnemyRadiate::OnWake() {
    BaseEnemy::OnWake();
    // Squared here and not in Init, because a second pass would turn 6 into 36 and then into 1296.
    outerCircle *= outerCircle;
    innerCircle *= innerCircle;
}

void EnemyRadiate::Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) {
    BaseEnemy::Init(type, first, actionID, info);
    counter = interval;
}

void EnemyRadiate::DoLogic(float dt) {
    if (!canMove) return;
    BaseEnemy::DoLogic(dt);
    CountInterval(dt);
}

void EnemyRadiate::CountInterval(float dt) {
    if (IsDead()) return;
    counter -= dt;
    if (counter > 0) return;
    DoRadiate();
    // The overshoot is dropped and a long step gives one pulse: with interval 1 and steps of 0.4,
    // pulses fall 1.2 seconds apart.
    counter = interval;
}

void EnemyRadiate::DoRadiate() {
    GameScene* scene = GameScene::Self();
    if (!scene) return;
    const Vec3 here = Owner().Position();
    // A pulse may end a target, which then leaves the list: walk a copy.
    const std::vector<Ref<IEnemyHitAble>> targets = scene->GetEnemyTargetList();
    for (const Ref<IEnemyHitAble>& entry : targets) {
        IEnemyHitAble* victim = entry.TryGet();
        SceneObject* at = victim ? victim->GetTransform() : nullptr;
        if (!at) continue;
        const Vec3 gap = at->Position() - here;
        const float distance = glm::dot(gap, gap);
        if (distance > outerCircle) continue;
        // With radii 6 and 3 the limits are 36 and 9: a gap of exactly 3 counts once, and one of
        // exactly 6 is still hit.
        const float near = distance < innerCircle ? 2 : 1;
        victim->OnHit(damage * specialDmg * near, PlayerHurtType::Normal, here, HurtEffect::RADIATE);
    }
}

}  // namespace mortwake
