#pragma once

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class TalentData;
class UiImage;

/// One active skill's icon in a skill list; a tap marks it and tells its list which talent it shows.
class ActiveSkillChild : public Component {
public:
    using ChoiceBack = Action<TalentData*, SceneObject*>;

    TalentData* curTalentData = nullptr;
    Ref<SceneObject> choiceImg;
    Ref<UiImage> image;
    bool isSelect = false;

    void Init(TalentData* data);
    void Refresh();
    void SetClickState(bool isClick);
    void SetCallBack(ChoiceBack callback) { choiceBack_ = std::move(callback); }
    void Click();

private:
    ChoiceBack choiceBack_;
};

}  // namespace mortwake
