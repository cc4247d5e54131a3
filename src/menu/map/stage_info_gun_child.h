#pragma once

#include <memory>

#include "app/game_message_type.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Label;
class SceneObject;
class StageData;
class UIText;
class UiImage;
class WeaponBaseData;
struct Sprite;
enum class WeaponType;

/// One gun slot of the stage panel: the loadout's gun with its fight power and tier range, a warning when it is
/// above the stage's tier, and a hint to change or upgrade it; a tap leads to the weapon page.
class StageInfoGunChild : public Component, public IMessageHandler {
public:
    std::shared_ptr<Sprite> defalutGunSpr;  ///< An empty slot.
    Ref<UiImage> gunImg;
    Ref<Label> Tlevel, FightNum;
    Ref<SceneObject> limitedGunType;
    Ref<UIText> limitedGunTypeTxt;
    Ref<SceneObject> changeGunTip;
    Ref<UIText> changeGunTipTxt;
    WeaponBaseData* gunData = nullptr;  ///< A row of the weapon table, or nullptr for an empty slot.
    StageData* curStageData = nullptr;
    Ref<UIText> limiteChapterTxt;  ///< Its parent is the warning that the gun is above the stage's tier.

    void Init(StageData* stage, WeaponBaseData* gundata);
    void Refresh();
    void ShowState();
    void ResetState();
    /// The tap on the slot.
    void GotoWeapon();
    void HandleMessage(GameMessageType type) override;

    /// The gun fits tier `checkT`: a sniper rifle always, another when the tier reaches its lowest tier less one.
    bool CheckTleveIsComplete(int checkT) const;
    /// The gun reaches fight power `checknum`; a sniper rifle always does.
    bool CheckFightIsFull(int checknum) const;
    bool CheckIsGunType(WeaponType type) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowTierWarning(bool shown);
    /// "Change_Gun" or "GUN_NEED_UPGRADE".
    void ShowChangeTip(const char* key);
};

}  // namespace mortwake
