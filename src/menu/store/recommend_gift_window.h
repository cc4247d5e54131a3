#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

namespace mortwake {

class RecommonStoreItem;
class Sprite;
class StoreGiftPanel;
class UiImage;

/// The carousel of recommended offers on the store's first tab: swiped card by card, with a dot per card; a tap
/// opens the gift detail of the card in the middle.
class RecommendGiftWindow : public Component, public PointerListener {
public:
    static constexpr float kSwipe = 80;  ///< Canvas units a drag must exceed to move.

    std::vector<Ref<RecommonStoreItem>> giftList;  ///< Each in a holder without placement, which the window moves.
    Ref<SceneObject> leftTran, middleTran, rightTran;
    Ref<UiImage> barImgPre;
    Ref<SceneObject> barimgsTran;
    std::vector<Ref<UiImage>> barImgs;
    std::vector<std::shared_ptr<Sprite>> barSpr;  ///< Other card, current card.
    Ref<SceneObject> barImgTran;
    Ref<StoreGiftPanel> giftPanel;
    int curindex = 0;
    float moveTime = 0.5f;
    bool isMove = false;
    float touchX = 0;

    void Init();
    void Refresh();
    void SetIndexNow(int _index);
    int ReturnIndex(const RecommonStoreItem* item) const;
    void RightMove();
    void LeftMove();
    void GiftClick();
    void SetIndex(int) {}
    void BeginDrag(float x);
    void EndDrag(float x);

    unsigned Wants() const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnWake() override { Init(); }

private:
    void Move(int step, SceneObject* leaveTo, SceneObject* enterFrom);
    void DrawDots();
    SceneObject* Card(int i) const;
};

}  // namespace mortwake
