#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "menu/rewards/mail_data.h"

namespace mortwake {

class CommonItem;
class SceneObject;
class UIText;

/// One row of the mail page: the mail's title, its reward cells, the claim or claimed button and the unread marker.
class MailItem : public Component {
public:
    Ref<UIText> txt_Title;
    Ref<CommonItem> commonItem;  ///< Template of a reward cell.
    std::vector<Ref<CommonItem>> commonList;
    Ref<SceneObject> parent;  ///< Parent of the reward cells.
    MailInfo Info;            ///< The mail shown, as it was when drawn.
    Ref<SceneObject> GetBtn, GotBtn, newTip;
    Ref<SceneObject> delectBtn;  ///< The row's own delete, offered on claimed mail only.

    void Init(const MailInfo& mailInfo);
    void GetClick();
    void DelectClick();
    void DetailClick();

private:
    void DrawRewards();
};

}  // namespace mortwake
