#pragma once
// What colour and fade tweens act on.

#include "engine/core/math.h"

namespace mortwake {

/// Something with one colour that tweens may change: interface images, fade groups (alpha alone), materials.
/// The object behind it must be an Object, so that a Ref can watch it.
class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    virtual Color TweenColor() const = 0;
    virtual void SetTweenColor(const Color& color) = 0;
};

}  // namespace mortwake
