#include "armoury/player_girl_animation_ctrl.h"

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_graph.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(PlayerGirlAnimationCtrl, Component, FIELDS(animator, needTime));

void PlayerGirlAnimationCtrl::OnEnable() {
    nowIndex = 0;
    if (const float length = GetAniClipLength(animationName[0]); length > 0) needTime = length;
    Play(animationName[0]);
    StartRoutine(ShowCycle());
}

void PlayerGirlAnimationCtrl::PlayShowAni() {
    const std::string name = animationName.at(nowIndex % animationName.size());
    Play(name);
    ++nowIndex;
    // A clip that cannot be found keeps the last length, so the cycle never turns every frame.
    if (const float length = GetAniClipLength(name); length > 0) needTime = length;
}

float PlayerGirlAnimationCtrl::GetAniClipLength(const std::string& name) const {
    const Animator* player = animator.TryGet();
    const AnimatorGraph* graph = player ? player->Graph() : nullptr;
    if (!graph) return 0;
    int clip = graph->FindClip(name);
    if (clip < 0 && !graph->layers.empty()) {
        // The graph names its clips after the model's animations; a show state of that name plays one of them.
        const int state = graph->FindState(0, name);
        const int motion = state < 0 ? -1 : graph->layers.front().states.at(state).motion;
        if (motion >= 0 && graph->motions.at(motion).kind == AnimatorGraph::Motion::Kind::Clip) {
            clip = graph->motions.at(motion).clip;
        }
    }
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
