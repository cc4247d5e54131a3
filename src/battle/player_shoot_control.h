#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

namespace mortwake {

/// A fire button: holds the battle player's fire flag while a finger presses it.
class PlayerShootControl : public Component, public PointerListener {
public:
    unsigned Wants() const override { return pointer::kDown | pointer::kUp | pointer::kExit; }
    void OnPointerDown(const PointerEvent&) override { Hold(true); }
    void OnPointerUp(const PointerEvent&) override { Hold(false); }
    void OnPointerExit(const PointerEvent&) override { Hold(false); }

private:
    static void Hold(bool pressed);
};

}  // namespace mortwake
