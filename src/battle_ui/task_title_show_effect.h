#pragma once

#include <string_view>

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class UIText;

/// The title that stretches open across the screen to present a new task, holds, and folds away before the task's
/// name settles in the task area.
class TaskTitleShowEffect : public Component {
public:
    static constexpr float kOpenHeightSeconds = 0.3f, kOpenWidthSeconds = 0.5f;
    static constexpr float kHoldSeconds = 1.5f;
    static constexpr float kCloseHeightSeconds = 0.5f, kCloseWidthSeconds = 0.3f;

    Ref<UIText> keyName;

    /// `name` is a text key, or a text shown as it is.
    void Show(std::string_view name, Action<> callback) { Show(name, {}, std::move(callback)); }
    /// The title of key `name` with `format` for its "{0}", so that it follows a change of language.
    void Show(std::string_view name, std::string_view format, Action<> callback);
};

}  // namespace mortwake
