#pragma once

#include "app/game_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class WeaponMadePanel;
class WeaponPageTag;
class WeaponRefitPanel;
class WeaponUpPage;

/// The armoury's page for guns: three tabs (upgrade, crafting, refit) over the gun showroom. The upgrade tab's page
/// holds the armoury's current gun, which every weapon panel reads.
class WeaponPage : public GamePage {
public:
    /// The interstitial advert position of this page.
    static constexpr int kInsertScreenPosition = 3;

    Ref<WeaponPageTag> upgradeTag;
    Ref<WeaponPageTag> madeTag;
    Ref<WeaponPageTag> modfiyTag;
    Ref<WeaponUpPage> upPage;
    Ref<WeaponMadePanel> madePanel;
    Ref<WeaponRefitPanel> refitPanel;
    /// Fight power a stage demands and the chosen gun lacks; 0 = no warning. Read by the info panels as they open.
    int warningFightPower = 0;

    void Init() override;
    void Show() override;
    /// Opens the upgrade tab's list with the stage's demanded fight power shown.
    void WarnShow(int _needFightPower);
    void Refresh() override;
    void OnBack() override;

    // The tabs' actions.
    void UpgradeClick();
    void MadeClick();
    void ModeifyClick();
    void SetCoiceTagFalse();
    void SetTagsShow(bool _isShow);
};

}  // namespace mortwake
