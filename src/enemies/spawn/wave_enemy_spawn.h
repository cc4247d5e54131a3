#pragma once

#include <memory>
#include <vector>

#include "enemies/spawn/enemy_spawn_base.h"

namespace mortwake {

/// A spawn point that releases its waves in order: each waits its delay, then makes its enemies one per interval,
/// each a weighted choice at a random place; a wave may hold the next back until the point has no living enemy.
class WaveEnemySpawn : public EnemySpawnBase {
public:
    std::vector<std::shared_ptr<WavePoint>> spawnPoints;
    std::vector<std::shared_ptr<WaveInfo>> spawnInfo;  ///< Shared with the record; `num` counts down in play.
    int spawnIndex = 0;
    bool inSpawn = false;
    float spawnDuration = 0;  ///< Seconds until the next enemy.
    bool isBreak = false;
    std::vector<WaveTag> waveTags;  ///< Each wave as built.

    static EnemySpawnBase& CreateFromAsset(WaveSpawnAsset& asset);

    void Init() override;
    void DoSpawn() override;
    void DoStop() override;
    void DoReset() override;
    void DoLogic(float dt) override;
    void OnEnemyCreated(BaseEnemy& enemy, std::shared_ptr<EnemySpawnInfo> info,
                        std::shared_ptr<WavePoint> pointInfo) override;
    void OnEnemyDie(BaseEnemy& enemy, bool isRecycle) override;
    void Copy2Asset() override;

    void SetSpawnInfo(int index);
    void CreateEnemy(WaveInfo& wave);
    using EnemySpawnBase::CreateEnemy;
};

}  // namespace mortwake
