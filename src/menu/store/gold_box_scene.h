#pragma once

#include "menu/store/box_scene_base.h"

namespace mortwake {

/// The stage of the gold box: six cards fanning out while the box shrinks.
class GoldBoxScene : public BoxSceneBase {
public:
    static constexpr float kShrinkSeconds = 0.4f;
    static constexpr float kCardStep = 0.1f;  ///< Between two cards' starts.
    static constexpr float kCardSeconds = 0.3f;

    void SetBox();
    void DoCardAnim() override;

protected:
    UIScenesType OwnType() const override;
};

}  // namespace mortwake
