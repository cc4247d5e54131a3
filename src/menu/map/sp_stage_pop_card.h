#pragma once

#include <array>

#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class StageData;
class UiImage;
enum class StagePlayType;

/// A card of the special-stage chooser: a kind of special stage, tinted while chosen, that tells the chooser when
/// tapped.
class SpStagePopCard : public Component {
public:
    StageData* curStageData = nullptr;  ///< A row of the stage table; none until a stage is given to the card.
    StagePlayType curPlayType{};
    Action<SpStagePopCard&> choiceCallback;
    Ref<UiImage> cardImg;
    std::array<Color, 2> choiceColor{Color::White(), Color::White()};  ///< 0 chosen, 1 not chosen.

    virtual void Init(StagePlayType _playType, Action<SpStagePopCard&> choiceBack);
    virtual void Refresh() {}
    void SetChoice(bool choice);
    /// The card's button.
    void Click();

protected:
    void OnWake() override;
};

}  // namespace mortwake
