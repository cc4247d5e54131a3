#pragma once

#include "armoury/weapon/gun_entry_base.h"
#include "engine/core/action.h"

namespace mortwake {

/// The older list entry: a gun's picture, name, tier and stars; a tap hands the entry to whoever set the callback.
class WeaponListChild : public GunEntryBase {
public:
    Action<WeaponListChild*> choiceBack;

    void Init(WeaponBaseData* data);
    void SetCallback(Action<WeaponListChild*> callback) { choiceBack = std::move(callback); }
    void ChoiceGun();
    void Show();
    void OnSelect(bool _isSelect);
    void Refresh();
};

}  // namespace mortwake
