#pragma once

#include "app/ui_update_manager.h"
#include "engine/core/ref.h"

namespace mortwake {

class Button;
class Label;

/// A box of the daily task family with a button and a time label; a tap on it does nothing yet.
class DailyBox : public UIUpdateBase {
public:
    Ref<Button> getBtn;
    Ref<Label> timeTxt;

    void GetClick() {}
};

}  // namespace mortwake
