#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class UiImage;

/// The red overlay at the screen's edges that flashes when the player is hit.
// TODO: the overlay's low-health pulse; here is the flash the fighting page asks for.
class UIHurtEffect : public Component {
public:
    Ref<UiImage> image;  ///< The overlay; the one on this object unless set.
    float flashAlpha = 0.75f;
    float fadeSeconds = 0.6f;

    void SetHurt();
};

}  // namespace mortwake
