#pragma once

#include "app/game_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class GunListPanel;
class GunPropertyPanel;
class GunSkinPanel;
class ParticleSystem;
class UIText;
class WeaponBaseData;

/// The views of the older gun page.
enum class GunPageType { GunList = 1, GunInfo = 2, GunSkin = 3, GunModify = 4 };

/// The older, single-page gun armoury, reached only by the debug start: a list, the older property panel and the
/// skin panel, driving the live weapon page's current gun.
class GunPage : public GamePage {
public:
    static constexpr int kInsertScreenPosition = 3;

    GunPageType curGunPageType = GunPageType::GunList;
    WeaponBaseData* curGunData = nullptr;
    Ref<ParticleSystem> upgradeEffect;
    Ref<GunListPanel> gunListPanel;
    Ref<GunPropertyPanel> propertyPanel;
    Ref<GunSkinPanel> skinPanel;
    Ref<UIText> fightPowerTxt;
    int warningFightPower = 0;

    void Init() override;
    void Show() override;
    void WarnShow(int _needFightPower);
    void SetGunData(WeaponBaseData* data) { curGunData = data; }
    void SetPageType(GunPageType type);
    void Refresh() override;
    void ShowUpgradeEffect();
    void OnBack() override;
    void BackGunPage();

private:
    /// Backdrop, sorted list and the list view, as every showing does.
    void OpenList();
};

}  // namespace mortwake
