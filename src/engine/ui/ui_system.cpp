/*
 * Orders the canvases, lays their pages out and passes them to the painter. Layout runs in the
 * Effects phase and, on its first call, registers this system with the RenderSystem as a draw
 * source; CollectDraws then adds pages for one camera at a time, while Paint draws straight into a
 * target. Canvases join through AddCanvas, and ActiveCanvases and PageCanvases build a fresh
 * sorted list from that store at each call. The painter is made on first need and shared by both
 * drawing paths.
 */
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
    // Several cameras may ask within one frame, so the painter forgets unused things on the first
    // request of a frame only.
    if (Time::Frame() != drawnFrame_) {
        drawnFrame_ = Time::Frame();
        Painter().ForgetUnused();
    }
    const bool last = !render.Cameras().empty() && render.Cameras().back() == &camera;
    for (Canvas* canvas : PageCanvases()) {
        const Camera* own = canvas->camera.TryGet();
        // A page with a live camera goes to that camera alone; one without waits for the last in
        // the list. With cameras A and B, a page with no camera is skipped for A and added for B.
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
    // Layout runs again and again; the flag keeps this source from being added more than once.
    if (!registered_) {
        GetWorld().Get<RenderSystem>().AddSource(*this);
        registered_ = true;
    }
    for (Canvas* canvas : ActiveCanvases()) {
        // The search starts at the parent, so the canvas does not find itself.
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
            // This is half the height of the view: a canvas 720 units high gets 360.
            camera->orthographicSize = canvas->Size().y / 2;
        }
        LayOut(canvas->Owner());
    }
}

// Works parent first, so a child's Refresh comes after the groups above it have arranged. An
// inactive or ending object cuts off its whole subtree.
void UiSystem::LayOut(SceneObject& object) {
    if (!object.ActiveInHierarchy() || object.IsEnding()) return;
    if (Placement* placement = object.GetComponent<Placement>()) placement->Refresh();
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
        if (group->IsActiveAndEnabled()) group->Arrange();
    }
    for (const auto& child : object.Children()) LayOut(*child);
}

void UiSystem::AddCanvas(Canvas& canvas) {
    canvases_.emplace_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& entry) { return entry.TryGet() == &canvas; });
}

std::vector<Canvas*> UiSystem::ActiveCanvases() const {
    std::erase_if(canvases_, [](const Ref<Canvas>& entry) { return !entry; });
    // Each canvas's place in the tree: the sibling index of every object from its root down.
    struct Placed {
        Canvas* canvas;
        std::vector<int> place;
    };
    std::vector<Placed> found;
    for (const Ref<Canvas>& entry : canvases_) {
        Canvas* canvas = entry.TryGet();
        if (!canvas || !canvas->IsAlive() || !canvas->Owner().ActiveInHierarchy()) continue;
        Placed placed{canvas, {}};
        bool alive = true;
        for (const SceneObject* object = &canvas->Owner(); object; object = object->Parent()) {
            // One ending ancestor is enough to leave the canvas out.
            alive = alive && object->IsAlive();
            placed.place.push_back(object->SiblingIndex());
        }
        if (!alive) continue;
        // The walk went upward, but places must compare from the root down. An object at {0, 2}
        // then sorts before its child at {0, 2, 0}, and that child before {0, 3}.
        std::reverse(placed.place.begin(), placed.place.end());
        found.push_back(std::move(placed));
    }
    // Two canvases of one object keep the order in which they woke, which is the order of its components.
    std::stable_sort(found.begin(), found.end(), [](const Placed& a, const Placed& b) { return a.place < b.place; });
    std::vector<Canvas*> canvases;
    canvases.reserve(found.size());
    for (const Placed& placed : found) canvases.push_back(placed.canvas);
    return canvases;
}

std::vector<Canvas*> UiSystem::PageCanvases() const {
    std::vector<Canvas*> pages;
    for (Canvas* canvas : ActiveCanvases()) {
        if (canvas->IsActiveAndEnabled() && canvas->IsRoot()) pages.push_back(canvas);
    }
    // The sort must be stable, or pages of equal sortOrder would lose their tree order.
    std::stable_sort(pages.begin(), pages.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return pages;
}

}  // namespace mortwake
