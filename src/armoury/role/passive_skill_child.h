#pragma once

#include "app/choice_tag.h"
#include "engine/core/action.h"

namespace mortwake {

class TalentData;

/// One passive skill's icon in a skill list, a tab that shows whether it is the one described.
class PassiveSkillChild : public ChoiceTag {
public:
    using ChoiceBack = Action<TalentData*, SceneObject*>;

    TalentData* curTalentData = nullptr;
    Ref<UiImage> image;

    void Init(TalentData* talent);
    void Refresh() override;
    void SetCallBack(ChoiceBack callback) { choiceBack_ = std::move(callback); }
    void OpenDes();

protected:
    void OnWake() override {}

private:
    ChoiceBack choiceBack_;
};

}  // namespace mortwake
