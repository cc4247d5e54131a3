#include "battle_ui/swtich_task_effect_child.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tween.h"

namespace mortwake {

DESCRIBE(SwtichTaskEffectChild, Component, FIELDS(seconds));

void SwtichTaskEffectChild::Init(Action<> callback) {
    Owner().SetActive(true);
    Tween::KillTweensOf(*this);
    Tween::Float(0, 1, seconds, {this, [](float) {}}).SetTarget(*this).OnComplete({this, [this, callback] {
                                                                                       Owner().SetActive(false);
                                                                                       if (callback) callback();
                                                                                   }});
}

}  // namespace mortwake
