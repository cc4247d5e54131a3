/*
 * Releases waves of enemies on a timer. DoSpawn arms the first wave, and DoLogic counts
 * spawnDuration down and calls CreateEnemy when it runs out, which sets the next wait or moves on
 * to the next wave. After a wave with needBreak, isBreak halts the timer until OnEnemyDie finds
 * the point empty. Play counts down num in the shared waves, so Init keeps their settings in
 * waveTags and DoReset puts them back.
 */
#include "enemies/spawn/wave_enemy_spawn.h"

#include "battle/game_scene.h"
#include "enemies/base_enemy.h"
#include "engine/core/describe.h"
#include "engine/scene/world.h"
#include "stage/scene_prefabs.h"

namespace mortwake {

DESCRIBE(WaveEnemySpawn, EnemySpawnBase, FIELDS(spawnIndex, inSpawn, spawnDuration, isBreak));

EnemySpawnBase& WaveEnemySpawn::CreateFromAsset(WaveSpawnAsset& asset) {
    WaveEnemySpawn& point = EnemySpawnBase::CreateFromAsset<WaveEnemySpawn>(asset);
    point.spawnInfo = asset.spawnInfo;
    point.spawnPoints = asset.spawnPoints;
    point.Init();
    return point;
}

void WaveEnemySpawn::Init() {
    EnemySpawnBase::Init();
    waveTags.clear();
    // DoReset pairs tags and waves by index, so each wave gets a tag at its own position, even a
    // null one.
    for (const auto& wave : spawnInfo) waveTags.push_back(wave ? wave->GetWaveTag() : WaveTag{});
}

void WaveEnemySpawn::DoSpawn() {
    // inSpawn stays set after the last wave, so a further start does nothing until DoReset clears
    // it.
    if (inSpawn) return;
    EnemySpawnBase::DoSpawn();
    allSpawned = false;
    inSpawn = true;
    SetSpawnInfo(0);
}

void WaveEnemySpawn::SetSpawnInfo(int index) {
    spawnIndex = index;
    spawnDuration = spawnInfo.empty() ? 0 : spawnInfo.at(index)->waveDelay;
}

void WaveEnemySpawn::DoLogic(float dt) {
    // The timer stands still during a break, so the next wave's delay is counted in full once the
    // break ends.
    if (isStoped || isBreak || isPaused || !inSpawn || allSpawned || spawnInfo.empty()) return;
    spawnDuration -= dt;
    // Makes at most one enemy a call, and the overshoot is not carried over: with an interval of
    // 0.5 and a dt of 0.2, the third frame reaches -0.1, and the wait starts again at 0.5.
    if (spawnDuration <= 0) CreateEnemy(*spawnInfo.at(spawnIndex));
}

void WaveEnemySpawn::CreateEnemy(WaveInfo& wave) {
    wave.num -= 1;
    CreateWeighted(wave.waveInfos, spawnPoints);
    if (wave.num != 0) {
        spawnDuration = wave.interval;
        return;
    }
    // spawnIndex already points at the next wave while the break lasts.
    if (wave.needBreak) isBreak = true;
    spawnIndex += 1;
    allSpawned = spawnIndex == static_cast<int>(spawnInfo.size());
    if (allSpawned) {
        OnAllSpawned();
        return;
    }
    spawnDuration = spawnInfo.at(spawnIndex)->waveDelay;
}

void WaveEnemySpawn::OnEnemyCreated(BaseEnemy& enemy, std::shared_ptr<EnemySpawnInfo> info,
                                    std::shared_ptr<WavePoint> pointInfo) {
    EnemySpawnBase::OnEnemyCreated(enemy, info, pointInfo);
    InitPlacedEnemy(enemy, info, pointInfo.get());
}

void WaveEnemySpawn::OnEnemyDie(BaseEnemy& enemy, bool isRecycle) {
    EnemySpawnBase::OnEnemyDie(enemy, isRecycle);
    if (isBreak && enemyList.empty() && spawnIndex < static_cast<int>(spawnInfo.size())) isBreak = false;
    // An empty list between two waves does not count as the end; the last wave must have been made
    // too.
    if (allSpawned && enemyList.empty()) OnAllEnemyDie();
}

void WaveEnemySpawn::DoStop() {
    // The scene is told before DoReset wipes the progress. As the reset also clears inSpawn, the
    // point can be started again.
    if (GameScene* scene = GameScene::Self()) scene->OnEnemySpawnStopped(*this);
    DoReset();
}

void WaveEnemySpawn::DoReset() {
    spawnIndex = 0;
    inSpawn = false;
    spawnDuration = 0;
    isBreak = false;
    isPaused = false;
    isStoped = false;
    allSpawned = false;
    for (std::size_t i = 0; i < spawnInfo.size() && i < waveTags.size(); ++i) spawnInfo[i]->Reset(waveTags[i]);
}

void WaveEnemySpawn::Copy2Asset() {
    auto asset = std::make_shared<WaveSpawnAsset>();
    CopyBaseColliders(*asset);
    asset->spawnPoints = spawnPoints;
    asset->spawnInfo = spawnInfo;
    if (ScenePrefabs* builder = GetWorld().FindComponent<ScenePrefabs>())
        builder->EditedLevel().waveSpawns.push_back(asset);
}

}  // namespace mortwake
