#include "battle_ui/settle_target_child.h"

#include "app/language_manager.h"
#include "data/stages/stage_target_data.h"
#include "engine/core/describe.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(SettleTargetChild, Component, FIELDS(desTxt, valueTxt, finishBar, targetImg, starSprArr, effect, lightImg));

namespace {
/// A fraction for the bar. A zero divisor gives infinity or NaN, which the bar shows as full or empty: a time
/// target finished in no time is full, an untouched count with no goal empty.
float Fraction(float part, float whole) {
    return part / whole;
}
}  // namespace

void SettleTargetChild::Init(StageTargetData* target) {
    if (lightImg) lightImg->Owner().SetActive(false);
    targetData = target;
    SetStar(false);
    if (!target) return;
    if (Label* text = desTxt.TryGet()) text->text = LanguageManager::Translate(target->describe);
    if (Label* value = valueTxt.TryGet()) value->text = target->GetValueTxt();
    if (Slider* bar = finishBar.TryGet()) {
        const float current = target->curnum;
        const float goal = target->targetNum;
        bar->SetValue(target->targetType == StageTargetType::LimtedTime ? Fraction(goal, current)
                                                                        : Fraction(current, goal));
    }
}

bool SettleTargetChild::Show() {
    const bool met = targetData && targetData->Check();
    SetStar(met);
    if (lightImg) lightImg->Owner().SetActive(met);
    if (met) {
        if (ParticleSystem* burst = effect.TryGet()) burst->Play();
    }
    return met;
}

void SettleTargetChild::SetStar(bool met) {
    const size_t index = met ? 1 : 0;
    if (UiImage* star = targetImg.TryGet(); star && index < starSprArr.size()) star->sprite = starSprArr.at(index);
}

}  // namespace mortwake
