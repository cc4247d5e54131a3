#pragma once
// Keyframed animation of bones and float fields, sampled at any time.

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace mortwake {

/// How a channel moves between two keys; the names and the cubic layout are glTF's.
enum class Interpolation { Step, Linear, CubicSpline };

/// Keyed values of one property of one target. Times are seconds, ascending. Per key there are `Width()` floats
/// (x, y, z; x, y, z, w for rotations; one for floats), and for CubicSpline the in-tangent, value and out-tangent.
struct ClipChannel {
    enum class Property { Position, Rotation, Scale, Float };

    std::string target;  ///< Bone or object name; "" is the animator's own object.
    std::string field;   ///< For Float: the component field, e.g. "Camera.fieldOfView".
    Property property = Property::Position;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;
    std::vector<float> values;
    /// For linear rotations, made by AddChannel: per pair of keys their angle, its cosine and 1 / its sine, so
    /// that sampling needs one sine and cosine. Sampling works without them too.
    std::vector<float> arcs;

    int Width() const;
    /// Writes `Width()` floats for `time`, clamped to the first and last key.
    void Sample(float time, float* out) const;
    /// Why the channel cannot be used ("" when it can): key counts, order, non-finite numbers.
    std::string Problem() const;
};

/// A named set of channels, such as the glTF animation "Run".
class AnimationClip {
public:
    std::string name;

    /// Seconds: the last key of any channel, or the length set with SetLength when that is longer.
    float Length() const { return length_; }
    void SetLength(float seconds);
    /// Adds a channel after checking it; a bad one is logged with the clip's name and left out.
    bool AddChannel(ClipChannel channel);
    const std::vector<ClipChannel>& Channels() const { return channels_; }

private:
    std::vector<ClipChannel> channels_;
    float length_ = 0;
};

}  // namespace mortwake
