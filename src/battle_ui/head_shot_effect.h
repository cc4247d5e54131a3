#pragma once

#include "battle_ui/ui_world_follower.h"

namespace mortwake {

class Animator;

/// The mark over the head of an enemy killed by a head shot; it stays on the head for a moment, then goes.
class HeadShotEffect : public UIWorldFollower {
public:
    static constexpr const char* kState = "headShotEffect";
    static constexpr float kPopScale = 1.8f, kPopSeconds = 0.25f;

    float fadeTime = 1.5f;       ///< Seconds on screen.
    Ref<Animator> headShotAnim;  ///< Plays the mark's state when set; else the mark pops in by itself.

    /// `head` is the world point of the head.
    void Init(Vec3 head);

protected:
    /// Anchored once the camera has followed this frame's moves, so the mark never trails the head.
    void OnAfterFrame() override;
    void OnUpdate() override {}

private:
    float time_ = 0;
};

}  // namespace mortwake
