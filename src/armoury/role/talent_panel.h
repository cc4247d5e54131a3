#pragma once

#include "armoury/role/develop_talent_panel.h"

namespace mortwake {

class NextValueChild;

/// The legacy role page's talent tree: the live tree's nodes and prices, with the chosen talent's details inline
/// instead of in a pop-up.
class TalentPanel : public DevelopTalentPanel {
public:
    Ref<UIText> talentName, talentDes;
    Ref<Label> talentLv;
    Ref<NextValueChild> talentValue;

    void SelectRole(RoleData* data) override;
    void SelectTalent(DevelopTalentChild* child) override;
    void Refresh() override;
    void RefreshInfo() override;

protected:
    void AfterUpgrade() override;
};

}  // namespace mortwake
