/*
 * Runs the gold box's stage: SetBox resets it and looks up the box's animator, and DoCardAnim
 * plays the deal as one sequence that shrinks the box, sends the cards home from a shared starting
 * point and ends in EndCards.
 */
#include "menu/store/gold_box_scene.h"

#include "armoury/ui_scenes_control.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/sequence.h"
#include "engine/scene/tween.h"

namespace mortwake {

DESCRIBE(GoldBoxScene, BoxSceneBase);

UIScenesType GoldBoxScene::OwnType() const {
    return UIScenesType::GoldBox;
}

void GoldBoxScene::SetBox() {
    Reset();
    SceneObject* box = curBox.TryGet();
    curBoxAnim = box ? Ref<Animator>(box->GetComponentInChildren<Animator>(true)) : Ref<Animator>();
}

void GoldBoxScene::DoCardAnim() {
    if (!curBox.TryGet()) return;
    const Vec3 from = endPos.TryGet() ? endPos.TryGet()->LocalPosition() : Vec3(0);
    Sequence& deal = Tween::MakeSequence();
    deal.Append(Tween::Scale(curBox, 0.0f, kShrinkSeconds).OnComplete({this, [this] { BoxShrunk(); }}));
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        // Placed at once, before any delay, so that the cards wait together at the start point;
        // without endPos that is the local origin.
        if (SceneObject* card = Card(i)) card->SetLocalPosition(from);
        const Vec3 home = static_cast<size_t>(i) < initposs.size() ? initposs[static_cast<size_t>(i)] : Vec3(0);
        // Card i leaves at 0.1 (i + 1): a sequence of its own, waiting that long, joined at the start.
        Sequence& card = Tween::MakeSequence();
        card.AppendInterval(kCardStep * static_cast<float>(i + 1));
        card.Append(Tween::LocalMove(cards.at(static_cast<size_t>(i)), home, kCardSeconds).OnStart({this, [this, i] {
                                                                                                        CardFlies(i);
                                                                                                    }}));
        deal.Join(card);
    }
    // Appended behind the joined cards, so it waits for the slowest: of six cards the last leaves
    // at 0.6 and lands at 0.9 seconds, well after the box is gone at 0.4.
    deal.AppendCallback({this, [this] { EndCards(); }});
}

}  // namespace mortwake
