#include "driver/screen_check.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/black_panel.h"
#include "app/game_page.h"
#include "app/ui_manager.h"
#include "battle/game_scene.h"
#include "desktop/widgets.h"
#include "engine/platform/application.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"

namespace mortwake {
namespace {

/// Below this share of the screen, what is drawn is a stray widget, not a page.
constexpr float kLeastDrawnShare = 0.05f;
/// Graphics fainter than this, after their fade groups, are not seen.
constexpr float kUnseenAlpha = 0.05f;
/// Colours darker than this (the largest channel) read as black on the screen.
constexpr float kBlackChannel = 0.06f;
/// The shell's bar of balances, which shows over every menu page and is no page of its own.
constexpr const char* kTopBar = "TopBar";

float SeenAlpha(const SceneObject& object, const Graphic& graphic) {
    float alpha = graphic.color.a;
    for (const SceneObject* up = &object; up; up = up->Parent()) {
        if (const auto* fade = up->GetComponent<FadeGroup>(); fade && fade->IsActiveAndEnabled()) alpha *= fade->alpha;
    }
    return alpha;
}

bool Seen(const SceneObject& object, const Graphic& graphic) {
    if (!graphic.IsActiveAndEnabled() || SeenAlpha(object, graphic) < kUnseenAlpha) return false;
    if (const auto* label = dynamic_cast<const Label*>(&graphic)) return !label->text.empty();
    // A textured image shows its picture whatever its tint; a plain one only in a colour that is not black.
    return graphic.MainTexture() || std::max({graphic.color.r, graphic.color.g, graphic.color.b}) > kBlackChannel;
}

void AddDrawn(const SceneObject& object, Vec2 screen, float& area) {
    if (!object.ActiveInHierarchy() || object.Name() == kTopBar) return;
    if (const auto* graphic = object.GetComponent<Graphic>(); graphic && Seen(object, *graphic)) {
        if (auto rect = Widgets::ScreenRect(object)) {
            Vec2 low = glm::clamp(rect->first, Vec2(0), screen), high = glm::clamp(rect->second, Vec2(0), screen);
            area += std::max(0.f, high.x - low.x) * std::max(0.f, high.y - low.y);
        }
    }
    for (const auto& child : object.Children()) AddDrawn(*child, screen, area);
}

/// Whether a page other than the top bar shows, and whether any 3D object is in a camera's view.
struct Shown {
    bool page = false;
    bool world = false;
};

void FindShown(const SceneObject& object, Shown& shown) {
    if (!object.ActiveInHierarchy()) return;
    if (const auto* page = object.GetComponent<GamePage>(); page && page->IsShown() && object.Name() != kTopBar) {
        shown.page = true;
    }
    if (const auto* renderer = object.GetComponent<Renderer>()) {
        shown.world = shown.world || (renderer->IsActiveAndEnabled() && renderer->IsVisible());
    }
    for (const auto& child : object.Children()) FindShown(*child, shown);
}

bool BlackPanelShown() {
    UIManager* pages = UIManager::Instance();
    if (!pages) return false;
    for (bool system : {false, true}) {
        if (GamePage* panel = pages->GetPage<BlackPanel>(system); panel && panel->IsShown()) return true;
    }
    return false;
}

}  // namespace

float ScreenCheck::DrawnShare(const SceneObject& root) {
    Vec2 screen = Application::ScreenSize();
    float area = 0;
    AddDrawn(root, screen, area);
    return screen.x > 0 && screen.y > 0 ? area / (screen.x * screen.y) : 0;
}

std::string ScreenCheck::Problem(World& world) {
    if (BlackPanelShown()) return "the screen is black: the black panel still covers it";
    GameScene* battle = GameScene::Self();
    if (battle && battle->PlayingState() != GamePlayingState::Loading) return "";
    Shown shown;
    float share = 0, besidePages = 0;
    for (const auto& root : world.Roots()) {
        FindShown(*root, shown);
        float drawn = DrawnShare(*root);
        share += drawn;
        // The start screen and the publisher's advert are drawn outside the page manager.
        UIManager* pages = UIManager::Instance();
        if (!pages || (root.get() != &pages->Owner() && !root->IsChildOf(pages->Owner()))) besidePages += drawn;
    }
    if (!shown.page && besidePages < kLeastDrawnShare) return "the screen is empty: no page shows but the top bar";
    if (share < kLeastDrawnShare && !shown.world) {
        return fmt::format(
            "the screen is empty: shown graphics cover {:.1f}% of it besides the top bar, and no "
            "object of the world is in view",
            share * 100);
    }
    return "";
}

}  // namespace mortwake
