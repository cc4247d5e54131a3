/*
 * Runs one full-screen fade at a time: Fade sets up the action, OnFrame advances it by the frame
 * time and OnGui draws it. The component's enabled state keeps it running and drawing, while the
 * action's own flag marks a fade that has not ended. Starting a fade during another replaces it,
 * and the replaced fade's callback is not called.
 */
#include "app/inhouse/drevo_camera_fade.h"

#include <algorithm>

#include "engine/platform/application.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE_ENUM(DrevoCameraFadeType, In, Out);
DESCRIBE(DrevoCameraFade, Component, FIELDS(defDuration));

void DrevoCameraFade::OnInstance() {
    GetWorld().KeepAcrossLoads(Owner());
    SetGUIRect();
    SetEnabled(false);
}

void DrevoCameraFade::SetGUIRect() {
    Vec2 screen(Application::ScreenSize());
    guiRect = {0, 0, screen.x, screen.y};
}

DrevoCameraFadeAction& DrevoCameraFade::FadeAction() {
    if (!mfadeAction_) {
        auto alpha = std::make_shared<DrevoCameraFadeAlpha>();
        alpha->SetTexture(Color(1, 1, 1, 1));
        mfadeAction_ = alpha;
    }
    return *mfadeAction_;
}

void DrevoCameraFade::FadeIn(float duration, Action<> callback) {
    Fade(DrevoCameraFadeType::In, duration, std::move(callback));
}

void DrevoCameraFade::FadeOut(float duration, Action<> callback) {
    Fade(DrevoCameraFadeType::Out, duration, std::move(callback));
}

void DrevoCameraFade::FadeInOut(float duration, Action<> inCallback, Action<> outCallback) {
    FadeIn(duration, {this, [this, duration, inCallback, outCallback] {
                          // Runs before FadeOut, so a fade started inside inCallback is replaced
                          // by the fade-out.
                          if (inCallback) inCallback();
                          FadeOut(duration, outCallback);
                      }});
}

void DrevoCameraFade::Fade(DrevoCameraFadeType type, float duration, Action<> callback) {
    DrevoCameraFadeAction& action = FadeAction();
    action.fadeType = type;
    action.duration = duration;
    action.callback = std::move(callback);
    action.progress = 0;
    action.timeCurr = 0;
    action.enabled = true;
    action.OnFade();
    SetEnabled(true);
    // A length of 0 or less would never advance: it ends now instead, and calls back.
    if (!(duration > 0)) Advance(0);
}

void DrevoCameraFade::OnFrame() {
    Advance(Time::Delta());
}

void DrevoCameraFade::Advance(float dt) {
    DrevoCameraFadeAction& action = FadeAction();
    // Written as a negated comparison so that a NaN length also counts as instant.
    const bool instant = !(action.duration > 0);
    // A timed fade that has ended comes here on the next frame. Only then does a fade-out switch
    // the component off; a fade-in leaves it on to keep the cover drawn.
    if (!instant && action.timeCurr >= action.duration) {
        if (action.fadeType == DrevoCameraFadeType::Out) SetEnabled(false);
        return;
    }
    if (!action.enabled) return;
    action.timeCurr += dt;
    action.progress = instant ? 1 : std::clamp(action.timeCurr / action.duration, 0.0f, 1.0f);
    // The action is told how far the cover is up, so a fade-out is mirrored: 0.5 s into a 2 s
    // fade, progress is 0.25, and the value is 0.25 going in and 0.75 going out.
    action.OnUpdate(action.fadeType == DrevoCameraFadeType::In ? action.progress : 1 - action.progress);
    if (instant || action.timeCurr >= action.duration) {
        action.OnEnd();
        action.enabled = false;
        // Switched off before the callback, so a fade started there stays on.
        if (instant && action.fadeType == DrevoCameraFadeType::Out) SetEnabled(false);
        // Called through a copy because a new fade overwrites action.callback while it runs.
        Action<> callback = action.callback;
        if (callback) callback();
        // A callback that started another fade keeps that fade's callback.
        if (!action.enabled) action.callback = {};
    }
}

void DrevoCameraFade::OnGui() {
    FadeAction().OnGUI(guiRect);
}

}  // namespace mortwake
