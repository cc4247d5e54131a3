#pragma once

namespace mortwake {

/// What a decisive sniper shot reports a would-be kill to: an enemy, a spawn point whose snapshot is emptied, a
/// task trigger that would be shot down. Nothing real changes.
class IMissionDetectAble {
public:
    virtual ~IMissionDetectAble() = default;
    virtual void OnSimulateComplete() = 0;
};

}  // namespace mortwake
