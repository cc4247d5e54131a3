#pragma once

#include <vector>

#include "app/game_page.h"
#include "engine/core/action.h"

namespace mortwake {

class Label;

/// The box lock: the combination as digits over spinning wheels; the stop button stops the next wheel, and a wheel
/// stopped on its digit stays. The battle is paused meanwhile.
class OpenBoxLockPop : public GamePage {
public:
    std::vector<int> password;
    std::vector<Ref<Label>> texts;  ///< Each in a parent of its own, shown for the digits in use.
    int unlockNum = 0;              ///< Wheels matched so far, and the one the stop button acts on.
    int errorNum = 0;

    void Show() override;
    void Hide() override;
    /// The back key cannot leave the lock.
    void OnBack() override {}
    /// A new combination of `length` random digits.
    void SetPassword(int length);
    void SetCallBack(Action<> success, Action<> failed);
    void StopOneClick();
    /// Whether `digit` is the combination's digit at `index`.
    bool CheckPassword(int index, int digit);

private:
    Action<> successAction_, failedAction_;
};

}  // namespace mortwake
