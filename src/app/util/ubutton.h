#pragma once

#include <string>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace mortwake {

/// The utility library's button: it swells while pressed, can pulse while idle, ignores a click that follows any
/// such button's last click too soon, and can log the page jump it makes.
class UButton : public Button {
public:
    static constexpr double MIN_TIME_BETWEEN_CLICK = 0.3;  ///< Real seconds.

    bool needChangeScaleOnClick = false;
    float scaleMultipleOnClick = 1.2f;
    float scaleTimeOnClick = 0.3f;
    Curve animationCurveOnClick = Curve::Line(1, 0, 1);
    bool needChangeScale = false;  ///< Pulses while idle.
    float scaleMultiple = 1.2f;
    float scaleTime = 1;
    Curve animationCurve;
    /// Despite the name, set it to block quick second clicks.
    bool canDoubleClick = false;
    bool needSendPageLog = false;
    bool isPage = false;
    std::string pagePage, toName, mark;

    /// A click through the debounce and the page log, then the listeners.
    void Click();
    static UButton* Current() { return current_.TryGet(); }

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartIdle();

    Vec3 startScale_{1};
    static inline double lastTime_ = 0;
    static inline Ref<UButton> current_;
};

}  // namespace mortwake
