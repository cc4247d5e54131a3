/*
 * Moves the box and the cards of an opening. Reset sets isAnim, DoBoxAnim flies the box in and
 * plays its opening, and the listener on the box's animator calls the derived DoCardAnim. That
 * deal is expected to use CardFlies and BoxShrunk on its way and to finish with EndCards, which
 * clears isAnim. Until then ClickCard refuses every flip.
 */
#include "menu/store/box_scene_base.h"

#include "armoury/ui_scenes_control.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tween.h"
#include "menu/store/box_card_listenter.h"

namespace mortwake {

DESCRIBE(BoxSceneBase, Component,
         FIELDS(boxCamera, cards, cardAnims, curBoxAnim, curBox, endPos, startPos, cardBackImgs, boxEffect));

namespace {

// An unset place counts as the local origin.
Vec3 LocalOf(const Ref<SceneObject>& place) {
    SceneObject* o = place.TryGet();
    return o ? o->LocalPosition() : Vec3(0);
}

}  // namespace

SceneObject* BoxSceneBase::Card(int index) const {
    if (index < 0 || index >= static_cast<int>(cards.size())) return nullptr;
    return cards[static_cast<size_t>(index)].TryGet();
}

Animator* BoxSceneBase::CardAnim(int index) const {
    if (index < 0 || index >= static_cast<int>(cardAnims.size())) return nullptr;
    return cardAnims[static_cast<size_t>(index)].TryGet();
}

// Records where the cards rest, before any flight moves them; flights and flips bring them back
// there. A missing card still gets an entry, so initposs keeps the same indices as cards.
void BoxSceneBase::OnWake() {
    initposs.clear();
    for (const Ref<SceneObject>& card : cards) {
        SceneObject* c = card.TryGet();
        initposs.push_back(c ? c->LocalPosition() : Vec3(0));
    }
    for (const Ref<SceneObject>& box : BoxModels()) {
        if (SceneObject* b = box.TryGet()) b->SetLocalScale(Vec3(BOX_SIZE));
    }
}

void BoxSceneBase::Show(UIScenesType type) {
    if (type == OwnType())
        Owner().SetActive(true);
    else
        Colse();
}

// Card rotations are zeroed before the stage goes dark, so that no turn from a flip is left for
// the next showing.
void BoxSceneBase::Colse() {
    for (const Ref<SceneObject>& card : cards) {
        if (SceneObject* c = card.TryGet()) c->SetLocalEulerAngles(Vec3(0));
    }
    Owner().SetActive(false);
}

void BoxSceneBase::Reset() {
    // Set here rather than in DoBoxAnim, so taps are refused from the reset until EndCards.
    isAnim = true;
    for (const Ref<SceneObject>& card : cards) {
        if (SceneObject* c = card.TryGet()) {
            c->SetActive(false);
            c->SetLocalEulerAngles(Vec3(0));
        }
    }
}

// Qualities count from 1 and the textures from 0, so quality 3 takes cardBackImgs[2]. A quality
// without a texture leaves the card's back as it was.
void BoxSceneBase::SetColor(int index, int quality) {
    SceneObject* card = Card(index);
    const int back = quality - 1;
    if (!card || back < 0 || back >= static_cast<int>(cardBackImgs.size())) return;
    // The card's own material instance, so that each card keeps its back.
    if (Renderer* renderer = card->GetComponentInChildren<Renderer>(true))
        renderer->GetMaterial().SetTexture("_MainTex", cardBackImgs[static_cast<size_t>(back)]);
}

void BoxSceneBase::DoBoxAnim() {
    SceneObject* box = curBox.TryGet();
    if (!box) return;
    // A flight still running from an earlier opening would pull the box away from the start place
    // set next.
    Tween::KillTweensOf(*box);
    box->SetLocalPosition(LocalOf(startPos));
    // Activated only after it was moved, so it does not appear at its old place.
    box->SetActive(true);
    if (Animator* animator = curBoxAnim.TryGet()) animator->Play(kIdle);
    Tween::LocalMove(curBox, LocalOf(endPos), kFlightSeconds)
        .OnComplete({this, [this] {
                         Animator* animator = curBoxAnim.TryGet();
                         if (animator) animator->Play(kOpen);
                         if (ParticleSystem* burst = boxEffect.TryGet()) {
                             burst->Owner().SetActive(true);
                             burst->Play();
                         }
                         // The cards wait for the opening animation's listener; the end of the
                         // flight alone does not deal them.
                         if (BoxCardListenter* listener =
                                 animator ? animator->GetBehaviour<BoxCardListenter>() : nullptr)
                             listener->SetAnimCB({this, [this] { DoCardAnim(); }});
                     }});
}

// Restoring the scale matters because DoBoxAnim sets only the position: without it the next box
// would fly in at scale 0. The box is hidden first, so its return to full size is not seen.
void BoxSceneBase::BoxShrunk() {
    if (Animator* animator = curBoxAnim.TryGet()) animator->Play(kIdle);
    if (SceneObject* box = curBox.TryGet()) {
        box->SetActive(false);
        box->SetLocalScale(Vec3(BOX_SIZE));
        box->SetLocalPosition(LocalOf(endPos));
    }
    if (ParticleSystem* burst = boxEffect.TryGet()) burst->Owner().SetActive(false);
}

void BoxSceneBase::CardFlies(int index) {
    if (SceneObject* card = Card(index)) card->SetActive(true);
    if (Animator* animator = CardAnim(index)) animator->Play(kFlyOut);
}

void BoxSceneBase::EndCards() {
    isAnim = false;
    if (Animator* animator = curBoxAnim.TryGet()) animator->Play(kIdle);
}

// True means the flip was started, not that it is over; showCard is handed to the card's listener
// and comes later.
bool BoxSceneBase::ClickCard(int index, Action<> showCard) {
    if (isAnim) return false;
    SceneObject* card = Card(index);
    if (!card) return false;
    Animator* animator = CardAnim(index);
    if (animator) animator->Play(kFlip);
    // Stops any tween left on the card, which would fight the short move home.
    Tween::KillTweensOf(*card);
    const Vec3 home = static_cast<size_t>(index) < initposs.size() ? initposs[static_cast<size_t>(index)] : Vec3(0);
    Tween::LocalMove(cards[static_cast<size_t>(index)], home, kCardBackSeconds);
    if (BoxCardListenter* listener = animator ? animator->GetBehaviour<BoxCardListenter>() : nullptr)
        listener->SetAnimCB(std::move(showCard));
    return true;
}

// A missing card or camera gives (0, 0, 0), which callers cannot tell from a real pixel.
Vec3 BoxSceneBase::ReturnCardToUIPos(int index) const {
    SceneObject* card = Card(index);
    Camera* camera = boxCamera.TryGet();
    if (!card || !camera) return Vec3(0);
    return camera->WorldToScreenPoint(card->Position());
}

}  // namespace mortwake
