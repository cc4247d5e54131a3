#pragma once

#include <memory>
#include <vector>

#include "battle_ui/ui_world_follower.h"
#include "engine/core/curve.h"

namespace mortwake {

class FadeGroup;
class Font;
class Label;

/// A damage number at the point of an enemy that was hit: it drifts off in a random direction and fades, in its
/// own colour and font for a critical hit.
class UIDamageNum : public UIWorldFollower {
public:
    Ref<Label> numTxt;                                                        ///< Drifts away from the anchored point.
    float showTime = 1;                                                       ///< Seconds of life.
    std::vector<Color> numColor{Color::Hex(0xf2e6c8), Color::Hex(0xe8483b)};  ///< Normal, critical.
    std::vector<std::shared_ptr<Font>> fonts;                                 ///< Normal, critical; none: the label's.
    Curve moveCurve{std::vector<CurveKey>{{0, 1}, {1, 0.2f}}};                ///< Speed factor over the life 0..1.
    Curve fadeCurve{std::vector<CurveKey>{{0, 1}, {0.6f, 1}, {1, 0}}};
    float driftUnits = 24;  ///< Page units a second per unit of speed.
    Ref<FadeGroup> canvas;

    void Init(int num, Vec3 pos, bool isCrit);

protected:
    void OnShow() override { Follow(); }
    /// Anchored once the camera has followed this frame's moves, so the number never trails the view.
    void OnAfterFrame() override;
    void OnUpdate() override {}

private:
    float updateTime_ = 0;
    Vec2 angle_{0};
    float speed_ = 0;
};

}  // namespace mortwake
