#pragma once

#include <array>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Animator;

/// Cycles the girl of the main page through her show clips, each as long as the clip itself.
class PlayerGirlAnimationCtrl : public Component {
public:
    static constexpr std::array<const char*, 3> animationName{"show01", "show02", "show03"};
    static constexpr float kDefaultClipSeconds = 5;

    Ref<Animator> animator;
    int nowIndex = 0;  ///< Clips the cycle has started.
    float needTime = kDefaultClipSeconds;

    void PlayShowAni();
    /// Seconds of that clip in the animator's graph (or of the clip its show state of that name plays), or 0 when it
    /// has none.
    float GetAniClipLength(const std::string& name) const;

protected:
    void OnEnable() override;

private:
    void Play(const std::string& name);
    Routine ShowCycle();
};

}  // namespace mortwake
