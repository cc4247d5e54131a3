#pragma once

#include "app/choice_tag.h"

namespace mortwake {

/// A view tab of the legacy role page: a tap on it only asks the page, which selects its tabs itself.
class RolePageTag : public ChoiceTag {
public:
    void Init() override;
    void OnTap();
    void SetTapEvent(Action<> callback) { tap_ = std::move(callback); }

private:
    Action<> tap_;
};

}  // namespace mortwake
