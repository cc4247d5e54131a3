/*
 * Shows hit directions with a pool of markers. HurtEnemyWarn picks an inactive marker or copies
 * the template, and the marker then places itself, plays its sequence and deactivates, which
 * returns it to the pool. A marker's active flag is thus the only record of whether it is in use.
 */
#include "battle_ui/hurt_enemy_warn.h"

#include "battle_ui/hud_math.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/sequence.h"
#include "engine/scene/template.h"
#include "engine/scene/tween.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(HurtEnemyWarnTip, Component, FIELDS(image));
DESCRIBE(HurtEnemyWarn, Component, FIELDS(hurtEnmeyTips, warningTip));

namespace {

constexpr float kStartScale = 5;
constexpr float kShrinkSeconds = 0.1f;
constexpr float kShownAlpha = 0.7f;
constexpr float kFadeInSeconds = 0.3f;
constexpr float kHoldSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.5f;

}  // namespace

void HurtEnemyWarnTip::SetPos(Vec3 pos) {
    SceneObject& marker = Owner();
    Vec2 ground(pos.x, pos.z);
    marker.SetActive(true);
    // An attacker directly to the right, pos (1, 0, 0), gives a rotation of 270 degrees and an
    // offset of (100, 0).
    marker.SetLocalEulerAngles({0, 0, hud::AngleTowards(ground)});
    if (Placement* placement = marker.GetComponent<Placement>()) {
        // A zero direction has no unit vector, so that marker stays at the centre.
        placement->offset = glm::length(ground) > 0 ? glm::normalize(ground) * kRadius : Vec2(0);
    }
    marker.SetLocalScale(Vec3(kStartScale));
    UiImage* picture = image.TryGet();
    Tween::KillTweensOf(marker);
    if (picture) {
        Tween::KillTweensOf(*picture);
        picture->color = Color(1, 1, 1, 0);
    }
    Sequence& show = Tween::MakeSequence();
    show.Append(Tween::Scale(&marker, 1, kShrinkSeconds));
    if (picture) show.Join(Tween::Fade(Ref<IColorTarget>(picture), kShownAlpha, kFadeInSeconds));
    show.AppendInterval(kHoldSeconds);
    if (picture) show.Append(Tween::Fade(Ref<IColorTarget>(picture), 0, kFadeOutSeconds));
    // Ties the sequence to the marker, the object that Clear and the next SetPos hand to
    // KillTweensOf.
    show.SetTarget(marker);
    show.OnComplete({this, [this] { Owner().SetActive(false); }});
}

void HurtEnemyWarn::OnWake() {
    if (!hurtEnmeyTips.empty()) return;
    for (int i = 0; i < kMadeAtWake; ++i) MakeTip();
}

HurtEnemyWarnTip* HurtEnemyWarn::MakeTip() {
    SceneObject* original = warningTip.TryGet();
    if (!original) return nullptr;
    SceneObject* copy = Template::Copy(*original, &Owner());
    // A copy starts inactive so that SetPos counts it as free.
    copy->SetActive(false);
    HurtEnemyWarnTip* tip = copy->GetComponent<HurtEnemyWarnTip>();
    if (tip) hurtEnmeyTips.emplace_back(tip);
    return tip;
}

void HurtEnemyWarn::SetPos(Vec3 enemyPos) {
    HurtEnemyWarnTip* free = nullptr;
    for (const Ref<HurtEnemyWarnTip>& tip : hurtEnmeyTips) {
        if (tip && !tip->Owner().ActiveSelf()) {
            free = tip.TryGet();
            break;
        }
    }
    // With three markers showing, a fourth hit adds a fourth, which stays in the list for later
    // hits.
    if (!free) free = MakeTip();
    if (free) free->SetPos(enemyPos);
}

void HurtEnemyWarn::Clear() {
    for (const Ref<HurtEnemyWarnTip>& tip : hurtEnmeyTips) {
        if (!tip) continue;
        // The sequence is stopped as well as hidden, so its completion cannot later switch off a
        // marker already showing a new hit.
        Tween::KillTweensOf(tip->Owner());
        tip->Owner().SetActive(false);
    }
}

}  // namespace mortwake
