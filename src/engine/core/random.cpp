#include "engine/core/random.h"

#include <cmath>

namespace mortwake {
namespace {

uint64_t Rotate(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

/// Spreads one seed over the four words of the state, so that nearby seeds give unrelated sequences.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// 24 bits fill a float's mantissa, so each step of the unit interval is exact.
constexpr uint32_t kUnitSteps = (1u << 24) - 1;

}  // namespace

void Random::Seed(uint64_t seed) {
    for (uint64_t& word : state_) word = SplitMix(seed);
}

uint64_t Random::NextBits() {
    // xoshiro256**: four words of state, a period of 2^256 - 1.
    uint64_t result = Rotate(state_[1] * 5, 7) * 9;
    uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotate(state_[3], 45);
    return result;
}

int Random::Range(int minimum, int maximumExclusive) {
    if (maximumExclusive <= minimum) return minimum;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maximumExclusive) - minimum);
    // Rejects the top sliver of values that would favour the low end of the range.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t bits;
    do {
        bits = NextBits();
    } while (bits >= limit);
    return static_cast<int>(minimum + static_cast<int64_t>(bits % span));
}

float Random::Value() {
    return static_cast<float>(NextBits() >> 40) / static_cast<float>(kUnitSteps);
}

float Random::Range(float minimum, float maximum) {
    float t = Value();
    if (t == 1) return maximum;
    return minimum + (maximum - minimum) * t;
}

Vec3 Random::InsideUnitSphere() {
    while (true) {
        Vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1) return p;
    }
}

Vec3 Random::OnUnitSphere() {
    // Square roots are exactly rounded, unlike sines and cosines, so this stays the same on every machine.
    while (true) {
        Vec3 p = InsideUnitSphere();
        float lengthSquared = glm::dot(p, p);
        if (lengthSquared > 1e-6f) return p / std::sqrt(lengthSquared);
    }
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

}  // namespace mortwake
