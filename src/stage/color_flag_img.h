#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace mortwake {

class Sprite;
class UiImage;

/// A colour lamp of the colour lock: grey until its colour's wire is connected.
class ColorFlagImg : public Component {
public:
    static constexpr Color kOff{0.35f, 0.35f, 0.35f, 1};

    std::shared_ptr<Sprite> curColor;
    Ref<UiImage> curImg;  ///< The image on this object unless set.

    void Init(std::shared_ptr<Sprite> sprite);
    void ResetFlag();
    void SetSuccess();
    bool Lit() const { return lit_; }

private:
    UiImage* Image();
    bool lit_ = false;
};

}  // namespace mortwake
