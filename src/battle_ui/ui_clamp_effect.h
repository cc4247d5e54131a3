#pragma once

#include "app/ui_update_manager.h"
#include "engine/core/ref.h"

namespace mortwake {

class Label;

/// The countdown of the trap that holds the player's legs.
// TODO: the jaws' animation.
class UIClampEffect : public UIUpdateBase {
public:
    Ref<Label> timeTxt;

    void Init(float time);

protected:
    void OnUpdate() override;

private:
    float left_ = 0;
};

}  // namespace mortwake
