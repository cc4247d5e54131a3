/*
 * Builds a mini spawn point from its record and makes its enemies in a chain. DoSpawn asks for the
 * first entry, and each OnEnemyCreated sets up the new enemy, moves spawnIndex on and asks for the
 * next, until the list ends and OnAllSpawned is raised. The triggered flag decides whether an
 * enemy that starts in SHOW waits in showEnemy or joins at once, and DoTrigger empties that
 * waiting list.
 */
#include "enemies/spawn/mini_enemy_spawn.h"

#include "battle/game_scene.h"
#include "enemies/base_enemy.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "stage/scene_prefabs.h"

namespace mortwake {

DESCRIBE(MiniEnemySpawn, EnemySpawnBase, FIELDS(resetAfterAllSpawn, triggered, spawnIndex), METHODS(TestTrigger));

EnemySpawnBase& MiniEnemySpawn::CreateFromAsset(MiniSpawnAsset& asset) {
    MiniEnemySpawn& point = EnemySpawnBase::CreateFromAsset<MiniEnemySpawn>(asset);
    point.resetAfterAllSpawn = asset.resetAfterAllSpawn;
    point.spawnInfos = asset.spawnInfos;
    point.Init();
    return point;
}

void MiniEnemySpawn::DoSpawn() {
    // A second start (a box and a plot, a task or a link) while the chain runs, or once all are made, would index
    // past the list or make an entry twice.
    if (chainRunning_ || allSpawned) return;
    EnemySpawnBase::DoSpawn();
    CreateEnemy();
}

void MiniEnemySpawn::CreateEnemy() {
    if (spawnIndex >= static_cast<int>(spawnInfos.size())) {
        log::Error("{}: a mini spawn point needs an entry", Path());
        return;
    }
    CreateEnemy(spawnInfos.at(spawnIndex));
}

// The callback names the base method, but the call is virtual, so it arrives in the OnEnemyCreated
// below. chainRunning_ is set before the request so that it already holds if the enemy is made
// during the call.
void MiniEnemySpawn::CreateEnemy(const std::shared_ptr<MiniSpawnInfo>& info) {
    chainRunning_ = true;
    EnemySpawnBase* self = this;
    EnemySpawnBase::CreateEnemy(info, nullptr, info->anchorTrans.position, info->anchorTrans.rotation,
                                {self, &EnemySpawnBase::OnEnemyCreated});
}

void MiniEnemySpawn::OnEnemyCreated(BaseEnemy& enemy, std::shared_ptr<EnemySpawnInfo> info,
                                    std::shared_ptr<WavePoint>) {
    // The cast holds because the CreateEnemy above passes a MiniSpawnInfo.
    auto entry = std::static_pointer_cast<MiniSpawnInfo>(info);
    // A SHOW enemy made once the point is already triggered would be held for ever: it joins at once instead.
    const bool held = entry->stateKey == StateKey::SHOW && !triggered;
    if (held)
        showEnemy.emplace_back(&enemy);
    else
        RegisterEnemy(enemy);
    enemy.SetPatrolInfo(entry->patrolInfo);
    enemy.Init(entry->type, GetEnemyStateByKey(entry->stateKey), entry->actionID, *info);
    EnemySpawnBase* self = this;
    enemy.SetDeadCallback({self, &EnemySpawnBase::OnEnemyDie});
    enemy.SetSimulateDead({self, &EnemySpawnBase::OnSimulateEnemyDie});
    // With invade set, a hit on one enemy triggers the whole point.
    enemy.SetHitCallBack(invade ? Action<>(self, &EnemySpawnBase::DoTrigger) : Action<>());
    if (entry->stateKey == StateKey::SHOW && triggered) enemy.DoWakeUp();
    spawnIndex += 1;
    // With three entries, spawnIndex goes from 0 to 3: after the first two enemies it is 1 and 2
    // and the chain goes on, after the third it is 3 and the chain ends.
    if (spawnIndex < static_cast<int>(spawnInfos.size())) {
        CreateEnemy();
        return;
    }
    chainRunning_ = false;
    allSpawned = true;
    OnAllSpawned();
    // Comes after OnAllSpawned, so the event still sees allSpawned set; afterwards DoSpawn can run
    // the list again from entry 0.
    if (resetAfterAllSpawn) DoReset();
}

void MiniEnemySpawn::DoReset() {
    spawnIndex = 0;
    allSpawned = false;
}

void MiniEnemySpawn::DoTrigger() {
    if (triggered) return;
    // Set before anything is woken, so a trigger that comes back in during this call returns at
    // once.
    triggered = true;
    EnemySpawnBase::DoTrigger();
    // Walks a copy, so a change to enemyList during a wake-up cannot invalidate the loop. Held
    // enemies are registered only afterwards.
    for (const Ref<BaseEnemy>& entry : std::vector<Ref<BaseEnemy>>(enemyList)) {
        if (BaseEnemy* enemy = entry.TryGet()) enemy->DoWakeUp();
    }
    const std::vector<Ref<BaseEnemy>> held = std::exchange(showEnemy, {});
    for (const Ref<BaseEnemy>& entry : held) {
        BaseEnemy* enemy = entry.TryGet();
        if (!enemy) continue;
        RegisterEnemy(*enemy);
        enemy->DoWakeUp();
    }
}

void MiniEnemySpawn::OnEnemyDie(BaseEnemy& enemy, bool isRecycle) {
    EnemySpawnBase::OnEnemyDie(enemy, isRecycle);
    if (enemyList.empty()) OnAllEnemyDie();
}

void MiniEnemySpawn::Copy2Asset() {
    auto asset = std::make_shared<MiniSpawnAsset>();
    CopyBaseColliders(*asset);
    asset->resetAfterAllSpawn = resetAfterAllSpawn;
    asset->spawnInfos = spawnInfos;
    // Without a ScenePrefabs in the world the new record is dropped.
    if (ScenePrefabs* builder = GetWorld().FindComponent<ScenePrefabs>())
        builder->EditedLevel().miniSpawns.push_back(asset);
}

}  // namespace mortwake
