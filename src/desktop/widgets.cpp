/*
 * Turns object paths into screen points that a press can reach, and lists the shown widgets as
 * text. A path goes through FindShown to an object, through ScreenRect to a pixel rectangle and
 * through TapPointOf to its centre, which a raycast then tests. Dump uses the same rectangles
 * while walking down from the world's roots. Nothing is kept between calls; a failed lookup writes
 * its reason through `error`, so that pointer must not be null.
 */
#include "desktop/widgets.h"

#include "engine/platform/application.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"

namespace mortwake {
namespace {

void DumpObject(const SceneObject& object, std::string& out);

}  // namespace

// Each corner goes from world space into the root canvas's space and from there to pixels. The
// result is the upright box round all corners, so a rotated widget gives a box larger than itself.
std::optional<std::pair<Vec2, Vec2>> Widgets::ScreenRect(const SceneObject& object) {
    const auto* placement = object.GetComponent<Placement>();
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    if (!placement || !canvas) return std::nullopt;
    const Canvas& root = canvas->RootCanvas();
    // Starts inside out, so that the first corner sets both ends.
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (const Vec3& corner : placement->WorldCorners()) {
        Vec3 local = root.Owner().InverseTransformPoint(corner);
        Vec2 pixels = root.CanvasToScreen({local.x, local.y});
        low = glm::min(low, pixels);
        high = glm::max(high, pixels);
    }
    return std::make_pair(low, high);
}

namespace {

void DumpObject(const SceneObject& object, std::string& out) {
    if (!object.ActiveInHierarchy()) return;
    if (auto rect = Widgets::ScreenRect(object)) {
        out += fmt::format("{} [{:.0f},{:.0f} {:.0f}x{:.0f}]", object.Path(), rect->first.x, rect->first.y,
                           rect->second.x - rect->first.x, rect->second.y - rect->first.y);
        if (const auto* label = object.GetComponent<Label>()) out += fmt::format(" \"{}\"", label->text);
        out += '\n';
    }
    // Children are walked even when this object has no rectangle of its own, since a plain parent
    // may hold pages.
    for (int i = 0; i < object.ChildCount(); ++i) DumpObject(*object.Child(i), out);
}

}  // namespace

SceneObject* Widgets::FindShown(World& world, std::string_view path, std::string* error) {
    SceneObject* object = world.Find(path);
    if (!object) {
        *error = fmt::format("no object at \"{}\"", path);
        return nullptr;
    }
    if (!object->ActiveInHierarchy()) {
        *error = fmt::format("\"{}\" is there but not shown", path);
        return nullptr;
    }
    return object;
}

std::optional<Vec2> Widgets::TapPoint(World& world, std::string_view path, std::string* error) {
    SceneObject* object = FindShown(world, path, error);
    if (!object) return std::nullopt;
    return TapPointOf(world, *object, error);
}

std::optional<Vec2> Widgets::TapPointOf(World& world, SceneObject& widget, std::string* error) {
    SceneObject* object = &widget;
    const std::string path = object->Path();
    auto rect = Widgets::ScreenRect(*object);
    if (!rect) {
        *error = fmt::format("\"{}\" is not a widget on a page", path);
        return std::nullopt;
    }
    Vec2 centre = (rect->first + rect->second) * 0.5f;
    Vec2 screen = Application::ScreenSize();
    // The upper edges are exclusive: on a screen 1920 wide a centre at 1919.5 passes and one at
    // 1920 does not.
    if (centre.x < 0 || centre.y < 0 || centre.x >= screen.x || centre.y >= screen.y) {
        *error = fmt::format("\"{}\" is off the screen, at {:.0f},{:.0f}", path, centre.x, centre.y);
        return std::nullopt;
    }
    // A finger there must reach the widget or something inside it, not whatever lies over it.
    const Graphic* hit = world.Get<EventSystem>().RaycastPress(centre);
    const SceneObject* reached = hit ? &hit->Owner() : nullptr;
    // The last test also accepts an ancestor, as when a label is asked for and the button round it
    // takes the press.
    if (!reached || (reached != object && !reached->IsChildOf(*object) && !object->IsChildOf(*reached))) {
        *error = fmt::format("\"{}\" cannot be pressed at {:.0f},{:.0f}: {}", path, centre.x, centre.y,
                             reached ? "\"" + reached->Path() + "\" is over it" : "nothing there takes a press");
        return std::nullopt;
    }
    return centre;
}

std::string Widgets::Dump(World& world) {
    std::string out;
    for (const auto& root : world.Roots()) DumpObject(*root, out);
    return out;
}

}  // namespace mortwake
