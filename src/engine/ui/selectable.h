#pragma once
// The common part of the widgets a pointer can use: interactable, and its looks.

#include <memory>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

namespace mortwake {

class Graphic;
struct Sprite;

/// A widget that shows whether it is idle, under a pointer, pressed or disabled, by tinting its target graphic
/// and, when sprites are given, by swapping the target image's sprite. It reacts only while interactable and
/// every fade group above it is too.
class Selectable : public Component, public PointerListener {
public:
    enum class Look { Normal, Highlighted, Pressed, Disabled };

    Ref<Graphic> target;  ///< Defaults to the graphic on the same object.
    Color normalColor = Color::White();
    Color highlightedColor = Color::Hex(0xf2f2f2);
    Color pressedColor = Color::Hex(0xc8c8c8);
    Color disabledColor = Color(0.55f, 0.55f, 0.55f, 0.6f);  ///< Greyed.
    std::shared_ptr<Sprite> pressedSprite, disabledSprite;
    /// Data for templates and copies; code calls SetInteractable, which also lets go of presses.
    bool interactable = true;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool on);
    /// Interactable, and no fade group above says otherwise.
    bool IsInteractable() const;
    Look CurrentLook() const;

    unsigned Wants() const override { return pointer::kDown | pointer::kUp | pointer::kEnter | pointer::kExit; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnFrame() override;
    /// Applies the current look to the target; widgets call it after changing what it depends on.
    void Refresh();

private:
    Graphic* Target() const;

    int presses_ = 0;  // pointers holding it down
    int hovers_ = 0;   // pointers over it
    std::shared_ptr<Sprite> normalSprite_;
    bool spriteKnown_ = false;
};

}  // namespace mortwake
