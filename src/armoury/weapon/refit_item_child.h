#pragma once

#include <memory>
#include <vector>

#include "app/game_message_type.h"
#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace mortwake {

class Label;
class UIText;
class UiImage;
class WeaponBaseData;
class WeaponRefitData;

/// One refit of the refit tab's list: its picture on its quality's background, name, level, fight power, the gun
/// kinds it fits and the gun it is fitted to, with marks for something new and for the selection.
class RefitItemChild : public Component, public IMessageHandler {
public:
    WeaponRefitData* curRefitData = nullptr;
    WeaponBaseData* weaponBaseData = nullptr;  ///< The gun being refitted.
    bool isChoice = false;
    Action<RefitItemChild*> clickBack;
    Ref<UiImage> refitBgImg;
    std::vector<std::shared_ptr<Sprite>> qualitySprs;  ///< By quality - 2: refits are green or better.
    Ref<UiImage> refitImg;
    Ref<UIText> nameTxt;
    Ref<Label> fightPowerTxt;
    Ref<UIText> lvTxt;
    std::vector<Color> qualityColors;  ///< By quality - 1.
    Ref<UIText> equipedTxt;
    Ref<UIText> equpitGunNameTxt;
    Ref<SceneObject> newTip;
    Ref<Label> limitedTxt;
    Ref<SceneObject> choiceImg;

    void SetData(WeaponRefitData* data);
    void SetGunData(WeaponBaseData* data) { weaponBaseData = data; }
    void SetClick(Action<RefitItemChild*> handler) { clickBack = std::move(handler); }
    void Show();
    void Hide();
    void SetChocie(bool choice);
    void Refresh();
    bool CheckIsNew() const;
    /// The entry's button.
    void Click();
    void HandleMessage(GameMessageType type) override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mortwake
