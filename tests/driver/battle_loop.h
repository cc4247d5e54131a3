#pragma once
// Battles in a row, watching that memory and the number of live objects stay flat.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace mortwake {

class Driver;

/// Plays the first story stage again and again through the stage bot and, back in the menu after each battle,
/// samples the process's resident memory and the engine's count of live objects. A leak shows as a steady climb
/// across the battles once the first few have filled the caches.
class BattleLoop {
public:
    struct Sample {
        std::int64_t objects = 0;
        double residentMb = 0;
    };

    explicit BattleLoop(Driver& driver) : driver_(driver) {}

    /// Plays `battles` battles; false, with the reason in `problem`, on a battle lost or a growth found.
    bool Run(int battles, std::string& problem);
    const std::vector<Sample>& Samples() const { return samples_; }
    Json Line() const;

    /// The growth per battle of a quantity, as a share of its mean: the lower median of the steps from battle to
    /// battle after the first. A leak climbs at every battle; a cache filled once (a page made the first time it
    /// shows) is a single step, which the median passes over.
    static double GrowthPerBattle(const std::vector<double>& values);

    /// The growth allowed per battle: a thousandth of the objects (4% over forty battles) and a little more of
    /// memory, whose pages also hold what the allocator keeps for reuse.
    static constexpr double kObjectGrowth = 0.001;
    static constexpr double kMemoryGrowth = 0.0025;

private:
    static double ResidentMb();

    Driver& driver_;
    std::vector<Sample> samples_;
};

}  // namespace mortwake
