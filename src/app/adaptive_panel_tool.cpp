/*
 * Compares the screen's width to height with fixed ratios and, once on waking, gives the listed
 * panels one uniform scale if the screen is wide enough. The static checks read the screen size on
 * each call and change no panel.
 */
#include "app/adaptive_panel_tool.h"

#include "engine/core/describe.h"
#include "engine/platform/application.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(AdaptivePanelTool, Component, FIELDS(adaptivePanel, changeScale));

namespace {

float Ratio() {
    Vec2i screen = Application::ScreenSize();
    return screen.y > 0 ? static_cast<float>(screen.x) / static_cast<float>(screen.y) : 0;
}

}  // namespace

bool AdaptivePanelTool::CheckMaxScreen(int h, int w) {
    return h > 0 && Ratio() > static_cast<float>(w) / static_cast<float>(h) + 0.1f;
}

bool AdaptivePanelTool::CheckScreen(int h, int w) {
    if (h <= 0 || w <= 0) return false;
    Vec2i screen = Application::ScreenSize();
    // Both divisions drop the remainder, so near sizes match: 1925 x 1080 against 16 and 9 gives
    // 120 and 120, while 2340 x 1080 gives 146 and 120.
    return screen.y / h == screen.x / w;
}

void AdaptivePanelTool::OnWake() {
    if (Ratio() <= kWideRatio) return;
    for (const auto& panel : adaptivePanel) {
        if (SceneObject* object = panel.TryGet()) object->SetLocalScale(Vec3(changeScale));
    }
}

}  // namespace mortwake
