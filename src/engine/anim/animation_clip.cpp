/*
 * Checks keyframe channels, prepares them and samples them at a given time. AddChannel refuses a
 * channel for which Problem returns a text, normalises stepped and linear rotation keys and stores
 * the arc between linear ones. Sample relies on that work: it finds the two keys around the time
 * and holds, blends or splines between them. A clip's length only ever grows, through added
 * channels or SetLength.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace mortwake {
namespace {

// Hermite basis over one key interval, as glTF defines cubic splines: tangents are scaled by the interval.
float Hermite(float v0, float out0, float v1, float in1, float s, float interval) {
    // Gives v0 at s = 0 and v1 at s = 1. From 0 to 10 with zero tangents, s = 0.25 weighs v1 by
    // 0.15625 and gives 1.5625, a slow start.
    float s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * v0 + (s3 - 2 * s2 + s) * interval * out0 + (-2 * s3 + 3 * s2) * v1 +
           (s3 - s2) * interval * in1;
}

// Keys are stored as x, y, z, w, while the Quat constructor takes w first.
Quat ReadQuat(const float* xyzw) {
    return Quat(xyzw[3], xyzw[0], xyzw[1], xyzw[2]);
}

void WriteQuat(const Quat& q, float* xyzw) {
    xyzw[0] = q.x;
    xyzw[1] = q.y;
    xyzw[2] = q.z;
    xyzw[3] = q.w;
}

// Below this angle between two keys (radians) a straight blend is exact to float precision.
constexpr float kStraightArc = 1e-3f;

// Spherical interpolation from `from` to `to` (unit, on the same side) along an arc whose angle, cosine and
// inverse sine are known: sin((1 - s) a) = sin a cos(s a) - cos a sin(s a).
Quat Arc(const Quat& from, const Quat& to, const float* arc, float s) {
    const float angle = arc[0];
    // Near a zero angle the inverse sine grows without bound, so the arc formula cannot be used
    // there.
    if (angle < kStraightArc) return glm::normalize(from * (1 - s) + to * s);
    const float sine = std::sin(s * angle), cosine = std::cos(s * angle);
    // For an angle of 90 degrees (cosine 0, inverse sine 1) and s = 1/3, toShare is sin 30 = 0.5
    // and fromShare is cos 30 = 0.866.
    const float toShare = sine * arc[2];
    const float fromShare = cosine - arc[1] * toShare;
    return from * fromShare + to * toShare;
}

}  // namespace

int ClipChannel::Width() const {
    switch (property) {
        case Property::Rotation: return 4;
        case Property::Float: return 1;
        default: return 3;
    }
}

void ClipChannel::Sample(float time, float* out) const {
    const int width = Width();
    const int stride = interpolation == Interpolation::CubicSpline ? 3 * width : width;
    // The value of key k starts one width in for cubic splines, after the in-tangent.
    const int valueOffset = interpolation == Interpolation::CubicSpline ? width : 0;
    // For a cubic rotation the width is 4, the stride 12 and the offset 4, so the value of key 2
    // starts at float 28.
    auto value = [&](size_t key) { return values.data() + key * stride + valueOffset; };

    const size_t count = times.size();
    // With no keys, out is left untouched.
    if (count == 0) return;
    // Written as a negation so that a NaN time also takes the first key.
    if (count == 1 || !(time > times.front())) {
        std::copy_n(value(0), width, out);
        return;
    }
    if (time >= times.back()) {
        std::copy_n(value(count - 1), width, out);
        return;
    }
    // The time now lies strictly between the first and last key, so next is at least 1 and never
    // past the end. With keys at 0, 1 and 3, time 2 gives next = 2, key = 1 and s = 0.5.
    size_t next = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    size_t key = next - 1;
    float interval = times[next] - times[key];
    float s = interval > 0 ? (time - times[key]) / interval : 0;

    switch (interpolation) {
        case Interpolation::Step: std::copy_n(value(key), width, out); return;
        case Interpolation::Linear:
            if (property == Property::Rotation) {
                // Three floats per pair of keys show that AddChannel has prepared the arcs;
                // otherwise the slower Slerp does the work.
                if (arcs.size() == 3 * (count - 1)) {
                    WriteQuat(Arc(ReadQuat(value(key)), ReadQuat(value(next)), &arcs[3 * key], s), out);
                } else {
                    WriteQuat(math::Slerp(ReadQuat(value(key)), ReadQuat(value(next)), s), out);
                }
            } else {
                for (int i = 0; i < width; ++i) out[i] = value(key)[i] + (value(next)[i] - value(key)[i]) * s;
            }
            return;
        case Interpolation::CubicSpline: {
            // The out-tangent follows its key's value, and the in-tangent comes just before the
            // value of its key.
            const float* outTangent = value(key) + width;
            const float* inTangent = value(next) - width;
            for (int i = 0; i < width; ++i) {
                out[i] = Hermite(value(key)[i], outTangent[i], value(next)[i], inTangent[i], s, interval);
            }
            // Splining the four components separately does not keep unit length, so the result is
            // normalised; one too short for that becomes the identity.
            if (property == Property::Rotation) {
                Quat q = ReadQuat(out);
                float length = glm::length(q);
                WriteQuat(length > math::kEpsilon ? q / length : Quat(1, 0, 0, 0), out);
            }
            return;
        }
    }
}

// Returns the first problem found, worded to complete the log line in AddChannel.
std::string ClipChannel::Problem() const {
    const size_t perKey = static_cast<size_t>(Width()) * (interpolation == Interpolation::CubicSpline ? 3 : 1);
    if (times.empty()) return "has no keys";
    if (values.size() != times.size() * perKey) {
        return fmt::format("has {} values for {} keys of {} each", values.size(), times.size(), perKey);
    }
    for (size_t i = 0; i < times.size(); ++i) {
        if (!std::isfinite(times[i]) || times[i] < 0) return fmt::format("key {} has time {}", i, times[i]);
        // Equal times are refused too, so an accepted channel has no interval of zero length.
        if (i > 0 && !(times[i] > times[i - 1])) return fmt::format("key {} does not come after key {}", i, i - 1);
    }
    for (float v : values) {
        if (!std::isfinite(v)) return "has a value that is not a finite number";
    }
    return "";
}

void AnimationClip::SetLength(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        log::Error("Clip '{}': length {} is not a duration", name, seconds);
        return;
    }
    // Only lengthens: with a last key at 3 seconds, a call with 2 changes nothing.
    length_ = std::max(length_, seconds);
}

bool AnimationClip::AddChannel(ClipChannel channel) {
    if (std::string problem = channel.Problem(); !problem.empty()) {
        log::Error("Clip '{}': channel of '{}' {}", name, channel.target, problem);
        return false;
    }
    // Cubic keys stay as given: flipping the sign of a value without its tangents would bend the
    // curve.
    if (channel.property == ClipChannel::Property::Rotation && channel.interpolation != Interpolation::CubicSpline) {
        // Unit keys, each on the same side as the one before, so that every pair turns the short way.
        Quat previous(1, 0, 0, 0);
        for (size_t at = 0; at + 4 <= channel.values.size(); at += 4) {
            Quat q = ReadQuat(&channel.values[at]);
            float length = glm::length(q);
            q = length > math::kEpsilon ? q / length : Quat(1, 0, 0, 0);
            // q and -q are the same rotation. After the flip the dot product is not negative, so
            // the angle stored below is at most a quarter turn.
            if (at > 0 && glm::dot(previous, q) < 0) q = -q;
            WriteQuat(q, &channel.values[at]);
            if (at > 0 && channel.interpolation == Interpolation::Linear) {
                // Rounding can push the dot product of unit keys just past 1, where acos gives
                // NaN.
                float cosine = std::clamp(glm::dot(previous, q), -1.0f, 1.0f);
                float angle = std::acos(cosine);
                float sine = std::sin(angle);
                // The 0 for a zero sine keeps infinity out of the list; Arc does not read it at so
                // small an angle.
                channel.arcs.insert(channel.arcs.end(), {angle, cosine, sine > 0 ? 1 / sine : 0});
            }
            previous = q;
        }
    }
    // Problem has ruled out an empty or unordered list, so back() exists and is the latest key. It
    // must be read before the channel is moved away.
    length_ = std::max(length_, channel.times.back());
    channels_.push_back(std::move(channel));
    return true;
}

}  // namespace mortwake
