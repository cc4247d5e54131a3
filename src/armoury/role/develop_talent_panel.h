#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Button;
class DevelopTalentChild;
class Label;
class RoleData;
class TalentData;
class TalentDesPop;
class UIText;

/// The talent page's development tree: one node per tree position, filled with the role's development talents in
/// table order, and the upgrade of the chosen one for DNA.
class DevelopTalentPanel : public Component {
public:
    std::vector<Ref<DevelopTalentChild>> talents;
    Ref<DevelopTalentChild> talentPre;
    std::vector<Ref<SceneObject>> talentPosArr;
    Ref<Button> upgradeBtn;
    Ref<UIText> upgradeBtnTxt;
    Ref<Label> priceTxt;
    Ref<UIText> needBuyTip;
    Ref<DevelopTalentChild> curTalent;
    Ref<TalentDesPop> desPop;
    RoleData* curRoleData = nullptr;

    void Init();
    virtual void SelectRole(RoleData* data);
    virtual void SelectTalent(DevelopTalentChild* child);
    virtual void Refresh();
    void RefreshList();
    virtual void RefreshInfo();
    void RefreshChoice();
    void Show();
    void Show(bool isOpen);
    void Hide();
    void UpgradeClick();
    void UpgradeFailed();

protected:
    /// The role whose tree opens with the panel.
    RoleData* PageRole() const;
    /// Node i holds talent i of the role; surplus nodes are hidden.
    void FillNodes(RoleData* data);
    /// The upgrade button: hidden for a locked talent or role, "MAX" and dead at the top, else "UPGRADE".
    void RefreshUpgradeButton(const TalentData& talent);
    /// What follows a paid level: the live tree redraws the whole page, which shows the DNA left.
    virtual void AfterUpgrade();
    TalentData* ChosenTalent() const;
    /// Whether the role shown is owned; the tip that asks for the role first shows while it is not.
    bool ShowOwnership();

private:
    void OnPaid(bool paid);
};

}  // namespace mortwake
