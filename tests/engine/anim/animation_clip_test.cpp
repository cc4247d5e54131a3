/*
 * Checks how animation channels turn keys into values at a given time, and which channels a clip
 * takes in. Float and rotation channels are sampled directly, and rotations also after AddChannel,
 * where the clip's own channel is compared with a slerp worked out in the test. Key values lie in
 * one flat array, so the number of floats per key depends on the property and on the
 * interpolation. The last test feeds in malformed channels one by one and expects the clip to stay
 * empty until a good one comes.
 */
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
    // No expected value is near -99, so a Sample that writes nothing fails the comparison.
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
    // Zero tangents ease in and out: at 0.25 the weight is 3 * 0.0625 - 2 * 0.015625 = 0.15625,
    // which gives 2 + 2 * 0.15625 = 2.3125, while halfway it meets the straight line at 3.
    ClipChannel flatCubic = Channel(P::Float, Interpolation::CubicSpline, {0, 1}, {0, 2, 0, 0, 4, 0});
    struct Case {
        const ClipChannel* channel;
        float time, expected;
    };
    // A step channel holds 2 right up to the next key and takes 4 exactly on it. Times -1 and 5
    // lie outside the keys and must give the end values, not an extrapolation.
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
    // Samples come as x, y, z, w, but the Quat constructor takes w first. Time 1 is halfway
    // through a 90 degree turn over 2 seconds, hence the 45 below.
    Quat half(xyzw[3], xyzw[0], xyzw[1], xyzw[2]);
    EXPECT_NEAR(45, math::Angle(math::kForward, half * math::kForward), 1e-3f);
    EXPECT_NEAR(1, glm::length(half), 1e-5f);
}

TEST(AnimationClip, AddedRotationsSampleAsExactSlerps) {
    // Keys that turn by large and by tiny steps, about changing axes, one written on the far side.
    std::vector<Quat> keys = {Quat(1, 0, 0, 0), math::AngleAxis(120, math::kUp), -math::AngleAxis(130, math::kUp),
                              math::FromEuler({30, 130, 10}), math::FromEuler({30.01f, 130, 10})};
    ClipChannel channel = Channel(ClipChannel::Property::Rotation, Interpolation::Linear, {}, {});
    for (size_t i = 0; i < keys.size(); ++i) {
        channel.times.push_back(float(i));
        channel.values.insert(channel.values.end(), {keys[i].x, keys[i].y, keys[i].z, keys[i].w});
    }
    AnimationClip clip;
    ASSERT_TRUE(clip.AddChannel(channel));
    // Sampling goes through the channel held by the clip, not the local one, so whatever
    // AddChannel does to rotation keys is covered.
    const ClipChannel& added = clip.Channels()[0];
    // Steps of 0.125 are exact in binary, so the loop lands on each key and reaches 4 itself.
    for (float t = 0; t <= 4; t += 0.125f) {
        // Capped at the last pair of keys: at t = 4 the index stays 3 and the slerp fraction
        // becomes 1, instead of reading past the end.
        size_t key = std::min<size_t>(static_cast<size_t>(t), keys.size() - 2);
        Quat expected = math::Slerp(keys[key], keys[key + 1], t - key);
        float xyzw[4];
        added.Sample(t, xyzw);
        Quat sampled(xyzw[3], xyzw[0], xyzw[1], xyzw[2]);
        // A quaternion and its negation are the same rotation, so the signs are matched before
        // comparing component by component.
        if (glm::dot(expected, sampled) < 0) sampled = -sampled;
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(expected[c], sampled[c], 2e-6f) << t;
        EXPECT_NEAR(1, glm::length(sampled), 1e-5f) << t;
    }
}

TEST(AnimationClip, RefusesChannelsThatCannotBeSampled) {
    using P = ClipChannel::Property;
    AnimationClip clip;
    clip.name = "Bad";
    // Each refusal has its own cause: no keys, fewer values than keys, times running backwards, a
    // value that is not a number, and a cubic position key with 3 floats where two tangents and a
    // value need 9.
    EXPECT_FALSE(clip.AddChannel(Channel(P::Float, Interpolation::Linear, {}, {})));
    EXPECT_FALSE(clip.AddChannel(Channel(P::Float, Interpolation::Linear, {0, 1}, {1})));
    EXPECT_FALSE(clip.AddChannel(Channel(P::Float, Interpolation::Linear, {1, 0.5f}, {1, 2})));
    EXPECT_FALSE(clip.AddChannel(Channel(P::Float, Interpolation::Linear, {0, 1}, {1, NAN})));
    EXPECT_FALSE(clip.AddChannel(Channel(P::Position, Interpolation::CubicSpline, {0}, {0, 0, 0})));
    EXPECT_TRUE(clip.Channels().empty());
    // Two position keys need 2 * 3 = 6 floats. The earlier refusals leave the clip usable, and its
    // length becomes the last key time, 1.5.
    EXPECT_TRUE(clip.AddChannel(Channel(P::Position, Interpolation::Linear, {0, 1.5f}, {0, 0, 0, 1, 1, 1})));
    EXPECT_FLOAT_EQ(1.5f, clip.Length());
}

}  // namespace
}  // namespace mortwake
