/*
 * Draws one page at a time on a grid of screen-sized cells, with `type` naming the page and the
 * buttons changing it. Log lines come in through the static Log, which drops them when no view
 * exists, and are kept as one growing text that the log page shows. The other pages set the time
 * scale and add or remove the frame-rate overlay.
 */
#include "app/inhouse/drevo_tool_view.h"

#include <fmt/format.h>

#include "app/inhouse/drevo_fps.h"
#include "app/inhouse/drevo_log.h"
#include "engine/core/describe.h"
#include "engine/platform/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/gui.h"

namespace mortwake {

DESCRIBE_ENUM(ToolViewType, TOOL, LOG, TIME_SCALE, FPS);
DESCRIBE(DrevoToolView, Component, FIELDS(type, fontSize, isToolMini, logFindStr));

namespace {

// Goes pairwise with kSpeedNames: TimeScalePage uses one index for both, so an entry added to one
// needs its partner in the other.
constexpr float kSpeeds[] = {0.2f, 0.6f, 1.5f, 2, 3};
constexpr const char* kSpeedNames[] = {"0.2X", "0.6X", "1.5X", "2X", "3X"};

}  // namespace

void DrevoToolView::Show() {
    if (instance_) return;
    World::Current().CreateObject(kObjectName).AddComponent<DrevoToolView>();
}

void DrevoToolView::Log(std::string_view line) {
    if (DrevoToolView* view = instance_.TryGet()) view->LogSelf(line);
}

void DrevoToolView::OnWake() {
    // The newest view to wake becomes the one that Show and Log see.
    instance_ = Ref<DrevoToolView>(this);
    Vec2i screen = Application::ScreenSize();
    const bool landscape = screen.x > screen.y;
    // The grid is 16 by 8 cells in landscape and 8 by 16 in portrait: 1920 by 1080 gives cells of
    // 120 by 135.
    btnW_ = landscape ? screen.x / 16 : screen.x / 8;
    btnH_ = landscape ? screen.y / 8 : screen.y / 16;
}

void DrevoToolView::LogSelf(std::string_view line) {
    // The filter works as lines arrive, so a filtered line is not stored and clearing the filter
    // later does not bring it back. Empty lines pass.
    if (!logFindStr.empty() && !line.empty() && line.find(logFindStr) == std::string_view::npos) return;
    // Trimmed before the new line is added, so the text can exceed the limit by that line. A text
    // of 8200 loses its first 4096 and keeps 4104.
    if (static_cast<int>(logStr_.size()) > kLogLength) logStr_.erase(0, kLogLength / 2);
    logStr_ += fmt::format("\n[{}]{}", logCount_, line);
    ++logCount_;
}

// Column and row count whole cells from the top left; the shares shrink only the button, not its
// place.
bool DrevoToolView::Button(int column, int row, std::string_view text, float widthShare, float heightShare) {
    Rect place{static_cast<float>(column * btnW_), static_cast<float>(row * btnH_), btnW_ * widthShare,
               btnH_ * heightShare};
    return Gui::Button(place, text);
}

void DrevoToolView::OnGui() {
    // The page is chosen before its buttons are handled, so a change of `type` shows from the next
    // GUI step.
    switch (type) {
        case ToolViewType::TOOL: ToolPage(); break;
        case ToolViewType::LOG: LogPage(); break;
        case ToolViewType::TIME_SCALE: TimeScalePage(); break;
        case ToolViewType::FPS: FpsPage(); break;
    }
}

void DrevoToolView::ToolPage() {
    if (isToolMini) {
        if (Button(0, 0, "+", 0.5f, 0.5f)) isToolMini = false;
        return;
    }
    if (Button(0, 0, "收起")) isToolMini = true;
    if (Button(1, 0, "LOG")) type = ToolViewType::LOG;
    if (Button(2, 0, "Time")) type = ToolViewType::TIME_SCALE;
    if (Button(3, 0, "FPS")) type = ToolViewType::FPS;
}

void DrevoToolView::LogPage() {
    if (Button(0, 0, "返回")) type = ToolViewType::TOOL;
    if (DrevoLog::IsOpen()) {
        if (Button(1, 0, "关")) {
            logStr_.clear();
            logCount_ = 0;
            // This closes the whole logger, so the engine's log gets no DrevoLog lines either
            // until it is opened again.
            DrevoLog::Close();
        }
    } else if (Button(1, 0, "开")) {
        DrevoLog::Open();
    }
    logFindStr =
        Gui::TextField({static_cast<float>(2 * btnW_), 0, 2.0f * btnW_, static_cast<float>(btnH_)}, logFindStr);
    Vec2 screen(Application::ScreenSize());
    Rect view{5, static_cast<float>(btnH_), screen.x - 10, screen.y - 1.5f * btnH_};
    const float column = screen.x - 30;
    scrollVec_ = Gui::BeginScrollView(view, scrollVec_, {column, 0});
    Gui::Label({0, 0, column, screen.y * 4}, logStr_, Color(1, 0, 0, 1), static_cast<float>(fontSize));
    Gui::EndScrollView();
}

void DrevoToolView::TimeScalePage() {
    if (Button(0, 0, "返回")) type = ToolViewType::TOOL;
    if (Button(1, 0, "恢复")) Time::SetScale(1);
    if (Button(2, 0, fmt::format("暂停 {}", text::FloatText(Time::Scale())))) Time::SetScale(0);
    for (int i = 0; i < static_cast<int>(std::size(kSpeeds)); ++i) {
        if (Button(i, 1, kSpeedNames[i])) Time::SetScale(kSpeeds[i]);
    }
}

void DrevoToolView::FpsPage() {
    if (Button(0, 0, "返回")) type = ToolViewType::TOOL;
    if (!fpsObj_) {
        // The overlay sits on this view's own object, which DrevoFPS asks the world to keep across
        // scene loads when it wakes.
        if (Button(1, 0, "ADD")) fpsObj_ = Ref<DrevoFPS>(&Owner().AddComponent<DrevoFPS>());
    } else if (Button(1, 0, "Remove")) {
        // Removes only the overlay component; the view and its object stay.
        GetWorld().Destroy(*fpsObj_);
        fpsObj_.Reset();
    }
}

}  // namespace mortwake
