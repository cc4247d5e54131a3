#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class UiImage;

/// Fills an entrance's image from `startNum` to `endNum` over `showTime` seconds each time it is enabled.
class SpBtnChoice : public Component {
public:
    Ref<UiImage> img;
    float startNum = 0;
    float endNum = 1;
    float showTime = 1;  ///< Seconds.
    float _time = 0;

protected:
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace mortwake
