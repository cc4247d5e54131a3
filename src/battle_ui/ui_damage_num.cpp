#include "battle_ui/ui_damage_num.h"

#include <string>

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"

namespace mortwake {

DESCRIBE(UIDamageNum, UIWorldFollower, FIELDS(numTxt, normalColor, critColor, lifeSeconds, rise));

namespace {

constexpr float kCritScale = 1.4f;

}  // namespace

void UIDamageNum::Init(int num, Vec3 pos, bool isCrit) {
    target = {};
    worldPos = pos;
    age_ = 0;
    if (Label* label = numTxt.TryGet()) {
        label->text = std::to_string(num);
        label->color = isCrit ? critColor : normalColor;
    }
    Owner().SetLocalScale(Vec3(isCrit ? kCritScale : 1));
    Owner().SetActive(true);
    OnUpdate();
}

void UIDamageNum::OnUpdate() {
    age_ += Time::Delta();
    float progress = lifeSeconds > 0 ? age_ / lifeSeconds : 1;
    if (progress >= 1) {
        Owner().SetActive(false);
        return;
    }
    bool seen = Follow();
    if (Placement* placement = Owner().GetComponent<Placement>()) placement->offset.y += rise * progress;
    if (Label* label = numTxt.TryGet()) {
        label->color.a = seen ? 1 - progress * progress : 0;
    }
}

}  // namespace mortwake
