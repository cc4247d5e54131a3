/*
 * Adds scale tweens, a click debounce and page logging to the engine's button. Press, release and
 * idle tweens all work on the owner's scale and take startScale_ as their base. Clicks from the
 * pointer go through Click, which ends in Press.
 */
#include "app/util/ubutton.h"

#include "app/util/tween_helper.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "sdk/publisher/sdk_linker.h"

namespace mortwake {

DESCRIBE(UButton, Button,
         FIELDS(needChangeScaleOnClick, scaleMultipleOnClick, scaleTimeOnClick, animationCurveOnClick, needChangeScale,
                scaleMultiple, scaleTime, animationCurve, canDoubleClick, needSendPageLog, isPage, pagePage, toName,
                mark),
         METHODS(Click));

void UButton::OnWake() {
    Button::OnWake();
    // The resting scale, read before OnEnable can start a pulse that would change it.
    startScale_ = Owner().LocalScale();
}

void UButton::OnEnable() {
    Button::OnEnable();
    if (needChangeScale) StartIdle();
}

void UButton::OnDisable() {
    Button::OnDisable();
    // The pulse loops forever, so it must be killed; the kill can leave the scale midway, hence
    // the reset after it.
    TweenHelper::DOKill(Owner());
    Owner().SetLocalScale(startScale_);
}

void UButton::StartIdle() {
    TweenHelper::DOScale(Ref<SceneObject>(&Owner()), startScale_ * scaleMultiple, scaleTime)
        .SetEase(animationCurve)
        .SetLoops(Tween::kForever, Tween::LoopType::Restart);
}

void UButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (!needChangeScaleOnClick) return;
    // Stops the idle pulse, which would otherwise fight the press tween over the same scale.
    TweenHelper::DOKill(Owner());
    Owner().SetLocalScale(startScale_);
    TweenHelper::DOScale(Ref<SceneObject>(&Owner()), startScale_ * scaleMultipleOnClick, scaleTimeOnClick)
        .SetEase(animationCurveOnClick);
}

void UButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    if (!needChangeScaleOnClick) return;
    TweenHelper::DOScale(Ref<SceneObject>(&Owner()), startScale_, scaleTimeOnClick)
        .SetEase(animationCurveOnClick)
        .OnComplete({this, [this] {
                         // The pulse resumes only once the button is back at its resting scale.
                         if (needChangeScale) StartIdle();
                     }});
}

void UButton::OnPointerClick(const PointerEvent&) {
    Click();
}

void UButton::Click() {
    const double now = Time::RealNow();
    // lastTime_ is shared by all these buttons, and a blocked click does not renew it: after a
    // click at 10.0, one at 10.2 is dropped but one at 10.35 passes.
    if (canDoubleClick && now - lastTime_ < MIN_TIME_BETWEEN_CLICK) return;
    // Set before Press, so listeners can ask Current which button was clicked.
    current_ = Ref<UButton>(this);
    lastTime_ = now;
    if (needSendPageLog) {
        // A missing name costs only the log entry; the click still reaches Press.
        if (pagePage.empty())
            log::Error("{} 需要发送界面跳转日志，但是没有设置界面名称,发送失败！", Owner().Name());
        else if (toName.empty())
            log::Error("{} 需要发送界面跳转日志，但是没有按钮/跳往的界面名称,发送失败！", Owner().Name());
        else
            USDKUtils::SendPageLog(isPage, pagePage, toName, mark);
    }
    Press();
}

}  // namespace mortwake
