#pragma once

#include <memory>
#include <vector>

#include "app/ui_update_manager.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Label;
class Sprite;
class StageTargetData;
class UIText;
class UiImage;

/// One of the stage's targets on the fighting page: its description, its progress and a star that lights once met.
class FightingTargetChild : public UIUpdateBase {
public:
    StageTargetData* targetData = nullptr;
    Ref<UiImage> starImg;
    std::vector<std::shared_ptr<Sprite>> starSprArr;  ///< Not met, met.
    Ref<UIText> des;
    Ref<Label> valueTxt;
    Color finishColor = Color::Hex(0xf2c14e);
    Color unfinishColor = Color::Hex(0xe8e4dc);

    void Init(StageTargetData* data);
    /// Redraws while shown and bound.
    void Refresh();
    void SetSuccess();
    void SetNormal();

protected:
    /// A time limit counts live; the other kinds wait for the panel's refresh.
    void OnUpdate() override;

private:
    void Paint(int star, const Color& colour);
};

/// The stage's target list on the fighting page, one row per target of the stage being played.
class StageTargetPanel : public Component {
public:
    std::vector<Ref<FightingTargetChild>> list;  ///< The rows, in display order.

    /// Binds the rows to the running stage's targets.
    void Init();
    void Refresh();
};

}  // namespace mortwake
