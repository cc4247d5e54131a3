#pragma once

#include <vector>

#include "app/game_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class Button;
class FacadePanel;
class Label;
class RoleData;
class RolePageTag;
class RoleTag;
class TalentPanel;
class UIText;
class UiImage;

/// The legacy role page's two views.
enum class RolePageType { Talent = 0, Facade = 1 };

/// The earlier role page, opened only by the start's debug page: role tabs with arrows, the unlock offer, and the
/// outfit and talent views.
class RolePage : public GamePage {
public:
    Ref<RolePageTag> facadeTag, talentTag;
    std::vector<Ref<RoleTag>> roleTags;
    Ref<UIText> facadeTagTxt, skillTagTxt, unlockRoleTxt;
    Ref<RoleTag> curRoleTag;
    RolePageType pageType = RolePageType::Facade;
    Ref<Button> leftBtn, rightBtn;
    int roleIndex = 0;
    RoleData* curRoleData = nullptr;
    Ref<TalentPanel> talentPanel;
    Ref<FacadePanel> facadePanel;
    Ref<Button> buyBtn;
    Ref<UiImage> priceTypeImg;
    Ref<Label> priceNumTxt;

    void Init() override;
    void Show() override;
    void Refresh() override;
    void OnBack() override;

    void SelectRole(RoleData* role);
    void SetPanel(RolePageType type);
    void RefreshLR();
    void LeftSelect();
    void RightSelect();
    void BuyRoleClick();

private:
    void Step(int by);
    void OnBought(bool paid);
};

}  // namespace mortwake
