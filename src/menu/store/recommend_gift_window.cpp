/*
 * Slides a ring of offer cards through the middle of the window and opens the detail panel of the
 * current one. Pointer events are turned into canvas units, a long enough drag becomes RightMove
 * or LeftMove, and both run through Move. The state they share is curindex, the card in the
 * middle, and isMove, which blocks taps and drags until the slide has ended. Code that changes
 * curindex must redraw the dots.
 */
#include "menu/store/recommend_gift_window.h"

#include <cmath>

#include "data/store/store_data_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/tween.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "menu/store/recommon_store_item.h"
#include "menu/store/store_gift_panel.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(RecommendGiftWindow, Component,
         FIELDS(giftList, leftTran, middleTran, rightTran, barImgPre, barimgsTran, barSpr, barImgTran, giftPanel,
                moveTime),
         METHODS(GiftClick, RightMove, LeftMove));

namespace {

Vec3 PlaceOf(const Ref<SceneObject>& place) {
    SceneObject* o = place.TryGet();
    return o ? o->LocalPosition() : Vec3(0);
}

}  // namespace

SceneObject* RecommendGiftWindow::Card(int i) const {
    if (i < 0 || i >= static_cast<int>(giftList.size())) return nullptr;
    // Layout places a widget by its offset, so a card moves in its holder, a plain object above it.
    RecommonStoreItem* card = giftList[static_cast<size_t>(i)].TryGet();
    // Null for an index out of range, an empty entry or a card without a holder; callers check for
    // it.
    return card ? card->Owner().Parent() : nullptr;
}

void RecommendGiftWindow::Init() {
    curindex = 0;
    // Init can run more than once, so the dots of an earlier run are destroyed before new ones are
    // made; otherwise they would pile up.
    for (const Ref<UiImage>& dot : barImgs) {
        if (UiImage* d = dot.TryGet()) World::Current().Destroy(d->Owner());
    }
    barImgs.clear();
    for (int i = 0; i < static_cast<int>(giftList.size()); ++i) {
        SceneObject* card = Card(i);
        if (!card) continue;
        // The first card starts at the centre and the others wait on the right, until the Refresh
        // at the end of Init picks the current card.
        card->SetLocalPosition(i == curindex ? Vec3(0) : PlaceOf(rightTran));
        card->SetActive(true);
        giftList[static_cast<size_t>(i)]->Owner().SetActive(true);
        UiImage* prefab = barImgPre.TryGet();
        SceneObject* parent = barImgTran.TryGet();
        if (prefab && parent) {
            if (SceneObject* copy = Instantiate(prefab->Owner(), parent)) {
                copy->SetLocalPosition(Vec3(0));
                copy->SetLocalScale(Vec3(1));
                copy->SetActive(true);
                barImgs.emplace_back(copy->GetComponent<UiImage>());
            }
        }
        if (RecommonStoreItem* item = giftList[static_cast<size_t>(i)].TryGet()) item->Init();
    }
    DrawDots();
    if (SceneObject* dots = barimgsTran.TryGet()) dots->SetAsLastSibling();
    Refresh();
}

void RecommendGiftWindow::Refresh() {
    // With three cards this jumps to index 2 without a slide. An empty list leaves curindex at 0
    // and fails the check.
    if (curindex >= 0 && curindex < static_cast<int>(giftList.size()))
        SetIndexNow(static_cast<int>(giftList.size()) - 1);
}

void RecommendGiftWindow::DrawDots() {
    for (size_t i = 0; i < barImgs.size(); ++i) {
        const size_t look = static_cast<int>(i) == curindex ? 1 : 0;
        if (look < barSpr.size()) store_ui::SetSprite(barImgs[i], barSpr[look]);
    }
}

// The old card is put aside before the new one is placed. If both are the same card, the second
// placement wins and it ends in the middle; in the reverse order it would end on the left.
void RecommendGiftWindow::SetIndexNow(int _index) {
    if (SceneObject* current = Card(curindex)) current->SetLocalPosition(PlaceOf(leftTran));
    curindex = _index;
    if (SceneObject* card = Card(curindex)) card->SetLocalPosition(PlaceOf(middleTran));
    DrawDots();
}

int RecommendGiftWindow::ReturnIndex(const RecommonStoreItem* item) const {
    for (size_t i = 0; i < giftList.size(); ++i) {
        if (giftList[i].TryGet() == item) return static_cast<int>(i);
    }
    // An item that is not in the list gives 0, the same answer as the first card.
    return 0;
}

void RecommendGiftWindow::Move(int step, SceneObject* leaveTo, SceneObject* enterFrom) {
    const int count = static_cast<int>(giftList.size());
    if (count == 0) return;
    // Set before the tweens start and cleared when the entering card arrives. The early return for
    // a missing card must clear it too, or taps and drags would stay blocked.
    isMove = true;
    if (SceneObject* current = Card(curindex)) {
        Tween::LocalMove(Ref<SceneObject>(current), leaveTo ? leaveTo->LocalPosition() : Vec3(0), moveTime);
    }
    // Adding count keeps the left side from going negative, since % keeps the sign in C++. With
    // three cards, a step of -1 from 0 gives (0 - 1 + 3) % 3 = 2, and a step of 1 from 2 gives 6 %
    // 3 = 0.
    curindex = (curindex + step + count) % count;
    DrawDots();
    SceneObject* next = Card(curindex);
    if (!next) {
        isMove = false;
        return;
    }
    next->SetLocalPosition(enterFrom ? enterFrom->LocalPosition() : Vec3(0));
    Tween::LocalMove(Ref<SceneObject>(next), Vec3(0), moveTime).OnComplete({this, [this] { isMove = false; }});
}

// The cards follow the finger: on a drag to the right the current card leaves to the right and the
// previous one comes in from the left. LeftMove mirrors this with the next card.
void RecommendGiftWindow::RightMove() {
    Move(-1, rightTran.TryGet(), leftTran.TryGet());
}

void RecommendGiftWindow::LeftMove() {
    Move(1, leftTran.TryGet(), rightTran.TryGet());
}

void RecommendGiftWindow::GiftClick() {
    if (isMove) return;
    RecommonStoreItem* card = curindex >= 0 && curindex < static_cast<int>(giftList.size())
                                  ? giftList[static_cast<size_t>(curindex)].TryGet()
                                  : nullptr;
    StoreGiftPanel* panel = giftPanel.TryGet();
    if (!card || !panel) return;
    // The panel is given its row before it is shown. Its callback redraws the carousel only after
    // a purchase.
    panel->Init(StoreDataSystem::GetData(card->storeID), {this, [this](bool bought) {
                                                              if (bought) Refresh();
                                                          }});
    panel->Owner().SetActive(true);
}

void RecommendGiftWindow::BeginDrag(float x) {
    if (!isMove) touchX = x;
}

void RecommendGiftWindow::EndDrag(float x) {
    if (isMove || giftList.size() < 2) return;
    const float d = x - touchX;
    // A drag from 300 to 380 is exactly 80 and does nothing; one to 390 gives d = 90 and calls
    // RightMove.
    if (std::fabs(d) <= kSwipe) return;
    if (d > 0)
        RightMove();
    else
        LeftMove();
}

unsigned RecommendGiftWindow::Wants() const {
    return pointer::kBeginDrag | pointer::kDrag | pointer::kEndDrag | pointer::kClick;
}

namespace {

/// A pointer's x in the units of the window's page, so that a swipe is measured as the layout is.
float CanvasX(const SceneObject& object, Vec2 pixels) {
    // Without a canvas above the object the raw pixels are used.
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    return canvas ? canvas->ScreenToCanvas(pixels).x : pixels.x;
}

}  // namespace

// Both ends of a drag go through the same conversion, so their difference can be compared with
// kSwipe.
void RecommendGiftWindow::OnBeginDrag(const PointerEvent& event) {
    BeginDrag(CanvasX(Owner(), event.position));
}

void RecommendGiftWindow::OnEndDrag(const PointerEvent& event) {
    EndDrag(CanvasX(Owner(), event.position));
}

void RecommendGiftWindow::OnPointerClick(const PointerEvent&) {
    GiftClick();
}

}  // namespace mortwake
