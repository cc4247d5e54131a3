#pragma once

#include "app/ui_update_manager.h"
#include "battle/drop_type.h"
#include "engine/core/action.h"
#include "engine/core/ref.h"

namespace mortwake {

class Label;
class UiImage;

/// The notice of one picked-up item: its icon and amount rise and fade, then it tells the page it is done.
// TODO: the drop icons by kind, the number fonts and the flight to the top bar.
class UIDropItem : public UIUpdateBase {
public:
    Ref<UiImage> icon;
    Ref<Label> numTxt;
    float lifeSeconds = 1.2f;
    float rise = 60;  ///< Units risen over its life.

    void Init(DropType type, int num, int itemID, Action<> callback);

protected:
    void OnUpdate() override;

private:
    Action<> done_;
    float age_ = 0;
    float startY_ = 0;
};

/// The notice of a picked-up bag, shown larger under the bag anchor.
class UISpDropItem : public UIDropItem {};

}  // namespace mortwake
