#pragma once

#include "app/game_message_type.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Label;
class UIText;
class UiImage;
class WeaponBaseData;

/// The stage panel's advice: for a special stage that wants a kind of gun the loadout lacks, the strongest owned gun
/// of that kind, and a button that makes it the first gun.
class AdviceGunTip : public Component, public IMessageHandler {
public:
    WeaponBaseData* curGunData = nullptr;
    Ref<UiImage> gunImg;
    Ref<Label> fightPowerTxt;
    Ref<UIText> changeGunTxt;

    /// Shows the tip for that gun, or closes it for none.
    void Init(WeaponBaseData* _gunData);
    void Show();
    void Close();
    void Refresh();
    void ExChangeClick();
    void HandleMessage(GameMessageType type) override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mortwake
