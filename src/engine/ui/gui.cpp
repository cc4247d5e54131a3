/*
 * Draws simple panels and answers touches within one call, keeping no object per panel. Rectangles
 * arrive with y down and are flipped to y up, the direction that touches and GuiSystem use.
 * Drawing calls build a mesh and hand it to GuiSystem, which applies the offset and clip in force;
 * touch tests apply the same two through Inside. What must outlast a frame is either held by
 * GuiSystem, such as touch starts and the focused field, or passed back in by the caller, such as
 * scroll and text.
 */
#include "engine/ui/gui.h"

#include "engine/platform/input.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/ui/gui_system.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/text_layout.h"

namespace mortwake {
namespace {

constexpr Color kPanel = Color(0.08f, 0.1f, 0.12f, 0.85f);
constexpr Color kButton = Color::Hex(0x2f3b47);
constexpr Color kButtonDown = Color::Hex(0xf2a516);
constexpr Color kField = Color::Hex(0x111820);
constexpr Color kFocused = Color::Hex(0x1d2833);

GuiSystem& Panels() {
    return World::Current().Get<GuiSystem>();
}

float ScreenHeight() {
    return static_cast<float>(World::Current().Get<RenderSystem>().ScreenSize().y);
}

/// A rectangle given from the top left, y down, in pixels from the bottom left, y up.
Rect Flip(const Rect& pixels) {
    // The bottom edge becomes y: on a screen 1000 high, y 100 with height 50 gives 1000 - 100 - 50
    // = 850.
    return {pixels.x, ScreenHeight() - pixels.y - pixels.height, pixels.width, pixels.height};
}

/// A touch position (from the bottom left) relative to the offset and clip now in force.
bool Inside(const Rect& flipped, Vec2 position) {
    GuiSystem& gui = Panels();
    // The clip is already in screen pixels and is tested as it stands, while the rectangle still
    // needs the offset. A control scrolled out of its view therefore takes no touches.
    if (const auto clip = gui.Clip(); clip && !clip->Contains(position)) return false;
    const Vec2 offset = gui.Offset();
    return Rect{flipped.x + offset.x, flipped.y + offset.y, flipped.width, flipped.height}.Contains(position);
}

void Text(const Rect& flipped, std::string_view text, const Color& color, float size, HorizontalAlign align) {
    const auto font = Label::DefaultFont();
    // Without a default font the text is skipped, but a box drawn behind it still shows.
    if (!font) return;
    TextStyle style;
    style.font = font;
    style.size = size;
    style.color = color;
    style.horizontal = align;
    style.vertical = VerticalAlign::Middle;
    style.wrap = false;
    style.richText = false;
    TextLayout layout;
    layout.Build(text, style, flipped.Size(), 1);
    UiMesh mesh;
    layout.AppendMesh(mesh, flipped.Min());
    Panels().Add(mesh, nullptr, &font->Atlas());
}

}  // namespace

void Gui::DrawTexture(const Rect& pixels, const std::shared_ptr<Texture>& texture, const Color& tint, bool mirrored,
                      const Rect& uv) {
    ImageLook look;
    look.color = tint;
    look.mirrorX = mirrored;
    SpriteCut cut;
    cut.uv = uv;
    UiMesh mesh;
    ImageGeometry::Build(Flip(pixels), cut, look, mesh);
    Panels().Add(mesh, texture, nullptr);
}

void Gui::BeginUnderPages() {
    Panels().SetUnderPages(true);
}

void Gui::EndUnderPages() {
    Panels().SetUnderPages(false);
}

void Gui::Box(const Rect& pixels, const Color& color) {
    UiMesh mesh;
    mesh.AddQuad(Flip(pixels), {0, 0, 1, 1}, color);
    Panels().Add(mesh, nullptr, nullptr);
}

void Gui::Label(const Rect& pixels, std::string_view text, const Color& color, float size) {
    Text(Flip(pixels), text, color, size, HorizontalAlign::Left);
}

bool Gui::IsPressed(const Rect& pixels) {
    const Rect flipped = Flip(pixels);
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled &&
            Inside(flipped, touch.position)) {
            return true;
        }
    }
    return false;
}

bool Gui::Button(const Rect& pixels, std::string_view text) {
    const Rect flipped = Flip(pixels);
    bool clicked = false;
    for (const Touch& touch : Input::Touches()) {
        // The start is checked as well as the end, so a finger that slides onto the button and
        // lifts there does not click it.
        const auto start = Panels().TouchStart(touch.id);
        if (touch.phase == TouchPhase::Ended && start && Inside(flipped, *start) && Inside(flipped, touch.position)) {
            clicked = true;
        }
    }
    Box(pixels, IsPressed(pixels) ? kButtonDown : kButton);
    Text(flipped, text, Color::White(), std::min(18.0f, pixels.height * 0.6f), HorizontalAlign::Center);
    return clicked;
}

std::string Gui::TextField(const Rect& pixels, std::string_view text) {
    GuiSystem& gui = Panels();
    const Rect flipped = Flip(pixels);
    // The field is known by its top left corner: one that moves between frames no longer has the
    // keys, and two at the same corner share them.
    const Vec2 key = pixels.Min();
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Began) continue;
        if (Inside(flipped, touch.position)) {
            gui.focus = key;
        } else if (gui.focus == key) {
            // A field clears the focus only while it holds it, so a tap on another field works
            // whichever of the two is drawn first.
            gui.focus.reset();
        }
    }
    std::string edited(text);
    const bool focused = gui.focus == key;
    if (focused) {
        const bool shift = Input::KeyHeld(Key::LeftShift) || Input::KeyHeld(Key::RightShift);
        for (int k = static_cast<int>(Key::None) + 1; k < static_cast<int>(Key::Count); ++k) {
            const auto pressed = static_cast<mortwake::Key>(k);
            if (!Input::KeyDown(pressed)) continue;
            if (pressed == Key::Backspace && !edited.empty()) {
                // Steps back over UTF-8 continuation bytes, whose top bits are 10, so a whole
                // character goes: for a lone two-byte character, cut moves from 1 to 0.
                size_t cut = edited.size() - 1;
                while (cut > 0 && (static_cast<unsigned char>(edited[cut]) & 0xc0) == 0x80) --cut;
                edited.resize(cut);
            } else if (pressed == Key::Return) {
                gui.focus.reset();
            } else if (char c = InputField::TypedCharacter(pressed, shift)) {
                edited.push_back(c);
            }
        }
    }
    Box(pixels, focused ? kFocused : kField);
    const Rect inner{flipped.x + 6, flipped.y, flipped.width - 12, flipped.height};
    Text(inner, focused ? edited + "|" : edited, Color::White(), std::min(18.0f, pixels.height * 0.6f),
         HorizontalAlign::Left);
    return edited;
}

Vec2 Gui::BeginScrollView(const Rect& pixels, Vec2 scroll, Vec2 contentSize) {
    GuiSystem& gui = Panels();
    const Rect flipped = Flip(pixels);
    for (const Touch& touch : Input::Touches()) {
        // The view in which a touch began keeps following it, even after the finger leaves the
        // rectangle.
        const auto start = gui.TouchStart(touch.id);
        // Pixels y up: a finger moving up drags the content up, further down it.
        if (start && Inside(flipped, *start)) scroll += Vec2(-touch.delta.x, touch.delta.y);
    }
    // Content 500 high in a view 200 high scrolls from 0 to 300; content smaller than the view
    // stays at 0.
    scroll = glm::clamp(scroll, Vec2(0), glm::max(contentSize - pixels.Size(), Vec2(0)));
    Box(pixels, kPanel);
    // Pushed before the offset, because PushClip adds the offset in force: the window must stay
    // put while its contents move.
    gui.PushClip(flipped);
    // The content's top left sits at the view's top left, moved by the scroll.
    gui.PushOffset({-scroll.x, scroll.y});
    return scroll;
}

void Gui::EndScrollView() {
    // Each BeginScrollView needs one matching call, or later panels of the frame keep its clip and
    // offset.
    GuiSystem& gui = Panels();
    gui.PopOffset();
    gui.PopClip();
}

}  // namespace mortwake
