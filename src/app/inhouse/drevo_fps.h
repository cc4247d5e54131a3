#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace mortwake {

/// A frame-rate label in the screen's corner, measured every half second of game time.
class DrevoFPS : public Component {
public:
    static constexpr float kWindow = 0.5f;   ///< Seconds per measurement.
    static constexpr double kTapGap = 0.5;   ///< Real seconds within which taps count as one series.
    static constexpr int kTapsToToggle = 3;  ///< Quick taps in the corner that show or hide the speed buttons.

    Color fontColor = Color(1, 0, 0, 1);
    std::vector<float> speedArr{0.2f, 0.5f, 1, 2, 3};  ///< Time scales the speed buttons offer.
    bool speedBln = false;                             ///< The speed buttons are shown.

    float FpsNum() const { return fpsNum_; }

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnGui() override;

private:
    void CheckTap();

    Rect labRec_{10, 10, 100, 32};
    Rect speedRect_;
    float fpsNum_ = 0;
    int count_ = 0;
    float time_ = 0;
    int touchNum_ = 0;
    double speedTime_ = 0;
};

}  // namespace mortwake
