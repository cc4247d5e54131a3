#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace mortwake {

class Label;
class UiImage;
class WeaponBase;

/// The change-gun button that shows the spare gun's picture and bullets, as the versus page uses it.
class WeaponChangeButton : public Button {
public:
    static constexpr int kCurrentLarger = 2;  ///< Points by which the clip count outgrows the clip size.

    Ref<UiImage> gunImg;
    Ref<Label> bulletNumTxt;

    void SetWeapon(WeaponBase& gun);
    void RefreshBullet(WeaponBase& gun);
    void RefreshBullet(int curnum, int loadNum);
    /// Changes gun while the battle is played, without tips.
    void DoChangeGun();

protected:
    void OnWake() override;
};

}  // namespace mortwake
