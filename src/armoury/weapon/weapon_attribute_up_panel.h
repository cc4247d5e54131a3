#pragma once

#include <vector>

#include "armoury/weapon/gun_part_panel_base.h"

namespace mortwake {

class Button;
class GunPartInfo;
class Label;
class ParticleSystem;
class UIText;
class UiImage;
class WeaponInfo;

/// The parts view of the upgrade tab: one entry per part pinned to the gun on show, the chosen part's detail box,
/// the gun's attributes, stars and fight power, the break-through button once every part is at its cap, and the
/// purchase of a gun sold outright.
class WeaponAttributeUpPanel : public GunPartPanelBase {
public:
    Ref<Button> buyBtn;
    Ref<UIText> buyBtnTxt;
    Ref<UiImage> buyTypeImg;
    Ref<Label> buyPriceTxt;
    Ref<SceneObject> unlockObj, lockObj;  ///< The views of an owned gun and of one not yet owned.
    Ref<WeaponInfo> weaponInfo;
    Ref<GunPartInfo> partInfo;
    Ref<UIText> fpTitleTxt;
    std::vector<Ref<UiImage>> starImgs;
    Ref<ParticleSystem> upgradeEffect;
    Ref<Button> tupoBtn;

    void Init();
    void Show();
    void Close();
    void Refresh();
    void SetGunData();
    void ShowPartInfo(GunPartInfoChild* child) override;
    void BtnRefresh();
    void TeachInit();
    void ShowUpgradeEffect();
    void BuyClick();

private:
    void DrawTitle();
    void Bought();
};

}  // namespace mortwake
