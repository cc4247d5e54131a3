/*
 * Animates a fill image by adding up frame time and mapping it linearly onto the fill range.
 */
#include "menu/map/sp_btn_choice.h"

#include "engine/core/describe.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(SpBtnChoice, Component, FIELDS(img, startNum, endNum, showTime));

void SpBtnChoice::OnEnable() {
    _time = 0;
    if (UiImage* image = img.TryGet()) image->SetFillAmount(startNum);
}

void SpBtnChoice::OnFrame() {
    // Also keeps a `showTime` of 0 away from the division below.
    if (_time >= showTime) return;
    _time += Time::Delta();
    if (UiImage* image = img.TryGet()) {
        // From 0 to 1 over 2 seconds, the fill at 0.5 seconds is 0.25.
        image->SetFillAmount(startNum + (endNum - startNum) * _time / showTime);
        image->SetDirty();
    }
}

}  // namespace mortwake
