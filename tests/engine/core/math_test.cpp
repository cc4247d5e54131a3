/*
 * Fixes the sign, range and clamping conventions of the math helpers. Rotations are judged by the
 * direction they turn kForward to, or by their Euler angles, because a quaternion and its negative
 * are the same rotation and comparing components would tell them apart.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

namespace mortwake {
namespace {

void ExpectNear(const Vec3& expected, const Vec3& actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-4f);
    EXPECT_NEAR(expected.y, actual.y, 1e-4f);
    EXPECT_NEAR(expected.z, actual.z, 1e-4f);
}

TEST(Math, PositivePitchLooksDownAndPositiveYawTurnsRight) {
    ExpectNear({0, -1, 0}, math::FromEuler({90, 0, 0}) * math::kForward);
    ExpectNear({1, 0, 0}, math::FromEuler({0, 90, 0}) * math::kForward);
}

TEST(Math, EulerReadsBackInZeroTo360) {
    struct Case {
        Vec3 written, read;
    };
    for (const Case& c : {Case{{-30, 0, 0}, {330, 0, 0}}, Case{{10, -90, 5}, {10, 270, 5}},
                          Case{{0, 360, 0}, {0, 0, 0}}, Case{{20, 45, 350}, {20, 45, 350}}}) {
        ExpectNear(c.read, math::ToEuler(math::FromEuler(c.written)));
    }
}

TEST(Math, ZeroInputsStayFinite) {
    ExpectNear({0, 0, 0}, math::Normalize(Vec3(0)));
    // A zero quaternion has no direction to normalize. It counts as no rotation here, so halfway
    // to a 90 degree yaw is 45 degrees.
    Quat q = math::Slerp(Quat(0, 0, 0, 0), math::FromEuler({0, 90, 0}), 0.5f);
    EXPECT_FALSE(std::isnan(q.w));
    ExpectNear({std::sqrt(0.5f), 0, std::sqrt(0.5f)}, q * math::kForward);
}

TEST(Math, RotationLerpIsUnitClampedAndTakesTheShortWay) {
    Quat quarter = math::FromEuler({0, 90, 0});
    ExpectNear({0, 45, 0}, math::ToEuler(math::Lerp(Quat(1, 0, 0, 0), quarter, 0.5f)));
    ExpectNear({0, 45, 0}, math::ToEuler(math::Lerp(Quat(1, 0, 0, 0), -quarter, 0.5f)));  // -q is q
    // A factor of 3 is clamped to 1 and ends at the target.
    ExpectNear({0, 90, 0}, math::ToEuler(math::Lerp(Quat(1, 0, 0, 0), quarter, 3)));
    Quat fromZero = math::Lerp(Quat(0, 0, 0, 0), quarter, 0.5f);
    EXPECT_NEAR(1, glm::length(fromZero), 1e-5f);
    ExpectNear({0, 45, 0}, math::ToEuler(fromZero));
}

TEST(Math, LerpClampsAndAnglesTakeTheShortWay) {
    EXPECT_FLOAT_EQ(10, math::Lerp(0, 10, 2));
    // From 10 to 350 is 340 degrees forwards, more than half a turn, so the result is 340 - 360 =
    // -20.
    EXPECT_FLOAT_EQ(-20, math::DeltaAngle(10, 350));
    EXPECT_FLOAT_EQ(350, math::Repeat(-10, 360));
}

}  // namespace
}  // namespace mortwake
