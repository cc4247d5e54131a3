#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_painter.h"

namespace mortwake {

UiSystem::UiSystem() = default;
// Both systems live as long as their world, which draws no frame while it ends: no need to unregister.
UiSystem::~UiSystem() = default;

UiPainter& UiSystem::Painter() {
    if (!painter_) painter_ = std::make_unique<UiPainter>();
    return *painter_;
}

void UiSystem::Paint(Graphics& graphics, RenderTarget* target) {
    Painter().Paint(GetWorld(), graphics, target);
}

void UiSystem::CollectDraws(const Camera& camera, DrawList& list) {
    const RenderSystem& render = GetWorld().Get<RenderSystem>();
    if (Time::Frame() != drawnFrame_) {
        drawnFrame_ = Time::Frame();
        Painter().ForgetUnused();
    }
    const bool last = !render.Cameras().empty() && render.Cameras().back() == &camera;
    for (Canvas* canvas : PageCanvases()) {
        const Camera* own = canvas->camera.TryGet();
        if (own ? own != &camera : !last) continue;
        if (!camera.SeesLayer(canvas->Owner().Layer())) continue;
        Painter().AddDraws(*canvas, list, own == nullptr, &camera);
    }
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
    const Vec2i application = Application::ScreenSize();
    return application.x > 0 && application.y > 0 ? application : RenderSystem::kDefaultScreenSize;
}

void UiSystem::Layout() {
    if (!registered_) {
        GetWorld().Get<RenderSystem>().AddSource(*this);
        registered_ = true;
    }
    for (Canvas* canvas : GetWorld().FindComponents<Canvas>()) {
        const SceneObject* parent = canvas->Owner().Parent();
        if (parent && parent->GetComponentInParent<Canvas>()) continue;  // laid out with the page above
        if (Placement* placement = canvas->GetComponent<Placement>()) {
            // A page covers the screen, its origin at the centre.
            placement->size = canvas->Size();
            placement->pivot = {0.5f, 0.5f};
        }
        // Its camera sees one unit as one metre, so the page fills the view.
        if (Camera* camera = canvas->camera.TryGet()) {
            camera->orthographic = true;
            camera->orthographicSize = canvas->Size().y / 2;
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
