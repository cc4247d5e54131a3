#include "battle_ui/ui_hurt_effect.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tween.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(UIHurtEffect, Component, FIELDS(image, flashAlpha, fadeSeconds));

void UIHurtEffect::SetHurt() {
    UiImage* overlay = image ? image.TryGet() : Owner().GetComponent<UiImage>();
    if (!overlay) return;
    overlay->Owner().SetActive(true);
    Tween::KillTweensOf(*overlay);
    overlay->color.a = flashAlpha;
    Tween::Fade(Ref<IColorTarget>(overlay), 0, fadeSeconds);
}

}  // namespace mortwake
