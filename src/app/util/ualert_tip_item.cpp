/*
 * Moves a tip upwards in a sequence of tweens and destroys its object at the end. startMove queues
 * everything at once: two moves of one second, a hold of half a second, then the destruction.
 */
#include "app/util/ualert_tip_item.h"

#include "app/util/tween_helper.h"
#include "engine/core/describe.h"
#include "engine/platform/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/sequence.h"
#include "engine/scene/tween.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(UAlertTipItem, Component, METHODS(startMove));

void UAlertTipItem::OnWake() {
    Owner().SetAsLastSibling();
}

void UAlertTipItem::startMove() {
    const float step = static_cast<float>(Application::ScreenSize().y / 8);
    // Both end heights count from this y: on a screen 1920 high a step is 240, so a tip at 0 heads
    // for 480, then 720.
    const float start = Owner().LocalPosition().y;
    Ref<SceneObject> self(&Owner());
    Sequence& rise = Tween::MakeSequence();
    rise.Append(TweenHelper::DOLocalMoveY(self, start + 2 * step, kStepSeconds, true))
        .Append(TweenHelper::DOLocalMoveY(self, start + 3 * step, kStepSeconds, true))
        .AppendInterval(kHoldSeconds)
        .AppendCallback({this, [this] { GetWorld().Destroy(Owner()); }});
}

}  // namespace mortwake
