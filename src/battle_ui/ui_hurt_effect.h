#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class UiImage;

/// The red flash over the screen's edges when the player is hit, with a blood splash from a few kept ready.
class UIHurtEffect : public Component {
public:
    static constexpr float kRiseAlpha = 0.6f;
    static constexpr float kRiseSeconds = 0.01f, kPeakSeconds = 0.02f, kFadeSeconds = 1.5f;

    Ref<UiImage> Bg;                     ///< The backdrop of the flash.
    std::vector<Ref<UiImage>> bloodImg;  ///< The splashes.

    void SetHurt();

protected:
    void OnWake() override;
    void OnDisable() override;

private:
    void Flash(UiImage& image, bool hideAfter);

    std::vector<Ref<UiImage>> bloodPool_;  ///< Free splashes.
    std::vector<Ref<UiImage>> hurtPool_;   ///< Splashes in use.
};

}  // namespace mortwake
