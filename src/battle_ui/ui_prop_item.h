#pragma once

#include "app/ui_update_manager.h"
#include "engine/core/ref.h"

namespace mortwake {

class Label;
class UiImage;

/// One battle prop's button on the fighting page: its icon, how many are carried, and the cooldown every prop
/// button shares after a prop is used.
class UIPropItem : public UIUpdateBase {
public:
    static constexpr float kCooldown = 2;  ///< Seconds.
    static constexpr const char* kUseCounter = "TEACH_USEPROP_NUM";

    Ref<UiImage> Image_Icon;
    Ref<Label> Text_Count;
    Ref<UiImage> Image_CD;  ///< The radial overlay of the cooldown.
    float cdTime = 0;       ///< Seconds of cooldown left.
    int Id = 0;             ///< The prop's item id.
    bool isCd = false;

    void Init(int itemId, int num);
    /// Shows the count; `isFresh` starts the cooldown.
    void Refresh(int num, bool isFresh);
    void OnClick();

protected:
    void OnUpdate() override;
};

}  // namespace mortwake
