/*
 * Checks that a seed fixes the whole sequence, that ranges keep their bounds, and that sphere
 * points have the right length and spread. Each test seeds its own generator, so a failure repeats
 * on the next run.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace mortwake {
namespace {

TEST(Random, OneSeedGivesOneSequenceEverywhere) {
    // The reference values of the generator for seed 1, computed apart from this code.
    Random random(1);
    EXPECT_EQ(0xb3f2af6d0fc710c5u, random.NextBits());
    EXPECT_EQ(0x853b559647364ceau, random.NextBits());
    EXPECT_EQ(0x92f89756082a4514u, random.NextBits());

    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        float x = a.Range(-5.0f, 5.0f);
        EXPECT_EQ(x, b.Range(-5.0f, 5.0f));
        differs |= x != c.Range(-5.0f, 5.0f);
    }
    EXPECT_TRUE(differs);
    a.Seed(7);
    b.Seed(7);
    EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(Random, IntegersAreHalfOpenAndFloatsInclusive) {
    Random random(3);
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) seen.insert(random.Range(-1, 2));
    // The upper bound 2 never turns up. With 3000 draws over three values, missing one of them by
    // chance is practically impossible.
    EXPECT_EQ((std::set<int>{-1, 0, 1}), seen);
    EXPECT_EQ(5, random.Range(5, 5));
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(5, random.Range(5, 1));
    for (int i = 0; i < 1000; ++i) {
        // The width of this range doesn't fit in an int, so a plain int subtraction would
        // overflow.
        int wide = random.Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
        float f = random.Range(2.0f, 4.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 4.0f);
    }
    EXPECT_EQ(3.0f, random.Range(3.0f, 3.0f));
}

TEST(Random, SpherePoints) {
    Random random(9);
    Vec3 sum(0);
    for (int i = 0; i < 2000; ++i) {
        Vec3 inside = random.InsideUnitSphere();
        EXPECT_LE(glm::length(inside), 1.0f + 1e-6f);
        Vec3 on = random.OnUnitSphere();
        EXPECT_NEAR(1.0f, glm::length(on), 1e-5f);
        sum += on;
    }
    // Evenly spread points average out near the centre.
    EXPECT_LT(glm::length(sum / 2000.0f), 0.1f);
}

}  // namespace
}  // namespace mortwake
