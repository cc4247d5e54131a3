#pragma once

#include <vector>

#include "data/battle_kinds.h"
#include "engine/scene/component.h"

namespace mortwake {

/// The stage's process: its nodes, tasks and plots, activated when the battle starts.
// TODO: the nodes, tasks and plots; here is what the battle root calls, keeping what it was told.
class Process : public Component {
public:
    /// A random-mission stage: the battle does not move the player onto path 0 at the start.
    bool randomMission = false;

    /// The scene's process, or nullptr.
    static Process* Instance();

    void Activate();
    bool Activated() const { return activated_; }
    /// An enemy of this kind was killed (`isSimulate` during a task preview).
    void SetTaskEnemyKilled(EnemyType type, bool isSimulate);
    const std::vector<EnemyType>& KilledEnemies() const { return killed_; }

private:
    bool activated_ = false;
    std::vector<EnemyType> killed_;
};

}  // namespace mortwake
