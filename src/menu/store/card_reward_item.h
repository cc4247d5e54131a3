#pragma once

#include <vector>

#include "app/common_item.h"
#include "engine/core/action.h"
#include "engine/scene/routine.h"

namespace mortwake {

class BoxOpeningPage;
class FadeGroup;
class ParticleSystem;

/// A card of a box opening: face down over its 3D card until tapped, then flipped with its quality's effect.
class CardRewardItem : public CommonItem {
public:
    static constexpr float kEffectDelay = 0.8f;  ///< Seconds from the tap to the quality effect.
    static constexpr float kFaceIn = 0.2f;

    Ref<FadeGroup> canvas;  ///< The card face.
    int index = 0;
    std::vector<Ref<ParticleSystem>> colorEffects;  ///< One per quality, White first.
    int curQualityType = 0;
    bool isClick = false;

    void SetColor(ParticleSystem& effect);
    virtual void SetIndex(int _index);
    void SetQuailty(int quality);
    virtual void Click();
    void SetPage(BoxOpeningPage* page) { page_ = Ref<BoxOpeningPage>(page); }

protected:
    /// Whether the tap is taken; logs for the gold cards.
    virtual bool Accepts();
    void MoveOverCard();
    Routine PlayEffectLater(int quality);
    void ShowFace();
    BoxOpeningPage* Page() const { return page_.TryGet(); }

private:
    Ref<BoxOpeningPage> page_;
};

}  // namespace mortwake
