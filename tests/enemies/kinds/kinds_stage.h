#pragma once
// The enemies' small battle with what the armed and special kinds need besides: the player itself (cover is judged
// against it, blasts and pulses hurt it), walls on the line-of-sight layer, and a blow to deal.

#include "battle/player.h"
#include "enemies/enemy_stage.h"
#include "engine/anim/rig.h"
#include "engine/physics/box_collider.h"

namespace mortwake::testing {

class KindsStage : public EnemyStage {
protected:
    static constexpr int kWallLayer = 28;

    /// The battle's player at `at`, a target of the enemies, with its health full.
    Player& AddPlayer(const Vec3& at) {
        SceneObject& body = world.CreateObject("Player");
        body.SetPosition(at);
        body.SetLayer(kPlayerLayer);
        body.SetTag("Player");
        auto& capsule = body.AddComponent<CapsuleCollider>();
        capsule.isTrigger = true;
        capsule.radius = 0.3f;
        capsule.height = 1.8f;
        capsule.center = {0, 0.9f, 0};
        Player& hero = body.AddComponent<Player>();
        hero.hp = hero.maxHP = 1000;
        scene->player = &hero;
        scene->RegistEnemyTarget(hero, true);
        return hero;
    }
    /// A wall `size` big whose foot stands at `at`.
    SceneObject& AddWall(const Vec3& at, const Vec3& size) {
        SceneObject& wall = world.CreateObject("Wall");
        wall.SetPosition(at + Vec3(0, size.y / 2, 0));
        wall.SetLayer(kWallLayer);
        wall.AddComponent<BoxCollider>().size = size;
        return wall;
    }
    static DamageInfo Blow(float damage, const Vec3& at, HumanBone bone = HumanBone::Hips) {
        DamageInfo hit;
        hit.damage = damage;
        hit.hurtBone = static_cast<int>(bone);
        hit.hurtPos = at;
        return hit;
    }
};

}  // namespace mortwake::testing
