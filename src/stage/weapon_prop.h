#pragma once

#include <string>

#include "battle/drop_type.h"
#include "engine/scene/routine.h"
#include "stage/command_prop.h"

namespace mortwake {

class Animator;

/// A hand-placed pick-up taken with the command button; what it holds reaches the player as a collected drop's
/// does. During the pick-up lesson (fewer than two presses of the button ever) it holds the player on it.
class WeaponProp : public CommandProp {
public:
    static constexpr const char* kTeachKey = "TEACH_GETPROP_NUM";
    static constexpr int kTeachPresses = 2;

    int weaponId = 0;
    DropType dropType = DropType::NONE;
    Ref<Animator> weaponAnimator;
    std::string AnimationName;
    float AnimationDuration = 0;
    bool isTeach = false;

    void OnActivate() override;
    void OnHide() override;
    void OnEnter(Collider& other) override;
    void ShowCommandBtn() override;
    void OpenCallBack();
    Routine ShowOpenAnimation();

protected:
    void OnWake() override;
    void OnFrame() override;
};

}  // namespace mortwake
