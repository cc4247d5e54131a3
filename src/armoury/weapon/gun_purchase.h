#pragma once
// The ways the weapon pages get a gun: buying it, making it from debris, and the videos that finish a wait.

#include <functional>

#include "engine/core/ref.h"

namespace mortwake {

class Component;
class Label;
class UiImage;
class WeaponBaseData;

namespace gun_purchase {

/// Buys a locked gun: through the store row its price names, when there is one, else in its own currency. Once it
/// is paid and the gun is owned, `bought` runs; a shortage is shown. `owner` going first cancels `bought`.
void Buy(Component& owner, WeaponBaseData& gun, std::function<void()> bought);
/// The price Buy charges, as its currency's icon and its amount.
void ShowPrice(const WeaponBaseData& gun, const Ref<UiImage>& icon, const Ref<Label>& amount);
/// Makes a gun from its debris once its chapter is reached: the price is paid first and the debris go only once the
/// payment went through; then the page and the top bar are redrawn and `made` runs.
void Make(Component& owner, WeaponBaseData& gun, std::function<void()> made = {});
/// Shows the rewarded video of `position`; `watched` runs once it was watched to its end, else the player is told.
void WatchVideo(Component& owner, int position, std::function<void()> watched);

}  // namespace gun_purchase
}  // namespace mortwake
