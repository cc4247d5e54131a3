#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class DailyAwardData;
class Label;
class SceneObject;
class UiImage;
class UIText;

/// One day's cell of the sign-in week: the award, its day, and the today and claimed marks.
class DailyAwardChild : public Component {
public:
    Ref<UiImage> awardImg;
    Ref<Label> countTxt;        ///< A plain count, hidden for none.
    Ref<SceneObject> todayObj;  ///< May be absent.
    Ref<SceneObject> gotObj;
    Ref<UIText> todayTxt;  ///< May be absent.
    Ref<UIText> dayTxt;
    DailyAwardData* curdata = nullptr;  ///< A row of the sign-in table.

    void Init(DailyAwardData* data);
    void Refresh();
};

}  // namespace mortwake
