#pragma once

#include "app/ui_update_manager.h"
#include "engine/core/ref.h"

namespace mortwake {

class UiImage;

/// The countdown of the trap that holds the player's legs: a fill that empties over the trap's seconds.
class UIClampEffect : public UIUpdateBase {
public:
    Ref<UiImage> fillImg;

    void Init(float time);

protected:
    void OnUpdate() override;

private:
    float curTime_ = 0;
    float showTime_ = 0;
};

}  // namespace mortwake
