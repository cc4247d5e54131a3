#pragma once

#include "app/game_message_type.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Label;
class UiImage;
class WeaponBaseData;

/// A gun card of the scored mode's panel: the gun's picture, its tier range and its fighting power; a tap leads to
/// the weapon page.
class PVPInfoGun : public Component, public IMessageHandler {
public:
    Ref<Label> fightPowerTxt, TlevelTxt;
    Ref<UiImage> gunImg;
    WeaponBaseData* curGunData = nullptr;  ///< A row of the weapon table, or none.

    void Init(WeaponBaseData* gunData);
    void HandleMessage(GameMessageType type) override;
    void Click();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mortwake
