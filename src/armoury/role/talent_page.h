#pragma once

#include <vector>

#include "armoury/role/role_tabs_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class Button;
class ChoiceTag;
class DevelopTalentPanel;
class Label;
class MainTalentPanel;
class RoleData;
class UIText;
class UiImage;

/// The talent page's two panels.
enum class TalentPageType { Main = 0, Develop = 1 };

/// The talent page: a tab per role over the role showroom, the player's DNA, and the chosen role's development
/// tree, whose talents are levelled with DNA. Choosing an unlocked role makes it the fighting role.
class TalentPage : public RoleTabsPage {
public:
    /// The interstitial advert position of the page.
    static constexpr int kInterstitial = 8;

    Ref<ChoiceTag> mainTalentTag, developTalentTag;
    Ref<UiImage> developTalentRedTip;
    Ref<UIText> mainSkillTagTxt, developSkillTagTxt;
    Ref<UIText> unlockRoleTxt;  ///< Its parent is shown and hidden as a whole.
    TalentPageType pageType = TalentPageType::Develop;
    Ref<Label> dnaTxt;
    Ref<MainTalentPanel> mainTalentPanel;
    Ref<DevelopTalentPanel> developTalentPanel;
    Ref<Button> buyBtn;
    Ref<UiImage> priceTypeImg;
    Ref<Label> priceNumTxt;

    void Init() override;
    void Show() override;
    void Refresh() override;

    void SelectRole(RoleData* role) override;
    void SetPanel(TalentPageType type);
    /// Whether one of the role's development talents can still be raised.
    static bool CheckDevelopRedTip(int roleID);
    void BuyRoleClick();

private:
    void OnBought(bool paid);
};

}  // namespace mortwake
