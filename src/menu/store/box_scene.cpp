/*
 * Stage for boxes whose cards leave one by one. SetBox picks the model and its animator, which the
 * base then flies in and opens; DoCardAnim follows from the base's callback and builds one
 * sequence of box shrink and card flights. The sequence ends in EndCards, and only then can cards
 * be flipped.
 */
#include "menu/store/box_scene.h"

#include "armoury/ui_scenes_control.h"
#include "data/items/consume_data.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/sequence.h"
#include "engine/scene/tween.h"

namespace mortwake {

DESCRIBE(BoxScene, BoxSceneBase, FIELDS(boxs));

namespace {

constexpr size_t kSilver = 1;
constexpr size_t kWooden = 2;

}  // namespace

UIScenesType BoxScene::OwnType() const {
    return UIScenesType::Box;
}

void BoxScene::Reset() {
    BoxSceneBase::Reset();
    for (size_t i = 0; i < cards.size() && i < boxs.size(); ++i) {
        if (SceneObject* box = boxs[i].TryGet()) box->SetActive(false);
    }
}

// Reset comes first, so the model of the previous opening is hidden before another is chosen. If
// boxs has no entry for the chosen model, curBox is left empty and neither the box nor the cards
// move.
void BoxScene::SetBox(ConsumeType boxType) {
    Reset();
    const size_t model = boxType == ConsumeType::WoodenBox ? kWooden : boxType == ConsumeType::SliverBox ? kSilver : 0;
    curBox = model < boxs.size() ? boxs[model] : Ref<SceneObject>();
    SceneObject* box = curBox.TryGet();
    curBoxAnim = box ? Ref<Animator>(box->GetComponentInChildren<Animator>(true)) : Ref<Animator>();
}

void BoxScene::DoCardAnim() {
    SceneObject* box = curBox.TryGet();
    if (!box) return;
    const Vec3 from = endPos.TryGet() ? endPos.TryGet()->LocalPosition() : Vec3(0);
    // Puts the card at the box's landing place while the sequence is being built. It is activated
    // only when its own flight starts, so it does not show while it waits its turn.
    auto flight = [this, from](int i) -> Tween& {
        SceneObject* card = Card(i);
        if (card) card->SetLocalPosition(from);
        const Vec3 home = static_cast<size_t>(i) < initposs.size() ? initposs[static_cast<size_t>(i)] : Vec3(0);
        return Tween::LocalMove(cards.at(static_cast<size_t>(i)), home, kFlightSeconds).OnStart({this, [this, i] {
                                                                                                     CardFlies(i);
                                                                                                 }});
    };
    // Each card joins at the place of the first card's flight while the gaps put in front push the earlier ones
    // on: card k flies from 0.3 + 0.2 (n - k), the box shrinks from 0.2 n and card 0 flies last.
    Sequence& deal = Tween::MakeSequence();
    // With three cards the box shrinks from 0.6 to 0.9 s, and cards 2, 1 and 0 start at 0.5, 0.7
    // and 0.9 s.
    deal.Append(Tween::Scale(curBox, 0.0f, kShrinkSeconds).OnComplete({this, [this] { BoxShrunk(); }}));
    if (!cards.empty()) deal.Append(flight(0));
    deal.PrependInterval(kCardGap);
    for (int i = 1; i < static_cast<int>(cards.size()); ++i) {
        deal.Join(flight(i));
        deal.PrependInterval(kCardGap);
    }
    // Runs after the longest flight, at 1.3 s for three cards.
    deal.AppendCallback({this, [this] { EndCards(); }});
}

std::vector<Vec3> BoxScene::ReturnCardToUIPos() const {
    std::vector<Vec3> places;
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) places.push_back(ReturnCardToUIPos(i));
    return places;
}

}  // namespace mortwake
