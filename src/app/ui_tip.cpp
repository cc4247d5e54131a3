/*
 * Drives a tip through rising, fading and finished, one step per call from the per-frame list.
 * SetTip resets the countdown and activates the object; the last step deactivates it, which takes
 * it off the list and, through OnClose, puts it back at its starting position.
 */
#include "app/ui_tip.h"

#include "app/language_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"

namespace mortwake {

DESCRIBE(UITip, UIUpdateBase, FIELDS(ymovePos, tip, moveCurve, fadeCurve, moveTime, fadeTime, canvas));

namespace {

enum Phase { kRising = 0, kFading = 1, kFinished = 2 };

}  // namespace

void UITip::OnWake() {
    initpos_ = Owner().LocalPosition();
}

// Measures from the position stored at wake, not the current one, so repeated calls do not add up.
void UITip::SetOffset(float rise) {
    Vec3 at = initpos_ + Vec3(0, rise, 0);
    Owner().SetLocalPosition(at);
    if (auto* placement = GetComponent<Placement>()) placement->offset = Vec2(at.x, at.y);
}

void UITip::SetTip(std::string_view str) {
    if (Label* label = tip.TryGet()) label->text = LanguageManager::Translate(str);
    if (FadeGroup* group = canvas.TryGet()) group->alpha = 1;
    time_ = moveTime;
    process_ = kRising;
    Owner().SetActive(true);
}

void UITip::OnUpdate() {
    const float dt = Time::Delta();
    if (process_ == kRising) {
        if (time_ > 0) {
            time_ -= dt;
            // The countdown becomes progress from 0 to 1: with moveTime 0.6 and 0.3 left, the
            // curve is read at 0.5. A zero moveTime reads it at 1 instead of dividing by zero.
            SetOffset(ymovePos * moveCurve.Evaluate(moveTime > 0 ? 1 - time_ / moveTime : 1));
        } else {
            // Lands on the full height whatever the curve's last value was.
            SetOffset(ymovePos);
            time_ = fadeTime;
            process_ = kFading;
        }
    } else if (process_ == kFading) {
        FadeGroup* group = canvas.TryGet();
        if (time_ > 0) {
            time_ -= dt;
            // Here the curve is read backwards, from 1 down to 0, as the time runs out.
            if (group) group->alpha = fadeCurve.Evaluate(fadeTime > 0 ? time_ / fadeTime : 0);
        } else {
            if (group) group->alpha = 0;
            process_ = kFinished;
            Owner().SetActive(false);
        }
    }
}

void UITip::OnClose() {
    SetOffset(0);
}

}  // namespace mortwake
