#pragma once

#include <vector>

#include "stage/task.h"

namespace mortwake {

class EnemySpawnBase;

/// Kill listed enemies (KILL_TARGET: every watched spawn point cleared) or a number of them (KILL_NUMBER).
class KillMonsterTask : public Task {
public:
    std::vector<bool> ControlKey;  ///< Per spawn point: the task starts it.
    std::vector<Ref<EnemySpawnBase>> MonterControllers;
    std::vector<EnemyType> TargetMonsters;
    int TargetMonsterCount = 0;
    int monsterCount = 0;
    int simulateMonsterCount = 0;
    std::vector<bool> CompleteKey;          ///< Per spawn point: all its enemies are dead.
    std::vector<bool> simulateCompleteKey;  ///< The same, were the previewed shot fired.

    void Init(Callback callback) override;
    void OnActivate() override;
    void InitView(ITask* view) override;
    void StartSimulate() override;
    bool FinishSimulate() override;
    void OnPause(bool pause) override;
    void SetKillMonster(EnemyType type, bool simulate) override;

private:
    void CheckTask();
};

}  // namespace mortwake
