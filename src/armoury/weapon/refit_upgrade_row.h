#pragma once
// The upgrade row the refit tab and its upgrade view share: the button with the currency held against the price,
// or the mark of the top level, and the payment behind the button.

#include <functional>

#include "engine/core/ref.h"

namespace mortwake {

class Button;
class Component;
class Label;
class UIText;
class UiImage;
class WeaponRefitData;

namespace refit_upgrade {

/// The widgets of one upgrade row.
struct Row {
    const Ref<Button>& button;
    const Ref<UIText>& maxLabel;  ///< Shown through its holder.
    const Ref<Label>& price;
    const Ref<UiImage>& priceIcon;
};

/// Hides the button and the max mark, then shows the one that fits the refit (nothing without one).
void Draw(const WeaponRefitData* refit, const Row& row);
/// Pays the next level in the refit's currency and raises it, then redraws the weapon page; `shortage` runs
/// instead when the player cannot pay. `owner` is the component the payment's answer belongs to.
void Pay(WeaponRefitData* refit, Component* owner, std::function<void(WeaponRefitData&)> shortage,
         std::function<void()> paid = {});

}  // namespace refit_upgrade
}  // namespace mortwake
