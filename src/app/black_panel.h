#pragma once

#include <string_view>

#include "app/game_page.h"
#include "engine/core/action.h"
#include "engine/core/ref.h"

namespace mortwake {

class FadeGroup;
class UIText;

/// The full-screen fade through black between pages. A system pop-up, so closing it leaves the stack and the
/// queue alone.
class BlackPanel : public GamePage {
public:
    /// The panel's phases.
    enum State { kFadingIn = 1, kBlack = 2, kFadingOut = 3, kClosed = 4 };

    Ref<UIText> blackText;     ///< The text shown on black.
    Ref<FadeGroup> canvas;     ///< Its alpha is the darkness.
    float fadeInTime = 0.3f;   ///< Seconds of every fade-in.
    float fadeOutTime = 0.3f;  ///< Seconds of a fade-out by default and after a stay.

    void Init() override;
    /// Darkens over fadeInTime (`inTime` is not used) from the darkness reached, then calls back.
    void FadeIn(std::string_view key, Action<> callback, float inTime);
    /// Black for `stayTime` seconds, then a fade-out; calls back once closed.
    void FadeStay(float stayTime, std::string_view key, Action<> callback);
    /// Lightens over `outTime` (0: fadeOutTime), closes, then calls back.
    void FadeOut(Action<> callback, float outTime);
    void Show() override;
    void Close() override;
    void OnUpdate() override;

    int PanelState() const { return state_; }
    float Alpha() const;

private:
    void SetAlpha(float alpha);
    void SetKey(std::string_view key);

    Action<> fadeInBack_;
    Action<> fadeOutBack_;
    float realityFadeOutTime_ = 0;
    float time_ = 0;
    int state_ = kClosed;
    bool isStay_ = false;
};

}  // namespace mortwake
