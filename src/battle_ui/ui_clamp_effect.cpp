#include "battle_ui/ui_clamp_effect.h"

#include <cmath>
#include <string>

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"

namespace mortwake {

DESCRIBE(UIClampEffect, UIUpdateBase, FIELDS(timeTxt));

void UIClampEffect::Init(float time) {
    left_ = time;
    Owner().SetActive(true);
    OnUpdate();
}

void UIClampEffect::OnUpdate() {
    left_ -= Time::Delta();
    if (left_ <= 0) {
        Owner().SetActive(false);
        return;
    }
    if (Label* label = timeTxt.TryGet()) label->text = std::to_string(static_cast<int>(std::ceil(left_)));
}

}  // namespace mortwake
