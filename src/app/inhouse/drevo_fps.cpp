/*
 * Counts frames over half-second windows and draws the rate as a label whose size is worked out
 * once, on waking. The frame step updates the count and watches for quick corner taps, which
 * switch a row of time-scale buttons on or off; the GUI step draws from those stored values.
 */
#include "app/inhouse/drevo_fps.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/gui.h"

namespace mortwake {

DESCRIBE(DrevoFPS, Component, FIELDS(fontColor, speedArr, speedBln));

void DrevoFPS::OnWake() {
    GetWorld().KeepAcrossLoads(Owner());
    Vec2 screen(Application::ScreenSize());
    const bool landscape = screen.x > screen.y;
    const float width = screen.x * (landscape ? 0.18f : 0.21f);
    const float height = width * 0.25f;
    labRec_ = {height * 0.25f, height * 0.25f, width, height};
    // Three spare widths cover the two left free before the first button and the 1.1 spacing. With
    // five speeds the screen is cut in 8 and the last button ends at 2 + 4.4 + 1 = 7.4 widths.
    const int buttons = static_cast<int>(speedArr.size()) + 3;
    const float buttonWidth = std::floor(screen.x / static_cast<float>(buttons));
    const float buttonHeight = std::floor(screen.y / (landscape ? 10 : 20));
    speedRect_ = {0, buttonHeight / 3, buttonWidth, buttonHeight};
}

void DrevoFPS::OnFrame() {
    ++count_;
    time_ += Time::Delta();
    if (time_ >= kWindow) {
        // Doubled because a window is half a second: 30 frames read as 60. This factor has to
        // change along with kWindow.
        fpsNum_ = static_cast<float>(count_) * 2;
        count_ = 0;
        // Keeps the overshoot, so the time past this window counts towards the next.
        time_ -= kWindow;
    }
    CheckTap();
}

void DrevoFPS::CheckTap() {
    auto touches = Input::Touches();
    if (touches.size() != 1 || touches[0].phase != TouchPhase::Began) return;
    const double now = Time::RealNow();
    const bool quick = now - speedTime_ <= kTapGap;
    speedTime_ = now;
    if (!quick) return;  // the first tap after a pause only starts the timing
    const Vec2 at = touches[0].position;
    const float screenHeight = static_cast<float>(Application::ScreenSize().y);
    // The label is placed from the top but touches count up from the bottom, hence the
    // subtraction.
    const bool inCorner =
        at.x < 2 * (labRec_.x + labRec_.width) && at.y > screenHeight - 2 * (labRec_.y + labRec_.height);
    if (!inCorner) {
        touchNum_ = 0;
        return;
    }
    if (++touchNum_ >= kTapsToToggle) {
        touchNum_ = 0;
        speedBln = !speedBln;
    }
}

void DrevoFPS::OnGui() {
    Gui::Box(labRec_, Color(0, 0, 0, 1));
    Gui::Label(labRec_, fmt::format("FPS:{}", static_cast<int>(std::round(fpsNum_))), fontColor,
               std::round(labRec_.width * 12 / 50));
    if (!speedBln) return;
    for (size_t i = 0; i < speedArr.size(); ++i) {
        Rect place = speedRect_;
        place.x = speedRect_.width * (2 + 1.1f * static_cast<float>(i));
        if (Gui::Button(place, text::FloatText(speedArr[i]))) Time::SetScale(speedArr[i]);
    }
}

}  // namespace mortwake
