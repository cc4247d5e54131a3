/*
 * Checks the battle maths helpers against fixed cases, the standard library and their own
 * inverses. The tests share no state, and the small tolerances allow for float rounding.
 */
#include "battle/math_utils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mortwake {
namespace {

TEST(MathUtils, WrapsAnglesIntoOneTurn) {
    struct Case {
        float in, out;
    };
    // Results run from 0 up to but not including 360: 720 gives 0, and -370 needs two turns added
    // to reach 350.
    for (Case c : {Case{0, 0}, Case{370, 10}, Case{-10, 350}, Case{720, 0}, Case{-370, 350}}) {
        EXPECT_NEAR(c.out, MathUtils::SanitizeDegrees(c.in), 1e-4f) << c.in;
    }
    EXPECT_NEAR(1, MathUtils::SanitizeRadians(1 + MathUtils::TWO_PI), 1e-5f);
}

TEST(MathUtils, PolynomialSineAndCosineMatchTheLibrary) {
    // The range runs past a full turn in both directions, so angles that must first be brought
    // into one turn are covered too.
    for (float x = -7; x < 7; x += 0.37f) {
        float sine = 0, cosine = 0;
        MathUtils::SinCos(x, sine, cosine);
        EXPECT_NEAR(std::sin(x), sine, 1e-5f) << x;
        EXPECT_NEAR(std::cos(x), cosine, 1e-5f) << x;
    }
}

TEST(MathUtils, AnglesAndDirectionsRoundTrip) {
    const Vec3 f = math::kForward, u = math::kUp, r = math::kRight;
    for (float h : {-2.0f, -0.5f, 0.0f, 0.7f, 2.5f}) {
        for (float v : {-1.2f, 0.0f, 0.4f}) {
            // Nine is no angle the conversion can give, so an output left unwritten fails the
            // checks below.
            float backH = 9, backV = 9;
            MathUtils::DirToAngles(f, u, r, MathUtils::AnglesToDir(f, u, r, h, v), backH, backV);
            EXPECT_NEAR(h, backH, 1e-4f) << h << " " << v;
            EXPECT_NEAR(v, backV, 1e-4f) << h << " " << v;
        }
    }
    float h = 9, v = 9;
    MathUtils::DirToAngles(f, u, r, u, h, v);  // straight up has no heading
    EXPECT_EQ(0, h);
    EXPECT_NEAR(MathUtils::HALF_PI, v, 1e-5f);
}

TEST(MathUtils, ConeDirectionsStayInsideTheCone) {
    const Vec3 axis = math::Normalize(Vec3(1, 0.5f, 2));
    for (int i = 0; i < 50; ++i) EXPECT_LE(math::Angle(axis, MathUtils::RandomVectorInsideCone(axis, 12)), 12.01f);
    EXPECT_EQ(-3, MathUtils::FloorToLong(-2.5));
    EXPECT_EQ(5, MathUtils::Clamp(9, 0, 5));
    EXPECT_TRUE(MathUtils::Approx(1, 1.05f, 0.1f));
    EXPECT_FALSE(MathUtils::Approx0(1e-6f));
    EXPECT_TRUE(MathUtils::Approx1(1 + 5e-7f));
}

}  // namespace
}  // namespace mortwake
