#include "engine/core/curve.h"

#include <gtest/gtest.h>

#include <limits>

namespace mortwake {
namespace {

TEST(Curve, StraightKeysInterpolateAndClampOutside) {
    Curve curve({{1, 10}, {0, 0}, {2, 10}});  // given out of order
    struct Case {
        float time, value;
    };
    for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{0.25f, 2.5f}, Case{1, 10}, Case{1.5f, 10}, Case{9, 10}}) {
        EXPECT_FLOAT_EQ(c.value, curve.Evaluate(c.time)) << c.time;
    }
    EXPECT_FLOAT_EQ(2, curve.LastKeyTime());
}

TEST(Curve, EmptyAndSingleKey) {
    EXPECT_EQ(0, Curve().Evaluate(3));
    EXPECT_EQ(0, Curve().LastKeyTime());
    Curve one;
    one.AddKey(2, 7);
    EXPECT_EQ(7, one.Evaluate(-10));
    EXPECT_EQ(7, one.Evaluate(10));
}

TEST(Curve, SmoothKeysFollowTheirSlopes) {
    // Flat at both ends: an ease in and out that passes the middle at half.
    Curve ease;
    ease.AddKey(0, 0, 0, 0);
    ease.AddKey(1, 1, 0, 0);
    EXPECT_FLOAT_EQ(0.5f, ease.Evaluate(0.5f));
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
    EXPECT_GT(ease.Evaluate(0.9f), 0.9f);

    // Slopes equal to the line between the keys give the line.
    Curve line;
    line.AddKey(0, 0, 2, 2);
    line.AddKey(2, 4, 2, 2);
    EXPECT_NEAR(1.5f, line.Evaluate(0.75f), 1e-6f);

    // An infinite slope holds the value until the next key.
    Curve step;
    float inf = std::numeric_limits<float>::infinity();
    step.AddKey(0, 1, 0, inf);
    step.AddKey(1, 5, inf, 0);
    EXPECT_EQ(1, step.Evaluate(0.99f));
    EXPECT_EQ(5, step.Evaluate(1));
}

}  // namespace
}  // namespace mortwake
