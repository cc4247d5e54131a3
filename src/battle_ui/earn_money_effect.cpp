#include "battle_ui/earn_money_effect.h"

#include "engine/core/describe.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(EarnMoneyEffect, Component, FIELDS(Target, delay, dt, moneyImg));

namespace {

/// Seconds of waiting drawn for each icon, so that a handful of icons leaves one by one.
constexpr float kShortestWait = 0.2f, kLongestWait = 0.8f;
/// Canvas units the curve's middle point may lie from the start, on each axis: [-kBend, kBend).
constexpr int kBend = 200;
/// The flight runs this much faster than the clock, so it lasts two thirds of a second.
constexpr float kFlightSpeed = 1.5f;

}  // namespace

void EarnMoneyEffect::Init(SceneObject* targeTran, std::shared_ptr<Sprite> spr) {
    Target = Ref<SceneObject>(targeTran);
    Owner().SetLocalPosition(Vec3(0));
    if (UiImage* image = moneyImg.TryGet()) {
        image->sprite = std::move(spr);
        image->SetDirty();
    }
    Owner().SetActive(true);
}

void EarnMoneyEffect::OnEnable() {
    Random& random = Random::Shared();
    delay = random.Range(kShortestWait, kLongestWait);
    const Vec3 start = Owner().LocalPosition();
    Vec3 end = start;
    SceneObject* parent = Owner().Parent();
    // The counter may sit anywhere in the interface: its place is taken into this icon's parent's space.
    if (SceneObject* target = Target.TryGet())
        end = parent ? parent->InverseTransformPoint(target->Position()) : target->Position();
    const Vec3 bend(static_cast<float>(random.Range(-kBend, kBend)), static_cast<float>(random.Range(-kBend, kBend)),
                    0);
    bezier = {start, start + bend, Vec3(end.x, end.y, start.z)};
    dt = 0;
}

void EarnMoneyEffect::OnFrame() {
    if (delay > dt) {
        dt += Time::Delta();
        return;
    }
    if (dt < delay + 1) {
        dt += kFlightSpeed * Time::Delta();
        Owner().SetLocalPosition(bezier.GetPointAtTime(dt - delay));
        return;
    }
    Owner().SetActive(false);
}

}  // namespace mortwake
