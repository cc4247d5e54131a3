#pragma once

#include "app/game_page.h"
#include "engine/core/action.h"
#include "engine/core/ref.h"

namespace mortwake {

class Label;
class UIText;

/// A timed wait: counts whole seconds up to its time, then closes and calls back.
class WaitFormatPop : public GamePage {
public:
    Ref<UIText> pvpTip;
    Ref<Label> timeTxt;
    bool isTiming = false;
    float waitTime = 0;  ///< Seconds.
    float tempTime = 0;  ///< Seconds elapsed.
    Action<> timeback;

    void SetTime(float time, Action<> callback);
    void OnUpdate() override;
    void Close() override;

private:
    int shownSeconds_ = -1;
};

}  // namespace mortwake
