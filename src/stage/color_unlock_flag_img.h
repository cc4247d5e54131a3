#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

namespace mortwake {

class ColorUnlockLine;
class Sprite;
class UiImage;

/// A socket of the colour lock: one end of its row's wire, with a colour. Dragging from it moves the wire's loose
/// end; dropping on it tells the lock which socket the wire reached.
class ColorUnlockFlagImg : public Component, public PointerListener {
public:
    bool isLeft = false;
    int key = 0;  ///< Its colour, 0..2.
    std::shared_ptr<Sprite> curSprite;
    Ref<UiImage> colorImg;
    Ref<ColorUnlockLine> imgLine;

    int KEY() const { return key; }
    void InitColor(std::shared_ptr<Sprite> sprite, int colour);
    void SetLine(ColorUnlockLine& wire) { imgLine = &wire; }

    unsigned Wants() const override { return pointer::kDragAll | pointer::kEnter | pointer::kExit; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void OnWake() override;
    /// Whether this drag moves a wire: one begun here on a wire not yet connected.
    bool dragging_ = false;
};

}  // namespace mortwake
