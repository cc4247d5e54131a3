#pragma once

#include <string_view>

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Label;

/// The banner that announces a task's title across the screen before it settles in the task area.
// TODO: the banner's slide and glow; here it shows the title for a while and calls back.
class TaskTitleShowEffect : public Component {
public:
    Ref<Label> titleTxt;
    float showSeconds = 2;

    void Show(std::string_view text, Action<> callback);
};

}  // namespace mortwake
