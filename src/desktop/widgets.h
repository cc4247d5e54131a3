#pragma once
// Finding the interface's widgets by path, as a player finds them by eye.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/math.h"

namespace mortwake {

class SceneObject;
class World;

/// Looks up widgets by their object path ("Menu/Panel/Play") and says where on the screen they are.
class Widgets {
public:
    /// The shown object at `path`, or nullptr with the reason in `error`.
    static SceneObject* FindShown(World& world, std::string_view path, std::string* error);
    /// The centre of the widget's rectangle in screen pixels (from the bottom left), when a press there would
    /// reach it; otherwise nothing, with the reason (off the screen, covered by another widget) in `error`.
    static std::optional<Vec2> TapPoint(World& world, std::string_view path, std::string* error);
    /// The same for a widget already found, such as one of several siblings of one name.
    static std::optional<Vec2> TapPointOf(World& world, SceneObject& widget, std::string* error);
    /// Every shown widget of every page, one a line: its path, its rectangle in screen pixels and its text.
    static std::string Dump(World& world);
    /// The widget's rectangle on the screen, lower-left and upper-right corners in pixels; nothing off a page.
    static std::optional<std::pair<Vec2, Vec2>> ScreenRect(const SceneObject& object);
};

}  // namespace mortwake
