#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class ActiveSkillChild;
class ActiveTalentDesPop;
class Button;
class Label;
class PassiveSkillChild;
class RoleData;
class Slider;
class TalentData;
class UIText;
class UiImage;

/// The role view of the role page: name, description, stat bars, the role's skills with their description pop-up
/// and the offer that unlocks a locked role.
class RolePanel : public Component {
public:
    float damageBarMaxValue = 10;
    float speedBarMaxValue = 10;
    float hpBarMaxValue = 10;  ///< Not read: the health bar stands at one half for every role.
    int skillMaxNum = 4;       ///< Entries made for each skill row.
    std::vector<int> panelDamageValue = std::vector<int>(3, 0);  ///< By role id - 18001.
    std::vector<int> panelSpeedValue = std::vector<int>(3, 0);   ///< By role id - 18001.

    Ref<Slider> damageBar, speedBar, hpBar;
    Ref<UIText> nameTxt, desTxt;
    Ref<UIText> mainSkillTitle, passiveSkillTitle, powerTitle, damageTitleTxt, speedTitleTxt, hpTitleTxt;
    Ref<Button> buyBtn;
    Ref<Label> priceNumTxt;
    Ref<UiImage> priceTypeImg;
    Ref<UIText> unlockRoleTxt;  ///< Its parent is shown and hidden as a whole.
    Ref<ActiveSkillChild> activeSkillChildPre;
    std::vector<Ref<ActiveSkillChild>> activeSkillList;
    Ref<SceneObject> acitveSkillListTran;
    Ref<PassiveSkillChild> passiveSkillPre;
    std::vector<Ref<PassiveSkillChild>> passiveSkillList;
    Ref<SceneObject> passiveSkillListTran;
    Ref<PassiveSkillChild> curPassiveChild;
    Ref<ActiveTalentDesPop> desPop;
    RoleData* curRoleData = nullptr;

    void Init();
    void RoleSelect(RoleData* role);
    void Refresh();
    void Show();
    void Hide();
    void ShowDes(TalentData* talent, SceneObject* anchor);
    void HideDes();
    void SelectPassiveSkill(PassiveSkillChild* child);
    void BuyRoleClick();

private:
    void OnBought(bool paid);
    float Rating(const std::vector<int>& ratings, float fullScale) const;
};

}  // namespace mortwake
