#pragma once

#include <vector>

#include "armoury/role/role_tabs_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class ChoiceTag;
class RoleData;
class RoleFacadePanel;
class RolePanel;
class UIText;

/// The role page's two views.
enum class RoleFacadePageType { Role = 0, Facade = 1 };

/// The role page: a tab per role picks the role on show over the role showroom, an unlocked one becoming the
/// fighting role at once; its views are the role's stats, skills and unlock offer, and its outfits.
class RoleFacadePage : public RoleTabsPage {
public:
    /// The interstitial advert position of the page.
    static constexpr int kInterstitial = 2;

    Ref<ChoiceTag> facadeTag, roleInfoTag;
    Ref<UIText> facadeTagTxt, roleTagTxt;
    RoleFacadePageType pageType = RoleFacadePageType::Role;
    Ref<RolePanel> rolePanel;
    Ref<RoleFacadePanel> facadePanel;

    void Init() override;
    void Show() override;
    void Refresh() override;

    void SelectRole(RoleData* role) override;
    void SetPanel(RoleFacadePageType type);
};

}  // namespace mortwake
