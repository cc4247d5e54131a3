#include "engine/anim/ik.h"

#include <algorithm>
#include <cmath>

namespace mortwake::ik {
namespace {

// The angle opposite side `c` in a triangle with sides a, b, c (law of cosines).
float Opposite(float a, float b, float c) {
    return std::acos(std::clamp((a * a + b * b - c * c) / (2 * a * b), -1.0f, 1.0f));
}

}  // namespace

TwoBoneTurn SolveTwoBone(const Vec3& upper, const Vec3& lower, const Vec3& tip, const Vec3& target, const Vec3& hint) {
    // Keeps the limb from locking fully straight or folded, where the bend direction would be lost.
    constexpr float kSlack = 1e-4f;
    float upperLength = glm::length(lower - upper), lowerLength = glm::length(tip - lower);
    if (upperLength < math::kEpsilon || lowerLength < math::kEpsilon) return {};
    Vec3 toTarget = target - upper;
    Vec3 along = math::Normalize(toTarget);
    if (along == Vec3(0)) along = math::Normalize(tip - upper);
    if (along == Vec3(0)) return {};
    float reach = std::clamp(glm::length(toTarget), std::abs(upperLength - lowerLength) + kSlack,
                             upperLength + lowerLength - kSlack);

    // The elbow goes to the side of the hint, in the plane through the shoulder, the target and the hint.
    auto across = [&](const Vec3& v) { return math::Normalize(v - glm::dot(v, along) * along); };
    Vec3 side = across(hint - upper);
    if (side == Vec3(0)) side = across(lower - upper);
    if (side == Vec3(0)) side = across(math::kUp);
    if (side == Vec3(0)) side = across(math::kRight);

    float shoulderAngle = Opposite(upperLength, reach, lowerLength);
    Vec3 elbow = upper + upperLength * (std::cos(shoulderAngle) * along + std::sin(shoulderAngle) * side);
    Vec3 wrist = upper + reach * along;

    Quat upperTurn = math::FromToRotation(lower - upper, elbow - upper);
    Quat lowerTurn = math::FromToRotation(upperTurn * (tip - lower), wrist - elbow);
    return {upperTurn, lowerTurn * upperTurn};
}

Quat TurnTowards(const Vec3& origin, const Vec3& forward, const Vec3& target, float weight, float maxDegrees) {
    Vec3 wanted = target - origin;
    if (glm::length(wanted) < math::kEpsilon || glm::length(forward) < math::kEpsilon) return Quat(1, 0, 0, 0);
    float fullDegrees = math::Angle(forward, wanted);
    if (fullDegrees < 1e-4f) return Quat(1, 0, 0, 0);
    Quat full = math::FromToRotation(forward, wanted);
    float degrees = std::min(fullDegrees * math::Clamp01(weight), std::max(0.0f, maxDegrees));
    return math::Slerp(Quat(1, 0, 0, 0), full, degrees / fullDegrees);
}

}  // namespace mortwake::ik
