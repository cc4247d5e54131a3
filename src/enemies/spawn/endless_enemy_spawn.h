#pragma once

#include <memory>
#include <vector>

#include "enemies/spawn/enemy_spawn_base.h"

namespace mortwake {

/// A spawn point that alternates spawning phases (one enemy per interval for a duration) with pauses, up to a total,
/// and skips while the battle already holds too many enemies.
class EndlessEnemySpawn : public EnemySpawnBase {
public:
    int maxSpawn = 0;  ///< Still to make; negative never reaches 0.
    int maxLimitNum = 0;
    float interval = 0;  ///< Seconds.
    float duration = 0;
    float waveColdDown = 0;
    bool needCloseTrigger = false;
    Ref<BoxCollider> closeCollider;
    std::vector<std::shared_ptr<WavePoint>> wavePoint;
    std::vector<std::shared_ptr<WaveSpawnInfo>> enemyInfo;
    bool isSpawn = false;
    float intervalCount = 0;
    float durationCount = 0;
    float coldDownCount = 0;
    int maxSpawnRecorder = 0;

    static EnemySpawnBase& CreateFromAsset(EndlessSpawnAsset& asset);

    void Init() override;
    void DoSpawn() override;
    void DoStop() override;
    void DoReset() override;
    void DoLogic(float dt) override;
    void OnEnemyCreated(BaseEnemy& enemy, std::shared_ptr<EnemySpawnInfo> info,
                        std::shared_ptr<WavePoint> pointInfo) override;
    void OnEnemyDie(BaseEnemy& enemy, bool isRecycle) override;
    void Copy2Asset() override;

    void CreateEnemy();
    using EnemySpawnBase::CreateEnemy;
    /// Steps a timer: an idle (negative) one answers false; otherwise it runs down and, on crossing 0, calls
    /// `onCrossZero`; answers whether it is still above 0.
    bool CaculateValue_Greater_0(float& value, float dt, void (EndlessEnemySpawn::*onCrossZero)());
    void OnColdOver();
    void OnDurationOver();
    void OnIntervalOver();
    void OnCloseColliderTrigger();
};

}  // namespace mortwake
