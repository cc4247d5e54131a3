#pragma once

#include <memory>

#include "app/inhouse/drevo_camera_fade_action.h"
#include "app/inhouse/drevo_instance_mono.h"

namespace mortwake {

/// A full-screen fade drawn over everything. Off between fades; after a fade-in it stays on, covering the screen,
/// until a fade-out ends.
class DrevoCameraFade : public DrevoInstanceMono<DrevoCameraFade> {
public:
    /// The length of FadeIn(callback) alone, whatever defDuration says.
    static constexpr float kQuickFade = 0.5f;

    Rect guiRect;              ///< Pixels from the top left.
    float defDuration = 0.5f;  ///< Seconds.

    void OnInstance() override;
    void SetGUIRect();
    void SetGUIRect(const Rect& pixels) { guiRect = pixels; }
    void FadeIn(float duration, Action<> callback);
    void FadeIn(Action<> callback) { FadeIn(kQuickFade, std::move(callback)); }
    void FadeOut(Action<> callback) { FadeOut(defDuration, std::move(callback)); }
    void FadeOut(float duration, Action<> callback);
    void FadeInOut(Action<> inCallback, Action<> outCallback) {
        FadeInOut(defDuration, std::move(inCallback), std::move(outCallback));
    }
    /// In over `duration`, `inCallback` once covered, then out over the same time and `outCallback`.
    void FadeInOut(float duration, Action<> inCallback, Action<> outCallback);
    /// A length of 0 or less completes at once and calls back.
    void Fade(DrevoCameraFadeType type, float duration, Action<> callback);

    /// The fade action; a white alpha fade when none was set.
    DrevoCameraFadeAction& FadeAction();
    void SetFadeAction(std::shared_ptr<DrevoCameraFadeAction> action) { mfadeAction_ = std::move(action); }

protected:
    void OnFrame() override;
    void OnGui() override;

private:
    void Advance(float dt);

    std::shared_ptr<DrevoCameraFadeAction> mfadeAction_;
};

}  // namespace mortwake
