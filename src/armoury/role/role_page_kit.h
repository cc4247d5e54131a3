#pragma once
// Small helpers the role and talent pages share.

#include <functional>
#include <string>

#include "engine/core/action.h"
#include "engine/core/ref.h"

namespace mortwake {

class RoleData;
class TalentData;
class SceneObject;
class UIText;
class UiImage;
class Label;
enum class UIEffect;

namespace role_page {

void PlaySound(UIEffect effect);
void SetShown(SceneObject* object, bool shown);
template <typename T>
void SetShown(const Ref<T>& widget, bool shown) {
    if (T* target = widget.TryGet()) SetShown(&target->Owner(), shown);
}
inline void SetShown(const Ref<SceneObject>& object, bool shown) {
    SetShown(object.TryGet(), shown);
}

/// The chapter whose passing lets a locked role be bought; 0 for a role that no chapter opens.
int UnlockChapter(int roleID);

/// The unlock offer of a locked role: the chapter it waits for (on `lockTxt`, whose parent is shown) or the buy
/// button, and its price on `priceImg` and `priceTxt`; everything hidden for an unlocked role.
void ShowUnlockOffer(const RoleData& role, UIText* lockTxt, SceneObject* buyBtn, UiImage* priceImg, Label* priceTxt);

/// Keeps a pop-up's top this far under its page's top edge: the menu's top bar (84 tall) lies over every page there.
inline constexpr float kTopBarClearance = 96;

/// Puts a description pop-up at the height of the widget it describes, raised by half that widget's height, but
/// never into the top bar's band; the pop-up keeps its own horizontal place and depth.
void PlaceAtAnchorHeight(SceneObject& pop, const SceneObject& anchor);

/// A bonus as the pages show it: "+" and the value, or "+" and the value x 100 with "%" for a fraction.
std::string BonusText(float value, bool percent);

/// The DNA price of the talent's next level for `roleID`: talents whose ids share id / 4 share one price ladder,
/// on which every level bought in the group counts.
int NextLevelPrice(int roleID, const TalentData& talent);

/// Makes the player's fighting role the one given and saves the player record.
void MakeFightingRole(int roleID);

/// The buy button of a locked role: a click, then its unlock price is asked for; `paid` hears the answer.
void BuyRole(const RoleData* role, Action<bool> paid);
/// The answer to that price: when paid the role is unlocked, `unlocked` runs and the top bar is redrawn; else the
/// player is shown what is lacking.
void SettleRoleBuy(RoleData* role, bool paid, const std::function<void()>& unlocked);

}  // namespace role_page
}  // namespace mortwake
