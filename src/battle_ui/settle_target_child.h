#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Label;
class ParticleSystem;
class Slider;
class Sprite;
class StageTargetData;
class UiImage;

/// One stage target on the settlement page: its text, progress and the star it earned.
class SettleTargetChild : public Component {
public:
    Ref<Label> desTxt;
    Ref<Label> valueTxt;
    Ref<Slider> finishBar;
    Ref<UiImage> targetImg;
    std::vector<std::shared_ptr<Sprite>> starSprArr;  ///< 0 unmet, 1 met.
    Ref<ParticleSystem> effect;
    Ref<UiImage> lightImg;  ///< The glow of a met target.
    StageTargetData* targetData = nullptr;

    void Init(StageTargetData* target);
    /// Reveals whether the target was met; true when it was.
    bool Show();

private:
    void SetStar(bool met);
};

}  // namespace mortwake
