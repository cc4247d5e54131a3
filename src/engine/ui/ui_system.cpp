#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/platform/window.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_painter.h"

namespace mortwake {

UiSystem::UiSystem() = default;
UiSystem::~UiSystem() = default;

void UiSystem::Paint(Renderer& renderer, RenderTarget* target) {
    if (!painter_) painter_ = std::make_unique<UiPainter>();
    painter_->Paint(GetWorld(), renderer, target);
}

int UiSystem::DrawCount() const {
    return painter_ ? painter_->DrawCount() : 0;
}

void UiSystem::Run(Phase phase) {
    if (phase == Phase::Effects) Layout();
}

Vec2i UiSystem::ScreenSize() const {
    if (screen_) return *screen_;
    if (const Window* window = Window::Current()) return window->Size();
    return {1280, 720};
}

void UiSystem::Layout() {
    for (Canvas* canvas : GetWorld().FindComponents<Canvas>()) {
        const SceneObject* parent = canvas->Owner().Parent();
        if (parent && parent->GetComponentInParent<Canvas>()) continue;  // laid out with the page above
        if (Placement* placement = canvas->GetComponent<Placement>()) {
            // A page covers the screen, its origin at the centre.
            placement->size = canvas->Size();
            placement->pivot = {0.5f, 0.5f};
        }
        LayOut(canvas->Owner());
    }
}

void UiSystem::LayOut(SceneObject& object) {
    if (!object.ActiveInHierarchy() || object.IsEnding()) return;
    if (Placement* placement = object.GetComponent<Placement>()) placement->Refresh();
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
        if (group->IsActiveAndEnabled()) group->Arrange();
    }
    for (const auto& child : object.Children()) LayOut(*child);
}

std::vector<Canvas*> UiSystem::PageCanvases() const {
    std::vector<Canvas*> pages;
    for (Canvas* canvas : GetWorld().FindComponents<Canvas>()) {
        if (canvas->IsActiveAndEnabled() && canvas->IsRoot()) pages.push_back(canvas);
    }
    std::stable_sort(pages.begin(), pages.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return pages;
}

}  // namespace mortwake
