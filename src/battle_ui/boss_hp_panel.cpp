/*
 * Turns health values into the fill of the boss's main bar and of its energy segments. SetHPNum
 * prepares both for a new boss, and the other setters then redraw one bar at a time.
 */
#include "battle_ui/boss_hp_panel.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(BossHPPanel, Component, FIELDS(hpImg, energyImgs, energyHpObj));

namespace {

float Ratio(float hp, float max) {
    // 30 of 120 gives 0.25; a maximum of 0 or less gives an empty bar instead of a division by
    // zero.
    return max > 0 ? hp / max : 0;
}

}  // namespace

void BossHPPanel::SetHPNum(int hpNum) {
    if (UiImage* bar = hpImg.TryGet()) bar->SetFillAmount(1);
    SceneObject* row = energyHpObj.TryGet();
    if (hpNum <= 0) {
        if (row) row->SetActive(false);
        return;
    }
    if (row) row->SetActive(true);
    for (int i = 0; i < static_cast<int>(energyImgs.size()); ++i) {
        UiImage* segment = energyImgs[i].TryGet();
        if (!segment) continue;
        // The segment's parent is switched, so its frame goes with it: with hpNum 2, segments 0
        // and 1 show.
        if (SceneObject* frame = segment->Owner().Parent()) frame->SetActive(i < hpNum);
        segment->SetFillAmount(1);
    }
}

void BossHPPanel::SetHp(float hp, float maxhp) {
    if (UiImage* bar = hpImg.TryGet()) bar->SetFillAmount(Ratio(hp, maxhp));
}

void BossHPPanel::SetEnergyHP(int index, float hp, float maxHp) {
    if (index < 0 || index >= static_cast<int>(energyImgs.size())) return;
    if (UiImage* segment = energyImgs.at(index).TryGet()) segment->SetFillAmount(Ratio(hp, maxHp));
}

float BossHPPanel::Fill() const {
    const UiImage* bar = hpImg.TryGet();
    return bar ? bar->FillAmount() : 0;
}

}  // namespace mortwake
