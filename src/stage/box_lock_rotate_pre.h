#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace mortwake {

/// One number wheel of the box lock: it spins up to full speed until stopped, then reads the digit it shows.
class BoxLockRotatePre : public Component {
public:
    static constexpr float kDegreesPerDigit = 36;
    static constexpr float kRetrySeconds = 0.3f;  ///< Real seconds before a wrong stop spins again.

    float firstSpeed = 50;     ///< Degrees a second at the start.
    float endSpeed = 360;      ///< Degrees a second at full speed.
    float speedUpTime = 0.5f;  ///< Seconds from the start to full speed.
    bool isRoate = false;
    float nowSpeed = 0;
    int index = 0;           ///< The digit of the combination it stands for.
    float xRotateValue = 0;  ///< Degrees turned.

    void SetIndex(int digit) { index = digit; }
    void ActiveRoate();
    /// Stops the wheel and tells the lock the digit it shows.
    void StopClick();
    /// The digit a turn of `degrees` (0..360) reads: 10 for none.
    static int DigitOf(float degrees);

protected:
    void OnFrame() override;

private:
    Routine SpinAgainLater();
    float rotateTime_ = 0;
};

}  // namespace mortwake
