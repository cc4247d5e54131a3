#pragma once
// Immediate-mode panels for debugging and for the battle's joystick and reticles.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace mortwake {

class Font;
class Texture;

/// Calls for OnGui hooks that draw and react in the same call, with no objects to keep. Rectangles are screen
/// pixels with the origin at the top left and y down, as such panels are laid out. What the hooks of one frame
/// draw shows from the next frame's drawing on, over every page unless drawn under the pages.
class Gui {
public:
    /// A textured rectangle: `uv` picks part of the texture (v up), `mirrored` flips it left to right.
    static void DrawTexture(const Rect& pixels, const std::shared_ptr<Texture>& texture,
                            const Color& tint = Color::White(), bool mirrored = false, const Rect& uv = {0, 0, 1, 1});
    static void Box(const Rect& pixels, const Color& color);
    /// What is drawn from here to the end of this frame's hooks (or to EndUnderPages) lies under every page, for
    /// marks of the scene, such as a joystick, that the interface's panels must stay readable over.
    static void BeginUnderPages();
    static void EndUnderPages();
    static void Label(const Rect& pixels, std::string_view text, const Color& color = Color::White(), float size = 18);
    /// True on the frame a touch that began on it is lifted on it.
    static bool Button(const Rect& pixels, std::string_view text);
    /// The text after this frame's typing; a tap on it takes the keys, a tap elsewhere lets them go.
    static std::string TextField(const Rect& pixels, std::string_view text);
    /// Starts a clipped region whose contents (of `contentSize` pixels) a finger drags; returns the scroll, in
    /// pixels from the content's top left, kept within its ends. Pass it back next frame. End with EndScrollView.
    static Vec2 BeginScrollView(const Rect& pixels, Vec2 scroll, Vec2 contentSize);
    static void EndScrollView();
    /// Whether the point (pixels from the top left) is on a touch that is down now.
    static bool IsPressed(const Rect& pixels);
};

}  // namespace mortwake
