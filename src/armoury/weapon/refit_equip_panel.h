#pragma once

#include <vector>

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Button;
class Label;
class UIText;
class UiImage;
class WeaponBaseData;
class WeaponInfo;
class WeaponRefitData;
class WeaponRefitInfo;
class WeaponRefitPosItem;
enum class WeaponRefitType;

/// The refit tab's fitting view: the gun's positions round its model in the showroom, its stars, its fight power
/// with the chosen refit's, the refit's card and the button that fits it (or the reason it cannot be fitted).
class RefitEquipPanel : public Component {
public:
    WeaponBaseData* weaponData = nullptr;
    WeaponRefitData* curRefitData = nullptr;
    Ref<WeaponInfo> weaponInfo;
    Ref<WeaponRefitInfo> weaponRefitInfo;
    std::vector<Ref<WeaponRefitPosItem>> posItems;
    Ref<WeaponRefitPosItem> posItemPre;  ///< The position template, kept inactive.
    Ref<SceneObject> posItemTran;
    std::vector<Ref<UiImage>> stars;
    Ref<Label> fightNumTxt;
    Ref<Button> equipBtn;
    Ref<Button> changeBtn;
    Ref<UIText> unRefitTip;      ///< Shown through its holder.
    Ref<UIText> noRefitInfoTxt;  ///< Shown through its holder.
    /// The tab's handler of a position's click: its type and the refit fitted there, or nullptr.
    Action<WeaponRefitType, WeaponRefitData*> siftCallback;

    void SetPosCallback(Action<WeaponRefitType, WeaponRefitData*> handler) { siftCallback = std::move(handler); }
    void SetWeaponData(WeaponBaseData* data);
    void SetRefitData(WeaponRefitData* data);
    void SetChoiceType(WeaponRefitType type);
    void ClickRefitPos(WeaponRefitPosItem* item);
    void Show();
    void Hide();
    void Refresh();
    /// The equip and change buttons: fits the shown refit to the gun, taking it from another gun if need be.
    void ClickEquip();

protected:
    void OnWake() override;

private:
    void ShowButtons();
};

}  // namespace mortwake
