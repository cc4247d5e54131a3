#pragma once

#include "app/choice_tag.h"

namespace mortwake {

class UIText;

/// A tab of the weapon page: every click runs the tab's action, also on the selected tab, and the action decides
/// the selection; a red dot marks a tab with something new.
class WeaponPageTag : public ChoiceTag {
public:
    Ref<UIText> showTxt;
    Ref<SceneObject> redTip;

    void Init() override;
    void Refresh() override;
    void SetTxt(std::string_view key);
    void SetRedTip(bool isShow);
    /// The tab's button.
    void Clicked();
};

}  // namespace mortwake
