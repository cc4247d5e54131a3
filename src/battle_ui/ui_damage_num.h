#pragma once

#include "battle_ui/ui_world_follower.h"

namespace mortwake {

class Label;

/// A damage number that rises from where an enemy was hit and fades, larger and red for a critical hit.
// TODO: the two number fonts and the head-shot splash.
class UIDamageNum : public UIWorldFollower {
public:
    Ref<Label> numTxt;
    Color normalColor = Color::Hex(0xf2e6c8);
    Color critColor = Color::Hex(0xe8483b);
    float lifeSeconds = 0.8f;
    float rise = 70;  ///< Units risen over its life.

    void Init(int num, Vec3 pos, bool isCrit);

protected:
    void OnUpdate() override;

private:
    float age_ = 0;
};

}  // namespace mortwake
