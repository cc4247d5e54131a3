/*
 * Counts frame time up to a limit, then closes and calls back. SetTime arms it; OnUpdate does
 * nothing until then, and Close disarms it.
 */
#include "menu/store/wait_format_pop.h"

#include <cmath>

#include <fmt/format.h>
#include "engine/core/describe.h"
#include "engine/scene/time.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(WaitFormatPop, GamePage, FIELDS(pvpTip, timeTxt, waitTime));

void WaitFormatPop::SetTime(float time, Action<> callback) {
    waitTime = time;
    timeback = std::move(callback);
    tempTime = 0;
    isTiming = true;
    shownSeconds_ = -1;
}

void WaitFormatPop::OnUpdate() {
    if (!isTiming) return;
    if (tempTime < waitTime) {
        tempTime += Time::Delta();
        const int seconds = static_cast<int>(std::floor(tempTime));
        // The label changes at most once per whole second and never shows the limit: a wait of 3
        // seconds shows 00, 01, 02.
        if (tempTime < waitTime && seconds != shownSeconds_) {
            shownSeconds_ = seconds;
            store_ui::SetText(timeTxt, fmt::format("{:02}", seconds));
        }
        return;
    }
    // Copied and called after Close, so a callback that calls SetTime again leaves the new timing
    // running.
    Action<> back = timeback;
    Close();
    if (back) back();
}

void WaitFormatPop::Close() {
    GamePage::Close();
    isTiming = false;
}

}  // namespace mortwake
