#include "desktop/widgets.h"

#include <charconv>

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

std::optional<std::pair<Vec2, Vec2>> Widgets::ScreenRect(const SceneObject& object) {
    const auto* placement = object.GetComponent<Placement>();
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    if (!placement || !canvas) return std::nullopt;
    const Canvas& root = canvas->RootCanvas();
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
    for (int i = 0; i < object.ChildCount(); ++i) DumpObject(*object.Child(i), out);
}

}  // namespace

namespace {

/// The n-th shown child of that name (from 1), or nullptr.
SceneObject* ShownChild(const SceneObject& parent, std::string_view name, int n) {
    for (const auto& child : parent.Children()) {
        if (child->IsAlive() && child->ActiveInHierarchy() && child->Name() == name && --n == 0) return child.get();
    }
    return nullptr;
}

/// Follows a path whose segments may end in "#N", the n-th shown sibling of that name; the path up to the first
/// such segment is found as the world finds any path.
SceneObject* FindCounted(World& world, std::string_view path) {
    size_t hash = path.find('#');
    if (hash == std::string_view::npos) return world.Find(path);
    size_t slash = path.rfind('/', hash);
    if (slash == std::string_view::npos) return nullptr;  // a counted root has no parent to count among
    SceneObject* object = world.Find(path.substr(0, slash));
    for (std::string_view rest = path.substr(slash + 1); object && !rest.empty();) {
        size_t end = rest.find('/');
        std::string_view segment = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        size_t mark = segment.find('#');
        int n = 1;
        if (mark != std::string_view::npos) {
            auto digits = segment.substr(mark + 1);
            auto [last, failed] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
            if (failed != std::errc() || last != digits.data() + digits.size() || n < 1) return nullptr;
            segment = segment.substr(0, mark);
        }
        object = ShownChild(*object, segment, n);
    }
    return object;
}

}  // namespace

SceneObject* Widgets::FindShown(World& world, std::string_view path, std::string* error) {
    SceneObject* object = FindCounted(world, path);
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
    if (centre.x < 0 || centre.y < 0 || centre.x >= screen.x || centre.y >= screen.y) {
        *error = fmt::format("\"{}\" is off the screen, at {:.0f},{:.0f}", path, centre.x, centre.y);
        return std::nullopt;
    }
    // A finger there must reach the widget or something inside it, not whatever lies over it.
    const Graphic* hit = world.Get<EventSystem>().RaycastPress(centre);
    const SceneObject* reached = hit ? &hit->Owner() : nullptr;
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
