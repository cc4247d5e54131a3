/*
 * Draws one attribute of a weapon modification as two bars and a text row: its value now and,
 * while its card is chosen, the value one level up. Init binds the data, ChoiceCard decides
 * whether the next level shows, and both end in Refresh. The bars measure each value against the
 * one at the top level.
 */
#include "armoury/weapon/gun_modify_attribute.h"

#include "app/next_value_child.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/weapon/weapon_modify_data.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/render/particle_system.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(GunModifyAttribute, Component,
         FIELDS(thisValue, nextValue, valueChild, modifyImg, modifySprArr, upanim, upeffect),
         METHODS(Refresh, ShowEffect));

namespace {

constexpr float kPercent = 100;

// Percent attributes are held as fractions, so 0.5 is written from 50 with a percent sign.
std::string Written(float value, bool percent) {
    return percent ? text::FloatText(value * kPercent) + "%" : text::FloatText(value);
}

// A best of 0 gives an empty bar instead of a division by zero; 30 against a best of 120 fills
// 0.25.
float Share(float value, float best) {
    return best != 0 ? value / best : 0;
}

}  // namespace

void GunModifyAttribute::Init(WeaponModifyData* data) {
    curModifyData = data;
    if (data) {
        // Type values start at 1 and sprites at 0; a type with no sprite leaves the picture as it
        // is.
        const int index = static_cast<int>(data->modifyType) - 1;
        if (index >= 0 && index < static_cast<int>(modifySprArr.size()))
            weapon_ui::SetSprite(modifyImg, modifySprArr.at(index));
    }
    Refresh();
}

void GunModifyAttribute::Refresh() {
    if (!curModifyData) return;
    const WeaponModifyData& data = *curModifyData;
    const float now = data.GetAttribute(-1);
    const float best = data.GetAttribute(data.GetMaxLevel());
    if (Slider* bar = thisValue.TryGet()) bar->SetValueWithoutNotify(Share(now, best));
    NextValueChild* row = valueChild.TryGet();
    if (row) {
        row->SetName(text::EnumName(data.modifyType));
        row->SetValue("+" + Written(now, data.isPrecent));
    }
    Slider* next = nextValue.TryGet();
    // The top level has no next value, so this returns before level + 1 is asked for.
    if (data.CheckIsMax() || !isChoice) {
        if (row) row->SetNext(false, "");
        if (next) next->SetValueWithoutNotify(0);
        return;
    }
    const float coming = data.GetAttribute(data.saveData.level + 1);
    if (row) row->SetNext(true, (coming > 0 ? "+" : "") + Written(coming, data.isPrecent));
    if (next) next->SetValueWithoutNotify(Share(coming, best));
}

void GunModifyAttribute::ChoiceCard(WeaponModifyType type) {
    isChoice = curModifyData && type == curModifyData->modifyType;
    Refresh();
}

void GunModifyAttribute::ShowEffect() {
    if (ParticleSystem* effect = upeffect.TryGet()) effect->Play();
    if (Animator* animator = upanim.TryGet()) animator->Play("playAnim", 0, 0);
}

}  // namespace mortwake
