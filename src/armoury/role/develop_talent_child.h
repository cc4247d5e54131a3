#pragma once

#include <vector>

#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Button;
class TalentData;
class UIText;
class UiImage;

/// One node of a development tree: the talent's icon and level, tinted by whether it is locked, on its way or at
/// its top.
class DevelopTalentChild : public Component {
public:
    using CallBack = Action<DevelopTalentChild*>;

    Ref<UiImage> bg;
    TalentData* talentData = nullptr;
    Ref<UiImage> talentImg;
    Ref<UIText> talentLevel;
    Ref<SceneObject> spcailImg;        ///< Shown on every fourth column of the tree.
    std::vector<Color> levelColorArr;  ///< Locked, on its way, at its top.
    Ref<Button> clickBtn;
    Ref<SceneObject> choice;
    bool isAwake = false;  ///< The special marker has been decided.
    bool isChoice = false;

    virtual void Init(TalentData* data, CallBack callback);
    void SetChoice(bool isthis);
    void Refresh();
    virtual void Click();

protected:
    /// Takes the talent and the callback and draws the node, leaving the selection mark as it is.
    void Fill(TalentData* data, CallBack callback);
    CallBack callBack_;
};

}  // namespace mortwake
