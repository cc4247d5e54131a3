#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class UIText;

/// The mounted cannon's hint to hold the fire button, shown until fire has been held for `enterTime` seconds in
/// all, once per install.
class GatilingGuide : public Component {
public:
    static constexpr const char* kGuideKey = "GTILING_GUIDE_KEY";

    bool isNeedGuide = false;
    bool isGuiding = false;
    float enterTime = 1;  ///< Seconds of held fire, summed over presses.
    float _tempTime = 0;  ///< Seconds still to hold.
    Ref<UIText> guideDesTxt;

    /// At battle start: whether this install still needs the hint.
    void Init();
    void Show();
    void EnterFire();
    void EndFire();
    void Close();

protected:
    void OnWake() override;
    void OnFrame() override;
};

}  // namespace mortwake
