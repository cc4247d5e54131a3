#include "battle_ui/task_title_show_effect.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"

namespace mortwake {

DESCRIBE(TaskTitleShowEffect, Component, FIELDS(titleTxt, showSeconds));

void TaskTitleShowEffect::Show(std::string_view text, Action<> callback) {
    if (Label* label = titleTxt.TryGet()) label->text = text;
    Owner().SetActive(true);
    Tween::KillTweensOf(*this);
    Tween::Float(0, 1, showSeconds, {this, [](float) {}}).SetTarget(*this).OnComplete({this, [this, callback] {
                                                                                           Owner().SetActive(false);
                                                                                           if (callback) callback();
                                                                                       }});
}

}  // namespace mortwake
