#pragma once
// Curves of one value over time, as designers write them in templates: [[time, value], ...].

#include <vector>

namespace mortwake {

/// One key of a curve. A straight key joins its neighbours with lines; a smooth key gives the slopes (value per
/// second) with which the curve arrives and leaves. An infinite slope holds the earlier value until the next key.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
    bool smooth = false;

    friend bool operator==(const CurveKey&, const CurveKey&) = default;
};

/// A value over time, clamped to its first and last keys outside them. An empty curve is 0 everywhere.
class Curve {
public:
    Curve() = default;
    /// Keys in any order; they are sorted by time, and keys of equal time keep their order.
    explicit Curve(std::vector<CurveKey> keys);
    /// A straight line from (0, from) to (seconds, to).
    static Curve Line(float seconds, float from, float to);

    void AddKey(float time, float value);
    void AddKey(float time, float value, float inSlope, float outSlope);

    float Evaluate(float time) const;
    /// The time of the last key, or 0 for an empty curve.
    float LastKeyTime() const;
    const std::vector<CurveKey>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }

    friend bool operator==(const Curve&, const Curve&) = default;

private:
    void Insert(CurveKey key);

    std::vector<CurveKey> keys_;  ///< Sorted by time.
};

}  // namespace mortwake
