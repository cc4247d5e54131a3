#include "engine/anim/animation_clip.h"

#include <gtest/gtest.h>

namespace mortwake {
namespace {

ClipChannel Channel(ClipChannel::Property property, Interpolation interpolation, std::vector<float> times,
                    std::vector<float> values) {
    ClipChannel channel;
    channel.target = "Hips";
    channel.property = property;
    channel.interpolation = interpolation;
    channel.times = std::move(times);
    channel.values = std::move(values);
    return channel;
}

float SampleFloat(const ClipChannel& channel, float time) {
    float value = -99;
    channel.Sample(time, &value);
    return value;
}

TEST(AnimationClip, InterpolatesEachWayAndClampsOutsideItsKeys) {
    using P = ClipChannel::Property;
    ClipChannel step = Channel(P::Float, Interpolation::Step, {0, 1}, {2, 4});
    ClipChannel linear = Channel(P::Float, Interpolation::Linear, {0, 1}, {2, 4});
    // In-tangent, value, out-tangent per key: a slope of 2 at both ends of 2..4 over 1 s is a straight line.
    ClipChannel straightCubic = Channel(P::Float, Interpolation::CubicSpline, {0, 1}, {0, 2, 2, 2, 4, 0});
    ClipChannel flatCubic = Channel(P::Float, Interpolation::CubicSpline, {0, 1}, {0, 2, 0, 0, 4, 0});
    struct Case {
        const ClipChannel* channel;
        float time, expected;
    };
    for (const Case& c : {Case{&step, 0.99f, 2}, Case{&step, 1, 4}, Case{&linear, 0.25f, 2.5f}, Case{&linear, -1, 2},
                          Case{&linear, 5, 4}, Case{&straightCubic, 0.25f, 2.5f}, Case{&flatCubic, 0.5f, 3},
                          Case{&flatCubic, 0.25f, 2 + 2 * 0.15625f}}) {
        EXPECT_NEAR(c.expected, SampleFloat(*c.channel, c.time), 1e-5f) << c.time;
    }
}

TEST(AnimationClip, RotationsTurnAtAnEvenRateTheShortWay) {
    Quat quarter = math::AngleAxis(90, math::kUp);
    // The second key is written negated: the same rotation, which must not send the bone the long way round.
    ClipChannel channel = Channel(ClipChannel::Property::Rotation, Interpolation::Linear, {0, 2},
                                  {0, 0, 0, 1, -quarter.x, -quarter.y, -quarter.z, -quarter.w});
    float xyzw[4];
    channel.Sample(1, xyzw);
    Quat half(xyzw[3], xyzw[0], xyzw[1], xyzw[2]);
    EXPECT_NEAR(45, math::Angle(math::kForward, half * math::kForward), 1e-3f);
    EXPECT_NEAR(1, glm::length(half), 1e-5f);
}

TEST(AnimationClip, RefusesChannelsThatCannotBeSampled) {
    using P = ClipChannel::Property;
    AnimationClip clip;
    clip.name = "Bad";
    EXPECT_FALSE(clip.AddChannel(Channel(P::Float, Interpolation::Linear, {}, {})));
    EXPECT_FALSE(clip.AddChannel(Channel(P::Float, Interpolation::Linear, {0, 1}, {1})));
    EXPECT_FALSE(clip.AddChannel(Channel(P::Float, Interpolation::Linear, {1, 0.5f}, {1, 2})));
    EXPECT_FALSE(clip.AddChannel(Channel(P::Float, Interpolation::Linear, {0, 1}, {1, NAN})));
    EXPECT_FALSE(clip.AddChannel(Channel(P::Position, Interpolation::CubicSpline, {0}, {0, 0, 0})));
    EXPECT_TRUE(clip.Channels().empty());
    EXPECT_TRUE(clip.AddChannel(Channel(P::Position, Interpolation::Linear, {0, 1.5f}, {0, 0, 0, 1, 1, 1})));
    EXPECT_FLOAT_EQ(1.5f, clip.Length());
}

}  // namespace
}  // namespace mortwake
