/*
 * Counts the pointers that press and hover over a widget, derives one look from those counts and
 * the interactable state, and writes it to a graphic as a colour and perhaps a sprite. The pointer
 * handlers only adjust the counts and call Refresh, which works the look out afresh. No look is
 * stored, so a changed field or fade group needs nothing undone.
 */
#include "engine/ui/selectable.h"

#include "engine/core/describe.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(Selectable, Component,
         FIELDS(target, normalColor, highlightedColor, pressedColor, disabledColor, pressedSprite, disabledSprite,
                interactable),
         METHODS(SetInteractable));

void Selectable::SetInteractable(bool on) {
    if (on == interactable) return;
    interactable = on;
    // Hovers stay counted, so a widget enabled again under a resting pointer shows as highlighted.
    if (!on) presses_ = 0;
    Refresh();
}

bool Selectable::IsInteractable() const {
    return interactable && FadeGroup::InteractableAt(Owner());
}

Selectable::Look Selectable::CurrentLook() const {
    // The first match wins: with one press and one hover the look is Pressed.
    if (!IsInteractable()) return Look::Disabled;
    if (presses_ > 0) return Look::Pressed;
    if (hovers_ > 0) return Look::Highlighted;
    return Look::Normal;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    ++presses_;
    Refresh();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    // A release can follow a press that was ignored or already dropped; at -1 the next press would
    // only reach 0 and not show.
    presses_ = std::max(0, presses_ - 1);
    Refresh();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    ++hovers_;
    Refresh();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    hovers_ = std::max(0, hovers_ - 1);
    Refresh();
}

void Selectable::OnEnable() {
    presses_ = hovers_ = 0;
    Refresh();
}

void Selectable::OnFrame() {
    // A fade group above, or the colours themselves, may have changed; an unchanged colour costs the graphic nothing.
    Refresh();
}

Graphic* Selectable::Target() const {
    if (Graphic* graphic = target.TryGet()) return graphic;
    return GetComponent<Graphic>();
}

void Selectable::Refresh() {
    const Look look = CurrentLook();
    Graphic* graphic = Target();
    if (!graphic) return;
    // In the order of Look, whose value is the index.
    const Color colors[] = {normalColor, highlightedColor, pressedColor, disabledColor};
    graphic->color = colors[static_cast<int>(look)];
    if (auto* image = dynamic_cast<UiImage*>(graphic); image && (pressedSprite || disabledSprite)) {
        // Saved before the first swap, or a pressed sprite could be taken for the normal one.
        if (!spriteKnown_) {
            normalSprite_ = image->sprite;
            spriteKnown_ = true;
        }
        const auto& swap = look == Look::Pressed ? pressedSprite : look == Look::Disabled ? disabledSprite : nullptr;
        image->sprite = swap ? swap : normalSprite_;
    }
}

}  // namespace mortwake
