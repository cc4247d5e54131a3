/*
 * Counts down in OnUpdate from the time given to Init, showing the share left as a fill, then
 * hides its object.
 */
#include "battle_ui/ui_clamp_effect.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(UIClampEffect, UIUpdateBase, FIELDS(fillImg));

void UIClampEffect::Init(float time) {
    curTime_ = showTime_ = time;
    Owner().SetActive(true);
    if (UiImage* fill = fillImg.TryGet()) fill->SetFillAmount(1);
}

void UIClampEffect::OnUpdate() {
    if (curTime_ > 0) {
        curTime_ -= Time::Delta();
        // With 2 s given and 1.5 s left the fill is 0.75. The object is hidden on the following
        // update once the time has run out.
        if (UiImage* fill = fillImg.TryGet()) fill->SetFillAmount(showTime_ > 0 ? curTime_ / showTime_ : 0);
        return;
    }
    curTime_ = 0;
    Owner().SetActive(false);
}

}  // namespace mortwake
