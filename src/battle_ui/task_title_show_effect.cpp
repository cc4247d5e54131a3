/*
 * Scales its own object from nothing to full size, holds it, folds it away, then runs the caller's
 * callback and switches the object off.
 */
#include "battle_ui/task_title_show_effect.h"

#include "app/ui_text.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/sequence.h"
#include "engine/scene/tween.h"

namespace mortwake {

DESCRIBE(TaskTitleShowEffect, Component, FIELDS(keyName));

void TaskTitleShowEffect::Show(std::string_view name, std::string_view format, Action<> callback) {
    SceneObject& title = Owner();
    title.SetActive(true);
    if (UIText* label = keyName.TryGet()) label->SetFormat(name, format);
    // A repeated Show must not leave an earlier sequence scaling the same object; SetTarget below
    // ties the new one to the title so that this call can find it.
    Tween::KillTweensOf(title);
    title.SetLocalScale({0, 0, 1});
    Sequence& play = Tween::MakeSequence();
    play.Append(Tween::ScaleY(&title, 1, kOpenHeightSeconds));
    // Joined to the height tween, so both start together: height is full after 0.3 s, width after
    // 0.5 s.
    play.Join(Tween::ScaleX(&title, 1, kOpenWidthSeconds));
    play.AppendInterval(kHoldSeconds);
    play.Append(Tween::ScaleY(&title, 0, kCloseHeightSeconds));
    play.Join(Tween::ScaleX(&title, 0, kCloseWidthSeconds));
    play.SetTarget(title);
    play.OnComplete({this, [this, callback] {
                         if (callback) callback();
                         Owner().SetActive(false);
                     }});
}

}  // namespace mortwake
