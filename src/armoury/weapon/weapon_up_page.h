#pragma once

#include "armoury/weapon_page_type.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class GunSkinPanel;
class WeaponAttributeUpPanel;
class WeaponBaseData;
class WeaponListPanel;

/// The upgrade tab: switches between the gun list, the parts upgrade view and the skin view, and keeps the
/// armoury's current gun.
class WeaponUpPage : public Component {
public:
    WeaponPageType curGunPageType = WeaponPageType::GunList;
    /// The armoury's current gun: the one the list selected last, or one a caller set before showing the page.
    WeaponBaseData* curGunData = nullptr;
    Ref<WeaponListPanel> weaponListPanel;
    Ref<WeaponAttributeUpPanel> propertyPanel;
    Ref<GunSkinPanel> skinPanel;

    void Init();
    void SetGunData(WeaponBaseData* data) { curGunData = data; }
    /// Back to the sorted, unfiltered list with the current gun selected.
    void Show();
    void Hide();
    /// Switches the view; nothing when it is the current one.
    void SetPageType(WeaponPageType _type);
    void Refresh();
    bool CheckRedTip() const;
    void OnBack();
    void BackGunPage();
};

}  // namespace mortwake
