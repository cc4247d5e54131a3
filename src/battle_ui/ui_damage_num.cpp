/*
 * Shows one number at a world point for showTime seconds, then deactivates its object. Init sets
 * the look and draws a random drift, and OnAfterFrame anchors the number, moves the label away
 * from that anchor and fades it. The object can be shown again, so Init resets whatever the last
 * run changed.
 */
#include "battle_ui/ui_damage_num.h"

#include <string>

#include "battle/game_scene.h"
#include "engine/core/describe.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/font.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"

namespace mortwake {

DESCRIBE(UIDamageNum, UIWorldFollower,
         FIELDS(numTxt, showTime, numColor, fonts, moveCurve, fadeCurve, driftUnits, canvas));

namespace {

constexpr float kSpeedMin = 2, kSpeedMax = 3;

}  // namespace

void UIDamageNum::Init(int num, Vec3 pos, bool isCrit) {
    target = {};
    worldPos = pos;
    updateTime_ = showTime;
    // Index into numColor and fonts; a list too short for it leaves the label's present colour or
    // font.
    const size_t look = isCrit ? 1 : 0;
    if (Label* label = numTxt.TryGet()) {
        label->text = std::to_string(num);
        if (look < numColor.size()) label->color = numColor[look];
        if (look < fonts.size() && fonts[look]) label->style.font = fonts[look];
        // Drift adds up in this offset, so a reused label has to start again from zero.
        if (Placement* placement = label->Owner().GetComponent<Placement>()) placement->offset = Vec2(0);
    }
    Random& random = Random::Shared();
    // Not normalised: the length of the direction also varies the pace, on top of speed_.
    angle_ = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    speed_ = random.Range(kSpeedMin, kSpeedMax);
    if (FadeGroup* group = canvas.TryGet()) group->alpha = 1;
    Owner().SetActive(true);
}

void UIDamageNum::OnAfterFrame() {
    if (GameScene::Self()) Follow();
    if (updateTime_ <= 0) {
        updateTime_ = 0;
        Owner().SetActive(false);
        return;
    }
    float dt = Time::Delta();
    updateTime_ -= dt;
    // Share of life used: 0.75 s left of 1 s gives 0.25.
    float t = showTime > 0 ? 1 - updateTime_ / showTime : 1;
    Label* label = numTxt.TryGet();
    Placement* placement = label ? label->Owner().GetComponent<Placement>() : nullptr;
    // At a curve value of 1, speed 2 and 24 drift units, a direction of 1 on an axis moves 48
    // units a second.
    if (placement) placement->offset += angle_ * speed_ * moveCurve.Evaluate(t) * dt * driftUnits;
    if (FadeGroup* group = canvas.TryGet()) group->alpha = fadeCurve.Evaluate(t);
}

}  // namespace mortwake
