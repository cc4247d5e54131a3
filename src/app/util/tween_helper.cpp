/*
 * Wraps the engine's tween calls. Only the snapping move is built here, as a float tween whose
 * setter writes rounded heights.
 */
#include "app/util/tween_helper.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/tween.h"

namespace mortwake {

Tween& TweenHelper::DOLocalMoveY(Ref<SceneObject> target, float endValue, float duration, bool snapping) {
    if (!snapping) return Tween::LocalMoveY(target, endValue, duration);
    SceneObject* object = target.TryGet();
    // With the object already gone, start and end are equal and the tween changes nothing.
    const float start = object ? object->LocalPosition().y : endValue;
    Tween& tween = Tween::Float(start, endValue, duration, {object, [target](float y) {
                                                                if (SceneObject* moved = target.TryGet()) {
                                                                    // Reads the position afresh at each step, so x and z
                                                                    // keep what other code sets; a y of 3.6 is written
                                                                    // as 4.
                                                                    Vec3 at = moved->LocalPosition();
                                                                    at.y = std::round(y);
                                                                    moved->SetLocalPosition(at);
                                                                }
                                                            }});
    // A plain float tween does not know which object it moves; naming the target lets DOKill find
    // it.
    if (object) tween.SetTarget(*object);
    return tween;
}

Tween& TweenHelper::DOScale(Ref<SceneObject> target, const Vec3& endValue, float duration) {
    return Tween::Scale(target, endValue, duration);
}

int TweenHelper::DOKill(const SceneObject& target, bool complete) {
    return Tween::KillTweensOf(target, complete);
}

}  // namespace mortwake
