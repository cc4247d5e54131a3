#include "armoury/player_girl_animation_ctrl.h"

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_graph.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(PlayerGirlAnimationCtrl, Component, FIELDS(animator, needTime));

void PlayerGirlAnimationCtrl::OnEnable() {
    nowIndex = 0;
    needTime = GetAniClipLength(animationName[0]);
    Play(animationName[0]);
    StartRoutine(ShowCycle());
}

void PlayerGirlAnimationCtrl::PlayShowAni() {
    const std::string name = animationName.at(nowIndex % animationName.size());
    Play(name);
    ++nowIndex;
    if (animator) needTime = GetAniClipLength(name);
}

float PlayerGirlAnimationCtrl::GetAniClipLength(const std::string& name) const {
    const Animator* player = animator.TryGet();
    const AnimatorGraph* graph = player ? player->Graph() : nullptr;
    if (!graph) return 0;
    const int clip = graph->FindClip(name);
    if (clip < 0 || !graph->clips.at(clip).clip) return 0;
    return graph->clips.at(clip).clip->Length();
}

void PlayerGirlAnimationCtrl::Play(const std::string& name) {
    if (Animator* player = animator.TryGet(); player && player->Graph()) player->Play(name);
}

Routine PlayerGirlAnimationCtrl::ShowCycle() {
    while (true) {
        co_await Seconds(needTime);
        PlayShowAni();
    }
}

}  // namespace mortwake
