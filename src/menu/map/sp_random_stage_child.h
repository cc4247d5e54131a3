#pragma once

#include "menu/map/sp_stage_child.h"

namespace mortwake {

class Animator;

/// The entrance of a random stage; its picture's animation slows once its choice changes.
class SpRandomStageChild : public SpStageChild {
public:
    Ref<Animator> randImgAnim;

    void SetChoice(bool choice) override;
};

}  // namespace mortwake
