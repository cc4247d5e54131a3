#pragma once
// Vectors, rotations and colours for a left-handed world: x right, y up, z forward, angles in degrees.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace mortwake {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// A linear RGBA colour with components in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// From a 0xRRGGBB value, as designers write them.
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }

    Vec4 ToVec4() const { return {r, g, b, a}; }
    friend bool operator==(const Color&, const Color&) = default;
};

namespace math {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kEpsilon = 1e-6f;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

float Clamp01(float value);
/// Interpolates with `t` clamped to 0..1.
float Lerp(float from, float to, float t);
Vec3 Lerp(const Vec3& from, const Vec3& to, float t);
Color Lerp(const Color& from, const Color& to, float t);
float InverseLerp(float from, float to, float value);
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// The shortest signed difference between two angles, in [-180, 180].
float DeltaAngle(float from, float to);
/// Critically damped approach that keeps `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// The unit vector along `v`, or zero for a (near) zero vector.
Vec3 Normalize(const Vec3& v);
float Angle(const Vec3& from, const Vec3& to);  ///< Degrees, 0..180.

/// Rotation from Euler degrees, applied about z, then x, then y.
Quat FromEuler(const Vec3& degrees);
/// Euler degrees of a rotation, each in [0, 360).
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
Quat FromToRotation(const Vec3& from, const Vec3& to);
/// The rotation whose forward is `forward` and whose up is as close to `up` as it can be.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
/// Linear interpolation of rotations, made unit length: cheaper than Slerp and the same at 0, 1/2 and 1. `t` is
/// clamped to 0..1, it goes the short way round, and a zero quaternion counts as identity.
Quat Lerp(const Quat& from, const Quat& to, float t);
/// Spherical interpolation that treats a zero quaternion as identity, so it never yields NaN.
Quat Slerp(const Quat& from, const Quat& to, float t);

}  // namespace math
}  // namespace mortwake
