#pragma once

#include <vector>

#include "app/game_message_type.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Label;
class StageTargetData;
class UIText;
class UiImage;

/// One target line of the stage panel: the target's icon and description and its reward, tinted once it is met.
class StageInfoTargetChild : public Component, public IMessageHandler {
public:
    Ref<UiImage> finishImg;
    Ref<UIText> describeTxt;
    Ref<Label> precentUpTxt;
    std::vector<Color> finishColor;  ///< 0 for an open target, 1 for a met one.
    float targePrecent = 0;          ///< The number last shown.

    void Init(const StageTargetData* data, int precent, bool isFinish);
    /// The labels translate themselves; nothing to redraw.
    void Refresh() {}
    void HandleMessage(GameMessageType) override {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mortwake
