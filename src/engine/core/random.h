#pragma once
// Seeded random numbers that repeat exactly on every machine, for a run that a seed can replay.

#include <cstdint>

#include "engine/core/math.h"

namespace mortwake {

/// A seeded source of random numbers. The generator and every distribution are written here rather than taken
/// from the standard library, whose distributions differ between implementations, and use only exactly rounded
/// arithmetic, so one seed gives one sequence everywhere.
class Random {
public:
    /// The seed a Random has when nobody seeds it.
    static constexpr uint64_t kDefaultSeed = 0x6d6f7274;

    explicit Random(uint64_t seed = kDefaultSeed) { Seed(seed); }
    void Seed(uint64_t seed);

    uint64_t NextBits();
    /// An integer in [minimum, maximumExclusive); `minimum` when the range is empty.
    int Range(int minimum, int maximumExclusive);
    /// A float in [minimum, maximum], both ends included.
    float Range(float minimum, float maximum);
    /// A float in [0, 1], both ends included.
    float Value();
    /// A point inside the sphere of radius 1, evenly spread over its volume.
    Vec3 InsideUnitSphere();
    /// A point on the sphere of radius 1, evenly spread over its surface.
    Vec3 OnUnitSphere();

    /// The process-wide source that game code draws from; the program seeds it.
    static Random& Shared();

private:
    uint64_t state_[4] = {};
};

}  // namespace mortwake
