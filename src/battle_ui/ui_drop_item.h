#pragma once

#include <memory>
#include <vector>

#include "app/ui_update_manager.h"
#include "battle/drop_type.h"
#include "engine/core/action.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace mortwake {

class FadeGroup;
class Label;
class Sprite;
class UiImage;

/// The notice of one picked-up item: its icon and "+amount" pop in, rise and fade, then tell the page it is done.
class UIDropItem : public UIUpdateBase {
public:
    static constexpr float kStartScale = 1.5f;
    static constexpr float kSettleSeconds = 0.3f, kHoldSeconds = 0.2f;

    Ref<UiImage> dropItemImg;
    Ref<Label> dropNum;
    std::vector<std::shared_ptr<Sprite>> dropSprite;  ///< Icons by DropType.
    Ref<FadeGroup> content;
    Curve curve{std::vector<CurveKey>{{0, 0}, {1, 1}}};  ///< Rise and fade over the time 0..1.
    int moveDistance = 100;                              ///< Page units risen.
    float moveTime = 2;                                  ///< Seconds.

    void Init(DropType type, int num, int itemID, Action<> showOut);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Place(float risen);

    Vec2 initPos_{0};
    bool started_ = false;
    float time_ = 0;
    bool isMove_ = false;
    Action<> falseCallback_;
};

/// The notice of a picked-up bag: the item's name and count in the middle of the screen for a while.
class UISpDropItem : public UIUpdateBase {
public:
    Ref<UiImage> dropItemImg;
    Ref<Label> dropNum;
    Ref<FadeGroup> content;
    Curve curve{std::vector<CurveKey>{{0, 0}, {0.7f, 0}, {1, 1}}};  ///< Fade over the stay 0..1.
    float stayTime = 2;                                             ///< Seconds.

    void Init(DropType type, int num, int itemID, Action<> showOut);

protected:
    void OnUpdate() override;

private:
    float time_ = 0;
    Action<> falseCallback_;
};

}  // namespace mortwake
