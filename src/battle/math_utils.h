#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace mortwake {

/// Angle, trigonometry and cone helpers in single precision.
class MathUtils {
public:
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float HALF_PI = PI / 2;
    static constexpr float TWO_PI = 2 * PI;
    static constexpr float INV_PI = 1 / PI;
    static constexpr float INV_HALF_PI = 2 / PI;
    static constexpr float INV_TWO_PI = 1 / (2 * PI);

    /// Degrees wrapped into 0..360.
    static float SanitizeDegrees(float degrees);
    static float SanitizeRadians(float radians);
    /// Polynomial sine and cosine of any angle in radians.
    static void SinCos(float x, float& sine, float& cosine);
    /// A direction within `halfConeAngle` degrees of `coneAxis`.
    static Vec3 RandomVectorInsideCone(const Vec3& coneAxis, float halfConeAngle);
    static Vec3 RandomVectorInsideCone(const Quat& coneRotation, float halfConeAngle);
    /// The direction `h` radians round from F towards R and `v` radians up towards U.
    static Vec3 AnglesToDir(const Vec3& forward, const Vec3& up, const Vec3& right, float h, float v);
    static void DirToAngles(const Vec3& forward, const Vec3& up, const Vec3& right, const Vec3& dir, float& h,
                            float& v);
    static int64_t Min(int64_t a, int64_t b) { return a < b ? a : b; }
    static int64_t Max(int64_t a, int64_t b) { return a > b ? a : b; }
    static int64_t Clamp(int64_t value, int64_t low, int64_t high) { return Max(low, Min(value, high)); }
    static int64_t FloorToLong(double value);
    static bool Approx(float x, float y, float epsilon) { return x - y >= -epsilon && x - y <= epsilon; }
    static bool Approx0(float x) { return x > -1e-6f && x < 1e-6f; }
    static bool Approx1(float x) { return x > 1 - 1e-6f && x < 1 + 1e-6f; }

private:
    static float Wrap(float value, float period);
};

}  // namespace mortwake
