#pragma once

#include <memory>
#include <vector>

namespace mortwake {

struct EnemySpawnInfo;

/// An enemy spawn point as the battle root drives it once it has started spawning: one step a frame, held while
/// paused, stopped or recycled at the end, and asked for a snapshot when a decisive shot is tested.
class IEnemySpawn {
public:
    virtual ~IEnemySpawn() = default;
    /// Wakes the point's enemies and fires its trigger link.
    virtual void DoTrigger() = 0;
    /// One frame of game time, `dt` seconds.
    virtual void DoLogic(float dt) = 0;
    virtual void DoStop() = 0;
    virtual void DoPause(bool isPaused) = 0;
    /// Removes every living enemy of the point without a kill.
    virtual void DoRecycle() = 0;
    /// The enemies still to be made; no kind keeps such a list, so it is empty.
    virtual std::vector<std::shared_ptr<EnemySpawnInfo>> GetInfosNotCreated() = 0;
    /// Takes a snapshot of the living enemies for the decisive-shot test.
    virtual void RefreshSimulateList() = 0;
};

}  // namespace mortwake
