/*
 * Provides interpolation, angle and rotation helpers on top of glm. Angles are in degrees at the
 * interface and in radians inside. Inputs without a direction, such as zero vectors or zero
 * quaternions, mostly lead to a zero or identity result instead of a division by zero.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace mortwake::math {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vec3 Lerp(const Vec3& from, const Vec3& to, float t) {
    return from + (to - from) * Clamp01(t);
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    // Repeat(-90, 360) gives 270. For a tiny negative value, rounding can give the length itself,
    // so the upper end is included.
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float DeltaAngle(float from, float to) {
    float delta = Repeat(to - from, 360);
    // Takes the short way round: from 350 to 10 gives 20, from 10 to 350 gives -20.
    return delta > 180 ? delta - 360 : delta;
}

// The caller keeps velocity between calls, as each step continues from it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for any x from 0 up.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = deltaTime > 0 ? (result - target) / deltaTime : 0;
    }
    return result;
}

Vec3 Normalize(const Vec3& v) {
    float length = glm::length(v);
    return length > kEpsilon ? v / length : Vec3(0);
}

float Angle(const Vec3& from, const Vec3& to) {
    float lengths = glm::length(from) * glm::length(to);
    if (lengths < kEpsilon) return 0;
    return std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(degrees * kDegToRad, Normalize(axis));
}

Quat FromEuler(const Vec3& degrees) {
    // The rightmost factor acts first: z, then x, then y. ToEuler relies on this order.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    Quat q = glm::normalize(rotation);
    // Decomposes q = Ry * Rx * Rz.
    float sinPitch = std::clamp(2 * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw, roll;
    if (std::abs(sinPitch) < 0.99999f) {
        yaw = std::atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y));
        roll = std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z));
    } else {
        // Near a pitch of 90 degrees either way, yaw and roll turn about the same axis, so yaw
        // takes the whole turn.
        yaw = std::atan2(-2 * (q.x * q.z - q.w * q.y), 1 - 2 * (q.y * q.y + q.z * q.z));
        roll = 0;
    }
    auto wrap = [](float radians) {
        // Repeat can return 360 itself, which is mapped to 0.
        return Repeat(radians * kRadToDeg, 360) == 360 ? 0 : Repeat(radians * kRadToDeg, 360);
    };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    Vec3 a = Normalize(from), b = Normalize(to);
    if (a == Vec3(0) || b == Vec3(0)) return Quat(1, 0, 0, 0);
    float d = glm::dot(a, b);
    if (d > 0.999999f) return Quat(1, 0, 0, 0);
    if (d < -0.999999f) {
        // Opposite vectors have no unique axis, so any perpendicular one serves for the half turn.
        Vec3 axis = glm::cross(kRight, a);
        if (glm::length(axis) < kEpsilon) axis = glm::cross(kUp, a);
        return glm::angleAxis(kPi, Normalize(axis));
    }
    // Normalizing (1 + cos, sin * axis) yields the half-angle quaternion: at 90 degrees, (1, axis)
    // becomes about (0.707, 0.707 * axis).
    return glm::normalize(Quat(1 + d, glm::cross(a, b)));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    Vec3 f = Normalize(forward);
    if (f == Vec3(0)) return Quat(1, 0, 0, 0);
    Vec3 r = Normalize(glm::cross(up, f));
    // When up is zero or parallel to forward, another reference axis is used.
    if (r == Vec3(0)) r = Normalize(glm::cross(std::abs(f.y) < 0.9f ? kUp : kForward, f));
    Vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

namespace {
// Replaces a near-zero quaternion, which has no direction to normalize, with the identity.
Quat UsableRotation(const Quat& q) {
    return glm::dot(q, q) > kEpsilon ? glm::normalize(q) : Quat(1, 0, 0, 0);
}
}  // namespace

Quat Lerp(const Quat& from, const Quat& to, float t) {
    Quat a = UsableRotation(from), b = UsableRotation(to);
    if (glm::dot(a, b) < 0) b = -b;  // q and -q are one rotation; this way is the short one
    float share = Clamp01(t);
    return glm::normalize(a * (1 - share) + b * share);
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::slerp(UsableRotation(from), UsableRotation(to), Clamp01(t));
}

}  // namespace mortwake::math
