#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class UIText;

/// A chapter's title holder: its number and name, set from its data when it wakes.
class StagePosParent : public Component {
public:
    int chapterID = 1;
    Ref<UIText> chapterNumTxt, chapterNameTxt;
    std::string ChapterNameKey;

protected:
    void OnWake() override;
};

}  // namespace mortwake
