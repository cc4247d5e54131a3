#pragma once

#include <memory>
#include <vector>

#include "enemies/spawn/enemy_spawn_base.h"

namespace mortwake {

/// A spawn point that makes a fixed list of single enemies at their own anchors, one after another, each with its
/// own starting state and patrol; those that start in SHOW are held back until the point is triggered.
class MiniEnemySpawn : public EnemySpawnBase {
public:
    std::vector<std::shared_ptr<MiniSpawnInfo>> spawnInfos;
    bool resetAfterAllSpawn = false;
    std::vector<Ref<BaseEnemy>> showEnemy;  ///< Made, held in SHOW, not yet registered.
    bool triggered = false;
    int spawnIndex = 0;  ///< The next entry to make.

    static EnemySpawnBase& CreateFromAsset(MiniSpawnAsset& asset);

    void DoSpawn() override;
    void DoTrigger() override;
    void DoReset() override;
    void OnEnemyCreated(BaseEnemy& enemy, std::shared_ptr<EnemySpawnInfo> info,
                        std::shared_ptr<WavePoint> pointInfo) override;
    void OnEnemyDie(BaseEnemy& enemy, bool isRecycle) override;
    void Copy2Asset() override;

    /// Asks for the entry at spawnIndex.
    void CreateEnemy();
    void CreateEnemy(const std::shared_ptr<MiniSpawnInfo>& info);
    using EnemySpawnBase::CreateEnemy;
    /// Triggers the point by hand, for debugging a level.
    void TestTrigger() { DoTrigger(); }
    /// Whether the chain of creation is running (an entry has been asked for and not yet made).
    bool Spawning() const { return chainRunning_; }

private:
    bool chainRunning_ = false;
};

}  // namespace mortwake
