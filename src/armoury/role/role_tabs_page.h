#pragma once

#include <vector>

#include "app/game_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class RoleChoiceTag;
class RoleData;

/// A page with a tab per role over the role showroom; a tab's tap selects its role.
class RoleTabsPage : public GamePage {
public:
    std::vector<Ref<RoleChoiceTag>> roleTags;  ///< Tab i shows row i of the role table.
    Ref<RoleChoiceTag> curRoleTag;
    RoleData* curRoleData = nullptr;

    void OnBack() override;
    virtual void SelectRole(RoleData* role) = 0;

protected:
    /// Gives each tab its role and makes its tap select that role.
    void BindRoleTags();
    /// Stands the role in the showroom and makes it the page's role.
    void ShowInShowroom(RoleData& role);
    /// Turns the role's tab on and the others off.
    void MarkChosenTag(const RoleData& role);
};

}  // namespace mortwake
