/*
 * Slides a filter panel in and out by tweening `content` between the local positions of two marker
 * objects. Show activates the panel before the slide and raises the blocker once it ends; Close
 * slides back and only then deactivates the panel, which leads to OnDisable hiding the blocker.
 * Both share isChange, so a call made during a slide is dropped, not queued.
 */
#include "armoury/weapon/gun_sift_panel.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tween.h"
#include "engine/ui/placement.h"

namespace mortwake {

DESCRIBE(GunSiftPanel, Component, FIELDS(hideTran, showTran, content, block, isChange), METHODS(Show, Close));

void GunSiftPanel::Init() {
    Owner().SetActive(false);
    isChange = false;
}

void GunSiftPanel::Show() {
    if (isChange) return;
    isChange = true;
    Owner().SetActive(true);
    SceneObject* sliding = content.TryGet();
    SceneObject* place = showTran.TryGet();
    if (!sliding || !place) {
        isChange = false;
        return;
    }
    // A tween left on `content` would pull against the new one, so it is ended first.
    Tween::KillTweensOf(*sliding);
    Tween::LocalMove(Ref<SceneObject>(sliding), place->LocalPosition(), kSlideSeconds)
        .OnComplete({this, [this] {
                         SceneObject* parent = Owner().Parent();
                         if (SceneObject* cover = block.TryGet(); cover && parent) {
                             // The blocker covers the panel's parent, under the panel, so a tap beside the panel closes
                             // it.
                             cover->SetParent(parent, false);
                             cover->SetLocalPosition(Vec3(0));
                             if (Placement* rect = cover->GetComponent<Placement>()) {
                                 rect->anchorMin = Vec2(0);
                                 rect->anchorMax = Vec2(1);
                                 rect->offset = Vec2(0);
                                 rect->size = Vec2(0);
                             }
                             // The order matters: the blocker goes last, then the panel after it,
                             // which leaves the blocker directly beneath. Swapped, the blocker
                             // would lie over the panel and take its taps.
                             cover->SetAsLastSibling();
                             Owner().SetAsLastSibling();
                             cover->SetActive(true);
                         }
                         isChange = false;
                     }});
}

void GunSiftPanel::Close() {
    if (isChange) return;
    isChange = true;
    SceneObject* sliding = content.TryGet();
    SceneObject* place = hideTran.TryGet();
    // Without the content or its marker there is nothing to slide, so the panel is hidden at once.
    if (!sliding || !place) {
        Owner().SetActive(false);
        isChange = false;
        return;
    }
    Tween::KillTweensOf(*sliding);
    Tween::LocalMove(Ref<SceneObject>(sliding), place->LocalPosition(), kSlideSeconds)
        .OnComplete({this, [this] {
                         Owner().SetActive(false);
                         isChange = false;
                     }});
}

void GunSiftPanel::OnDisable() {
    if (SceneObject* cover = block.TryGet()) {
        cover->SetActive(false);
        if (Placement* rect = cover->GetComponent<Placement>()) {
            rect->anchorMin = Vec2(0);
            rect->anchorMax = Vec2(0);
        }
    }
}

}  // namespace mortwake
