/*
 * Flashes a backdrop and one random splash each time SetHurt is called. Splashes move between two
 * lists, bloodPool_ for free ones and hurtPool_ for those playing, and each usable splash is in
 * exactly one of them. Flash returns a splash to the free list when its sequence completes, and
 * OnDisable returns those still playing.
 */
#include "battle_ui/ui_hurt_effect.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/sequence.h"
#include "engine/scene/tween.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(UIHurtEffect, Component, FIELDS(Bg, bloodImg));

// Rebuilds the lists from bloodImg, leaving out empty references, so later code can pick any
// entry.
void UIHurtEffect::OnWake() {
    bloodPool_.clear();
    hurtPool_.clear();
    for (const Ref<UiImage>& splash : bloodImg) {
        if (!splash) continue;
        splash->Owner().SetActive(false);
        bloodPool_.push_back(splash);
    }
}

void UIHurtEffect::SetHurt() {
    // When no splash is free, one already playing is picked and its flash starts over; with both
    // lists empty only the backdrop flashes.
    std::vector<Ref<UiImage>>& from = bloodPool_.empty() ? hurtPool_ : bloodPool_;
    if (!from.empty()) {
        size_t pick = static_cast<size_t>(Random::Shared().Range(0, static_cast<int>(from.size())));
        // Copied, not referenced, because the erase below shifts the entries.
        Ref<UiImage> splash = from[pick];
        // A splash picked from hurtPool_ is already listed there; adding it again would leave a
        // duplicate after its flash.
        if (&from == &bloodPool_) {
            bloodPool_.erase(bloodPool_.begin() + static_cast<std::ptrdiff_t>(pick));
            hurtPool_.push_back(splash);
        }
        if (UiImage* image = splash.TryGet()) Flash(*image, true);
    }
    if (UiImage* backdrop = Bg.TryGet()) Flash(*backdrop, false);
}

void UIHurtEffect::Flash(UiImage& image, bool hideAfter) {
    image.Owner().SetActive(true);
    // Stops the flash still running on this image, so that two sequences do not drive its alpha at
    // once.
    Tween::KillTweensOf(image);
    Ref<IColorTarget> target(&image);
    Sequence& flash = Tween::MakeSequence();
    // Alpha goes to 0.6 in 0.01 s, to 1 in another 0.02 s, then to 0 over 1.5 s.
    flash.Append(Tween::Fade(target, kRiseAlpha, kRiseSeconds));
    flash.Append(Tween::Fade(target, 1, kPeakSeconds));
    flash.Append(Tween::Fade(target, 0, kFadeSeconds));
    flash.SetTarget(image);
    // The backdrop stays active at zero alpha and belongs to neither list.
    if (!hideAfter) return;
    Ref<UiImage> splash(&image);
    flash.OnComplete({this, [this, splash] {
                          // Searched for by value, since other splashes may have come and gone and
                          // shifted its position.
                          auto used = std::find(hurtPool_.begin(), hurtPool_.end(), splash);
                          if (used != hurtPool_.end()) hurtPool_.erase(used);
                          bloodPool_.push_back(splash);
                          if (UiImage* image = splash.TryGet()) image->Owner().SetActive(false);
                      }});
}

// Leaves everything ready for the next enabling: tweens stopped, backdrop clear, splashes hidden
// and all of them free again.
void UIHurtEffect::OnDisable() {
    if (UiImage* backdrop = Bg.TryGet()) {
        Tween::KillTweensOf(*backdrop);
        backdrop->color.a = 0;
    }
    for (const Ref<UiImage>& splash : bloodImg) {
        if (!splash) continue;
        Tween::KillTweensOf(*splash);
        splash->Owner().SetActive(false);
    }
    for (const Ref<UiImage>& splash : hurtPool_) bloodPool_.push_back(splash);
    hurtPool_.clear();
}

}  // namespace mortwake
