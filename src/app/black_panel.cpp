/*
 * Runs a full-screen fade as a state machine: FadeIn, FadeStay and FadeOut set the starting state,
 * and OnUpdate moves the darkness and the state on. One timer counts up while darkening and down
 * while staying black or lightening. A stay runs into a fade-out by itself, whereas a plain
 * fade-in stays black until the next call. A finished fade-out ends in Close, which runs the
 * callback.
 */
#include "app/black_panel.h"

#include <algorithm>

#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "app/ui_update_manager.h"
#include "engine/scene/time.h"
#include "engine/ui/fade_group.h"

namespace mortwake {

DESCRIBE(BlackPanel, GamePage, FIELDS(blackText, canvas, fadeInTime, fadeOutTime));

void BlackPanel::Init() {
    GamePage::Init();
    SetAlpha(0);
    time_ = 0;
}

float BlackPanel::Alpha() const {
    FadeGroup* group = canvas.TryGet();
    return group ? group->alpha : 0;
}

void BlackPanel::SetAlpha(float alpha) {
    if (FadeGroup* group = canvas.TryGet()) group->alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void BlackPanel::SetKey(std::string_view key) {
    if (UIText* label = blackText.TryGet()) label->SetText(key);
}

void BlackPanel::FadeIn(std::string_view key, Action<> callback, float) {
    Show();
    isStay_ = false;
    SetKey(key);
    fadeInBack_ = std::move(callback);
    state_ = kFadingIn;
    SetAlpha(0);
}

void BlackPanel::FadeStay(float stayTime, std::string_view key, Action<> callback) {
    Show();
    SetAlpha(1);
    isStay_ = true;
    time_ = stayTime;
    SetKey(key);
    state_ = kBlack;
    fadeOutBack_ = std::move(callback);
}

void BlackPanel::FadeOut(Action<> callback, float outTime) {
    Show();
    isStay_ = false;
    state_ = kFadingOut;
    SetAlpha(1);
    // Only 0 picks the default; a negative time is kept and makes the next update close the panel.
    realityFadeOutTime_ = outTime == 0 ? fadeOutTime : outTime;
    time_ = realityFadeOutTime_;
    fadeOutBack_ = std::move(callback);
}

void BlackPanel::Show() {
    if (UIManager* pages = UIManager::Instance()) pages->isClickBtn = true;
    RegisterHooks();
    BringToFront();
}

void BlackPanel::Close() {
    GamePage::Close();
    SetKey("");
    if (fadeOutBack_) {
        // The callback is moved out and the member emptied before the call, so a callback that
        // starts another fade can store a new one without losing it.
        Action<> callback = std::move(fadeOutBack_);
        fadeOutBack_ = {};
        callback();
    }
}

void BlackPanel::OnUpdate() {
    // At any time scale other than 1, a pause at 0 included, the fade runs on unscaled time and
    // keeps its real length.
    const float dt = Time::Scale() != 1 ? Time::UnscaledDelta() : Time::Delta();
    if (state_ == kFadingIn) {
        time_ += dt;
        // A length of 0 or less is black at once.
        SetAlpha(fadeInTime > 0 ? time_ / fadeInTime : 1);
        if (time_ >= fadeInTime) {
            SetAlpha(1);
            state_ = kBlack;
            if (fadeInBack_) {
                Action<> callback = std::move(fadeInBack_);
                fadeInBack_ = {};
                callback();
            }
        }
    }
    // The phases are separate tests, so a change made above takes effect in the same frame. When a
    // stay ends, the fade-out starts with the same dt: 0.3 s less 0.03 s gives a darkness of 0.9.
    if (state_ == kBlack && isStay_) {
        time_ -= dt;
        if (time_ < 0) {
            isStay_ = false;
            time_ = realityFadeOutTime_ = fadeOutTime;
            state_ = kFadingOut;
        }
    }
    if (state_ == kFadingOut) {
        time_ -= dt;
        SetAlpha(realityFadeOutTime_ > 0 ? time_ / realityFadeOutTime_ : 0);
        if (time_ <= 0) {
            SetAlpha(0);
            // Set before Close, because the callback run there may start a new fade, whose state
            // must not be overwritten.
            state_ = kClosed;
            Close();
        }
    }
}

}  // namespace mortwake
