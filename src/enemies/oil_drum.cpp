/*
 * Takes a drum from the boss's hand to its blast. SetToFloor detaches it and must come before
 * DoActive, which starts the roll and the arming delay. OnFrame then moves the root along the
 * floor while the body, a child with its own height, sinks to it. Shots through the player trigger
 * and contacts through the drum triggers both end in DoBomb, which runs once and deals all the
 * damage.
 */
#include "enemies/oil_drum.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "battle/game_scene.h"
#include "battle/player.h"
#include "enemies/base_enemy.h"
#include "enemies/oil_drum_player_trigger.h"
#include "enemies/oil_drum_trigger.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(OilDrum, Component,
         FIELDS(maxHp, attackradius, force, damage2Elite, damage2BOSS, damage2Player, dropSpeed, forwardSpeed, effect,
                nav, anchor, animator, playerTrigger));

void OilDrum::OnWake() {
    hp = maxHp;
    if (!nav) nav = GetComponent<NavAgent>();
    if (!animator) animator = GetComponent<Animator>();
    if (OilDrumPlayerTrigger* part = playerTrigger.TryGet()) part->oilDrum = this;
    // The parts reach the drum through these back links; without them shots and contacts would be
    // dropped.
    for (OilDrumTrigger* contact : Owner().GetComponentsInChildren<OilDrumTrigger>(true)) contact->drum = this;
}

// Splits the drum in two: the root goes to the floor for rolling, and the body keeps the height it
// was carried at. Carried at y 1.4 over a floor at y 0, the root lands at 0 and the body's offset
// is 1.4. With no walkable surface in reach the root stays put and the offset is zero.
void OilDrum::SetToFloor() {
    constexpr int kWalkableMask = 1;
    const Vec3 carried = Owner().Position();
    NavHit ground;
    const Vec3 floor =
        Navigation::FindNearest(carried, kFloorSearch, kWalkableMask, ground) ? ground.position : carried;
    Owner().SetParent(nullptr, true);
    Owner().SetPosition(floor);
    if (SceneObject* body = anchor.TryGet()) body->SetLocalPosition(Owner().InverseTransformDirection(carried - floor));
    if (NavAgent* agent = nav.TryGet()) agent->SetEnabled(true);
}

void OilDrum::DoActive(const Vec3& dir) {
    canMove = true;
    // A rolling drum is what its contact volume may set off.
    isActive_ = true;
    if (Animator* body = animator.TryGet()) body->Play("Roll");
    targetDir = dir;
    StartRoutine(ArmAfterASecond());
}

Routine OilDrum::ArmAfterASecond() {
    co_await Seconds(kArmSeconds);
    if (OilDrumPlayerTrigger* part = playerTrigger.TryGet()) part->isValid = true;
}

void OilDrum::OnFrame() {
    if (!canMove || exploded_) return;
    const float dt = Time::Delta();
    CheckAnchorAxisY(dt);
    Owner().SetPosition(Owner().Position() + targetDir * forwardSpeed * dt);
    // A zero direction has no heading to look along. At 60 frames a second each step closes about
    // 3/60, or 5%, of the remaining turn.
    if (glm::dot(targetDir, targetDir) > math::kEpsilon)
        Owner().SetRotation(math::Lerp(Owner().Rotation(), math::LookRotation(targetDir), kTurnRate * dt));
}

void OilDrum::CheckAnchorAxisY(float dt) {
    SceneObject* body = anchor.TryGet();
    if (!body) return;
    const float height = body->LocalPosition().y;
    // Never rises and never passes the floor: from 1.4 at 2 metres a second it lands after 0.7 s.
    // An offset already below zero is lifted to 0, and any sideways offset is dropped on the first
    // step.
    body->SetLocalPosition(Vec3(0, std::clamp(height - dropSpeed * dt, 0.0f, std::max(height, 0.0f)), 0));
}

void OilDrum::OnHit(const DamageInfo& info) {
    const OilDrumPlayerTrigger* part = playerTrigger.TryGet();
    // Shots before arming are ignored, as are those after health has run out. With 100 health, two
    // hits of 60 leave 40, then -20, and the second sets off the blast.
    if (hp <= 0 || !part || !part->isValid) return;
    hp -= info.damage;
    if (hp <= 0) DoBomb();
}

void OilDrum::DoBomb() {
    if (exploded_) return;
    // Set before any damage is dealt, so that a second contact or a shot arriving during the blast
    // finds it done.
    exploded_ = true;
    canMove = false;
    // Read before the drum is put away, since the effect, the search and the pushes all start from
    // this point.
    const Vec3 here = Owner().Position();
    Owner().SetActive(false);
    GetWorld().Destroy(Owner());
    if (!effect.empty()) {
        if (SceneObject* blast = Instantiate(effect)) {
            blast->SetPosition(here);
            if (auto* particles = blast->GetComponent<ParticleSystem>()) particles->Play();
        }
    }
    GameScene* scene = GameScene::Self();
    if (!scene) return;
    std::vector<BaseEnemy*> near;
    scene->SeekEnemiesInRadius(here, attackradius, near);
    // A blast may kill: hold each enemy by a handle and hit from the last found to the first.
    std::vector<Ref<BaseEnemy>> struck(near.begin(), near.end());
    for (auto it = struck.rbegin(); it != struck.rend(); ++it) {
        BaseEnemy* enemy = it->TryGet();
        if (!enemy) continue;
        DamageInfo blow;
        // Shares are of maximum, not remaining, health: at the default values a boss with 1000
        // loses 100 and an elite 500. Infinite damage exceeds whatever health an ordinary enemy
        // has.
        switch (BaseEnemy::GetEnemyCategory(enemy->EType())) {
            case EnemyCategory::BOSS: blow.damage = enemy->MaxHP() * damage2BOSS; break;
            case EnemyCategory::ELITE: blow.damage = enemy->MaxHP() * damage2Elite; break;
            default: blow.damage = std::numeric_limits<float>::infinity(); break;
        }
        blow.weapon = WeaponType::None;
        blow.hurtBone = static_cast<int>(HumanBone::Spine);
        // Blood, numbers and the body's throw start at the enemy, not at the world's origin.
        blow.hurtPos = enemy->Owner().Position();
        blow.hurtOrigion = here;
        blow.hitForce = force;
        blow.hurtObj = enemy->GetHurtObj(static_cast<int>(HumanBone::Spine));
        enemy->OnHit(blow);
    }
    Player* player = scene->player.TryGet();
    SceneObject* body = player ? player->GetTransform() : nullptr;
    if (!body) return;
    const Vec3 gap = body->Position() - here;
    // Squares are compared to spare a root: a radius of 5 reaches a squared gap of 25, edge
    // included. With a factor of 0.3, a player of 200 maximum health takes 60.
    if (glm::dot(gap, gap) <= attackradius * attackradius)
        player->OnHit(damage2Player * player->MaxHP(), PlayerHurtType::Normal, here, HurtEffect::NONE);
}

}  // namespace mortwake
