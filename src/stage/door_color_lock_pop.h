#pragma once

#include <array>
#include <memory>

#include "app/game_page.h"
#include "engine/core/action.h"

namespace mortwake {

class ColorFlagImg;
class ColorUnlockFlagImg;
class ColorUnlockLine;
class Sprite;

/// The colour lock: two columns of three coloured sockets joined row by row by three wires. Dropping a wire's loose
/// end on a socket of its fixed end's colour connects it; all three connected opens the lock, and one drop on
/// another colour fails it.
class DoorColorLockPop : public GamePage {
public:
    static constexpr int kColours = 3;

    std::array<std::shared_ptr<Sprite>, kColours> configColorSps;
    std::array<Ref<ColorFlagImg>, kColours> flags;
    std::array<Ref<ColorUnlockFlagImg>, 2 * kColours> nodes;  ///< The left column, then the right.
    std::array<Ref<ColorUnlockLine>, kColours> lines;

    void Init() override;
    void Show() override;
    /// The back key cannot leave the lock.
    void OnBack() override;
    void SetCallback(Action<> success, Action<> failed);
    /// Deals a new puzzle.
    void ResetLine();
    void DragBegin(ColorUnlockFlagImg& fixedEnd);
    void DragEnd();
    void PointEnter(ColorUnlockFlagImg& socket);
    void PointExit();
    void SetSuccess();
    void SetFailed();
    /// Closes the lock without a result, as when the battle is lost meanwhile.
    void Abandon();

    ColorUnlockFlagImg* DragBeginTarget() const { return dragBeginTargetImg_.TryGet(); }
    ColorUnlockFlagImg* DragEndTarget() const { return dragEndFlagImg_.TryGet(); }

private:
    void RedrawLines();
    bool AllConnected() const;

    Action<> successAction_, failedAction_;
    Ref<ColorUnlockFlagImg> dragBeginTargetImg_;
    Ref<ColorUnlockFlagImg> dragEndFlagImg_;
};

}  // namespace mortwake
