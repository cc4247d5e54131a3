#pragma once

namespace mortwake {

/// An enemy spawn point as the battle root drives it: one step a frame, held while paused, stopped at the end.
// TODO: the spawn points themselves, which create the enemies of a stage and report their triggering.
class IEnemySpawn {
public:
    virtual ~IEnemySpawn() = default;
    /// One frame of game time, `dt` seconds.
    virtual void DoLogic(float dt) = 0;
    virtual void DoPause(bool pause) = 0;
    virtual void DoStop() = 0;
    /// Rebuilds the list of enemies not yet created, for a preview of the stage's task.
    virtual void RefreshSimulateList() = 0;
};

}  // namespace mortwake
