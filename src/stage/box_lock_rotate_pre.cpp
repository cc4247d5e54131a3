/*
 * Spins one number wheel, speeding up until StopClick halts it and sends the digit it shows to the
 * lock page. A digit the page does not accept starts the spin again after a short wait.
 */
#include "stage/box_lock_rotate_pre.h"

#include <cmath>

#include "app/ui_manager.h"
#include "engine/core/describe.h"
#include "engine/scene/time.h"
#include "stage/open_box_lock_pop.h"

namespace mortwake {

DESCRIBE(BoxLockRotatePre, Component,
         FIELDS(firstSpeed, endSpeed, speedUpTime, isRoate, nowSpeed, index, xRotateValue));

void BoxLockRotatePre::ActiveRoate() {
    isRoate = true;
    rotateTime_ = 0;
    nowSpeed = firstSpeed;
}

void BoxLockRotatePre::OnFrame() {
    if (!isRoate) return;
    // Unscaled time keeps the wheel turning whatever the time scale. With the default values, 0.25
    // seconds gives 50 + 310 * 0.5 = 205 degrees a second.
    const float dt = Time::UnscaledDelta();
    rotateTime_ += dt;
    nowSpeed = firstSpeed + (endSpeed - firstSpeed) * std::min(rotateTime_ / speedUpTime, 1.0f);
    xRotateValue += nowSpeed * dt;
    Owner().SetLocalRotation(Owner().LocalRotation() * math::AngleAxis(nowSpeed * dt, math::kRight));
}

int BoxLockRotatePre::DigitOf(float degrees) {
    // The digit falls as the wheel turns: 100 degrees gives 260 / 36, cut to 7, and 0 gives 10.
    return static_cast<int>((360 - degrees) / kDegreesPerDigit);
}

void BoxLockRotatePre::StopClick() {
    isRoate = false;
    xRotateValue = std::fmod(xRotateValue, 360.0f);
    UIManager* ui = UIManager::Instance();
    OpenBoxLockPop* lock = ui ? ui->GetPage<OpenBoxLockPop>() : nullptr;
    const bool matched = lock && lock->CheckPassword(index, DigitOf(xRotateValue));
    if (!matched && Owner().ActiveInHierarchy()) StartRoutine(SpinAgainLater());
}

Routine BoxLockRotatePre::SpinAgainLater() {
    co_await RealSeconds(kRetrySeconds);
    // Speed starts over, but xRotateValue is kept, so the wheel goes on from where it stopped.
    ActiveRoate();
}

}  // namespace mortwake
