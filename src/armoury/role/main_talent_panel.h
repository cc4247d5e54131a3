#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class ActiveSkillChild;
class Button;
class Label;
class RoleData;
class UIText;
class UiImage;

/// The talent page's main-skill panel: the role's active skills, one of which it takes into battle.
class MainTalentPanel : public Component {
public:
    Ref<UIText> mainSkillNameTxt, mainSkillDesTxt;
    Ref<SceneObject> skillListTran;
    Ref<ActiveSkillChild> mainSkillPre;
    std::vector<Ref<ActiveSkillChild>> mainSkillList;  ///< Grows, never shrinks; surplus entries are hidden.
    Ref<ActiveSkillChild> curSkillChild;
    RoleData* curRoleData = nullptr;
    Ref<UiImage> priceImg;
    Ref<Label> priceTxt;
    Ref<Button> acitveBtn;
    Ref<UIText> activeBtnTxt;
    Ref<UIText> roleLockTxt;
    Ref<Button> selectBtn;
    Ref<UIText> selectBtnTxt;

    void Init();
    void SelectRole(RoleData* role);
    void SelectChild(ActiveSkillChild* child);
    void Refresh();
    void SelectMainSkill();
    /// Does nothing: no control of the page brings this panel up.
    void Show() {}
    void Hide();
};

}  // namespace mortwake
