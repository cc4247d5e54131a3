#pragma once

#include "armoury/role/role_facade_panel.h"

namespace mortwake {

/// The legacy role page's outfit view: the outfit panel with the chosen outfit described on the panel itself
/// rather than in a pop-up.
class FacadePanel : public RoleFacadePanel {
public:
    Ref<UIText> facadeName, propretyTxt, spTxt;
    Ref<Label> propretyValue, spValue;

    void SelectRole(RoleData* role) { RoleSelect(role); }
    void Show(bool isOpen) override;
    void RefreshChoiceInfo() override;
    void SelectItem(FacadeItem* item) override;
};

}  // namespace mortwake
