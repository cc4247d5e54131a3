/*
 * Checks the limb solver and the aiming turn by applying the rotations they return to plain
 * vectors. For the limb, the tests rebuild elbow and wrist from the two turns and compare lengths,
 * end point and bend; no scene or animator is involved.
 */
#include "engine/anim/ik.h"

#include <gtest/gtest.h>

namespace mortwake {
namespace {

TEST(Ik, TwoBonesReachTheTargetKeepTheirLengthsAndBendTowardsTheHint) {
    // Two bones of 0.3 in a straight line, so the reach is 0.6 and the pose itself favours no side
    // to bend to.
    const Vec3 shoulder{0, 0, 0}, elbow{0.3f, 0, 0}, wrist{0.6f, 0, 0};
    struct Case {
        Vec3 target, hint;
    };
    // All four targets are within reach. The last, at 0.59, leaves the elbow only about 0.055 off
    // the line, which must still be on the hint's side.
    for (const Case& c : {Case{{0.2f, 0.3f, 0.1f}, {0, -1, 0}}, Case{{0.1f, -0.1f, 0.4f}, {0, 0, -1}},
                          Case{{-0.3f, 0.2f, 0}, {0, 1, 0}}, Case{{0.59f, 0, 0}, {0, 0, 1}}}) {
        ik::TwoBoneTurn turn = ik::SolveTwoBone(shoulder, elbow, wrist, c.target, c.hint);
        Vec3 newElbow = shoulder + turn.upper * (elbow - shoulder);
        // The forearm turns with the upper arm and then by its own turn: `lower` is its whole turn.
        Vec3 newWrist = newElbow + turn.lower * (wrist - elbow);
        EXPECT_NEAR(0, glm::length(newWrist - c.target), 1e-4f) << c.target.x << " " << c.target.y;
        EXPECT_NEAR(0.3f, glm::length(newElbow - shoulder), 1e-5f);
        Vec3 along = glm::normalize(c.target - shoulder);
        // What remains of the elbow's offset once the part along the line to the target is
        // removed.
        Vec3 bend = newElbow - shoulder - glm::dot(newElbow - shoulder, along) * along;
        EXPECT_GT(glm::dot(bend, c.hint), 0);
    }
}

TEST(Ik, ATargetOutOfReachIsPointedAt) {
    ik::TwoBoneTurn turn = ik::SolveTwoBone({0, 0, 0}, {0.3f, 0, 0}, {0.6f, 0, 0}, {0, 5, 0}, {0, 0, 1});
    Vec3 newElbow = turn.upper * Vec3(0.3f, 0, 0);
    Vec3 newWrist = newElbow + turn.lower * Vec3(0.3f, 0, 0);
    EXPECT_NEAR(0, math::Angle({0, 1, 0}, newWrist), 0.1f);
    EXPECT_NEAR(0.6f, glm::length(newWrist), 1e-3f);
}

TEST(Ik, TurnTowardsIsWeightedAndLimited) {
    Vec3 forward = math::kForward;
    Vec3 target{10, 0, 0};  // 90 degrees to the right
    EXPECT_NEAR(0, math::Angle(target, ik::TurnTowards({}, forward, target, 1, 180) * forward), 1e-3f);
    // Half weight covers half of the 90 degrees.
    EXPECT_NEAR(45, math::Angle(forward, ik::TurnTowards({}, forward, target, 0.5f, 180) * forward), 1e-3f);
    EXPECT_NEAR(30, math::Angle(forward, ik::TurnTowards({}, forward, target, 1, 30) * forward), 1e-3f);
    // A zero target gives no direction to turn to, so the result is no rotation.
    Quat none = ik::TurnTowards({}, forward, {}, 1, 90);
    EXPECT_FLOAT_EQ(1, none.w);
}

}  // namespace
}  // namespace mortwake
