#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace mortwake {

class ColorUnlockFlagImg;
class UiLine;

/// A wire of the colour lock, drawn from its head socket (point 0) to its tail socket (point 1).
class ColorUnlockLine : public Component {
public:
    Ref<UiLine> line;  ///< The line on this object unless set.
    Ref<ColorUnlockFlagImg> headFlag;
    Ref<ColorUnlockFlagImg> tailFlag;
    bool isSuccess = false;

    void InitFlag(ColorUnlockFlagImg& head, ColorUnlockFlagImg& tail);
    void SetSuccess(ColorUnlockFlagImg& head, ColorUnlockFlagImg& tail);
    /// Draws the wire between its two sockets, letting go of a loose end.
    void Refresh();
    bool IsSuccess() const { return isSuccess; }
    /// Moves one end (0 the head, 1 the tail) to a point in the line's own space.
    void SetPoint(int end, Vec2 point);
    /// A socket's centre in the line's own space.
    Vec2 LocalOf(const SceneObject& socket) const;

protected:
    /// The sockets move with the page's layout, so the wire follows them every frame.
    void OnAfterFrame() override;

private:
    UiLine* Line();
    int looseEnd_ = -1;  ///< The end a finger holds, or -1.
};

}  // namespace mortwake
