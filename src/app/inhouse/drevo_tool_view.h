#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class DrevoFPS;

/// The pages of the developer tool view.
enum class ToolViewType { TOOL = 0, LOG = 1, TIME_SCALE = 2, FPS = 3 };

/// An on-screen developer tool, opened by hand: a log viewer with a filter, time-scale buttons and the frame-rate
/// overlay's switch.
class DrevoToolView : public Component {
public:
    static constexpr const char* kObjectName = "DrevoLogView";
    /// Past this many characters the oldest half of the shown log goes.
    static constexpr int kLogLength = 8192;

    ToolViewType type = ToolViewType::TOOL;
    int fontSize = 28;
    bool isToolMini = false;
    std::string logFindStr;  ///< Only lines holding it are shown; empty shows all.

    /// Makes the tool view when there is none.
    static void Show();
    /// Hands a line to the tool view, when there is one.
    static void Log(std::string_view line);
    static DrevoToolView* Instance() { return instance_.TryGet(); }

    void LogSelf(std::string_view line);
    const std::string& LogText() const { return logStr_; }

protected:
    void OnWake() override;
    void OnGui() override;

private:
    void ToolPage();
    void LogPage();
    void TimeScalePage();
    void FpsPage();
    bool Button(int column, int row, std::string_view text, float widthShare = 1, float heightShare = 1);

    int btnW_ = 0, btnH_ = 0;
    std::string logStr_;
    int logCount_ = 0;
    Vec2 scrollVec_{0};
    Ref<DrevoFPS> fpsObj_;
    static inline Ref<DrevoToolView> instance_;
};

}  // namespace mortwake
