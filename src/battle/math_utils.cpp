/*
 * Wraps angles into one period, approximates sine and cosine with polynomials, draws random
 * directions inside a cone, and converts between directions and angle pairs. SinCos leans on the
 * wrapping, and the angle conversions need forward, up and right to be perpendicular unit vectors.
 */
#include "battle/math_utils.h"

#include <cmath>

#include "engine/core/random.h"

namespace mortwake {

float MathUtils::Wrap(float value, float period) {
    // trunc rounds towards zero, so negatives need one more period: with 360, 750 gives 30 and -30
    // gives 330.
    if (value >= period) return value - period * std::trunc(value / period);
    if (value < 0) return value - period * (std::trunc(value / period) - 1);
    return value;
}

float MathUtils::SanitizeDegrees(float degrees) {
    return Wrap(degrees, 360);
}

float MathUtils::SanitizeRadians(float radians) {
    return Wrap(radians, TWO_PI);
}

void MathUtils::SinCos(float x, float& sine, float& cosine) {
    x = SanitizeRadians(x);
    // Folds x into the first quarter turn and restores the signs later: 4 gives a = 2.283 and y =
    // 0.858, and both results are negated.
    float a = x > PI ? TWO_PI - x : x;
    float y = a > HALF_PI ? PI - a : a;
    float z = y * y;
    sine = y + y * z * (-0.16666667f + z * (0.008333332f + z * (-1.98409e-4f + z * (2.7526e-6f - 2.39e-8f * z))));
    if (x > PI) sine = -sine;
    cosine = 1 + z * (-0.5f + z * (0.04166664f + z * (-0.0013888397f + z * (2.47609e-5f - 2.605e-7f * z))));
    if (a > HALF_PI) cosine = -cosine;
}

Vec3 MathUtils::RandomVectorInsideCone(const Vec3& coneAxis, float halfConeAngle) {
    return RandomVectorInsideCone(math::LookRotation(coneAxis, math::kUp), halfConeAngle);
}

Vec3 MathUtils::RandomVectorInsideCone(const Quat& coneRotation, float halfConeAngle) {
    Random& random = Random::Shared();
    float p = random.Range(0.0f, TWO_PI);
    // The tilt is drawn uniformly, so directions crowd towards the axis.
    float t = random.Range(0.0f, halfConeAngle) * math::kDegToRad;
    return coneRotation * Vec3(std::sin(p) * std::sin(t), std::cos(p) * std::sin(t), std::cos(t));
}

Vec3 MathUtils::AnglesToDir(const Vec3& forward, const Vec3& up, const Vec3& right, float h, float v) {
    return math::Normalize(std::cos(v) * std::cos(h) * forward + std::cos(v) * std::sin(h) * right + std::sin(v) * up);
}

void MathUtils::DirToAngles(const Vec3& forward, const Vec3& up, const Vec3& right, const Vec3& dir, float& h,
                            float& v) {
    float along = glm::dot(dir, up);
    v = std::asin(std::clamp(along, -1.0f, 1.0f));
    Vec3 flat = dir - along * up;
    // Almost straight along `up` there is no heading to normalise, so h becomes 0.
    if (glm::dot(flat, flat) > 1e-5f) {
        flat = math::Normalize(flat);
        h = std::acos(std::clamp(glm::dot(flat, forward), -1.0f, 1.0f));
        if (glm::dot(flat, right) < 0) h = -h;
    } else {
        h = 0;
    }
}

int64_t MathUtils::FloorToLong(double value) {
    return static_cast<int64_t>(std::floor(value));
}

}  // namespace mortwake
