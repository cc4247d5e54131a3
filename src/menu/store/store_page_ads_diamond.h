/*
 * Declares the widget that pays a fixed sum of diamonds for a watched video.
 */
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Button;
class UIText;

/// The store's free diamonds for a video.
class StorePageAdsDiamond : public Component {
public:
    // Key for both the remaining count and the video itself.
    static constexpr int kAdvertPosition = -9;
    static constexpr int kDiamonds = 20;
    // Only its name is used, as the button's label.
    static constexpr int kNameRow = 26012;

    Ref<Button> button;
    Ref<UIText> btnTxt;

    void Refresh();
    void Click();

protected:
    void OnEnable() override { Refresh(); }

private:
    void OnVideo(bool watched);
    void ADSSuccess();
};

}  // namespace mortwake
