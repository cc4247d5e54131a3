/*
 * Turns a tap into a card flip. Click moves the widget over its 3D card, starts the delayed
 * quality effect and asks the stage to flip; the stage's callback runs ShowFace, which fades the
 * face in and reports to the page. For each deal SetIndex must run before SetQuailty, which uses
 * the index and makes the card tappable again.
 */
#include "menu/store/card_reward_item.h"

#include "engine/core/describe.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/placement.h"
#include "menu/store/box_opening_page.h"
#include "menu/store/box_scene_base.h"

namespace mortwake {

DESCRIBE(CardRewardItem, CommonItem, FIELDS(canvas, index), METHODS(Click));

// Copies are appended in call order, and quality q later plays slot q - 1, so the calls must
// follow the qualities.
void CardRewardItem::SetColor(ParticleSystem& effect) {
    SceneObject* copy = Instantiate(effect.Owner(), &Owner());
    if (!copy) return;
    copy->SetLocalPosition(Vec3(0));
    copy->SetLocalScale(Vec3(1));
    copy->SetActive(true);
    colorEffects.emplace_back(copy->GetComponent<ParticleSystem>());
}

void CardRewardItem::SetIndex(int _index) {
    index = _index;
    // Hides the face left visible by the previous deal.
    if (FadeGroup* face = canvas.TryGet()) face->alpha = 0;
}

void CardRewardItem::SetQuailty(int quality) {
    isClick = false;
    curQualityType = quality;
    BoxOpeningPage* page = Page();
    if (BoxSceneBase* scene = page ? page->Scene() : nullptr) scene->SetColor(index, quality);
}

bool CardRewardItem::Accepts() {
    BoxOpeningPage* page = Page();
    BoxSceneBase* scene = page ? page->Scene() : nullptr;
    return !isClick && !(scene && scene->isAnim);
}

void CardRewardItem::Click() {
    if (!Accepts()) return;
    BoxOpeningPage* page = Page();
    BoxSceneBase* scene = page ? page->Scene() : nullptr;
    // Set before the flip starts, so a second tap during it is refused.
    isClick = true;
    MoveOverCard();
    StartRoutine(PlayEffectLater(curQualityType));
    if (scene) scene->ClickCard(index, {this, [this] { ShowFace(); }});
}

// Takes the 3D card's screen pixel through root canvas units and world space into the parent's
// space. If the stage, canvas or parent is missing, the widget stays where it is.
void CardRewardItem::MoveOverCard() {
    BoxOpeningPage* page = Page();
    BoxSceneBase* scene = page ? page->Scene() : nullptr;
    const Canvas* ui = Owner().GetComponentInParent<Canvas>();
    SceneObject* parent = Owner().Parent();
    if (!scene || !ui || !parent) return;
    // The interface is laid out in its root canvas's units, and layout places the widget by its offset.
    const Canvas& root = ui->RootCanvas();
    const Vec3 screen = scene->ReturnCardToUIPos(index);
    const Vec2 onCanvas = root.ScreenToCanvas(Vec2(screen.x, screen.y));
    const Vec3 world = root.Owner().TransformPoint(Vec3(onCanvas.x, onCanvas.y, 0));
    Vec3 local = parent->InverseTransformPoint(world);
    // A card is anchored at its parent's centre, so its offset is its place, also before the page is first laid
    // out (the gold cards are placed while their page is being dealt, still hidden).
    if (auto* placement = Owner().GetComponent<Placement>()) placement->offset = Vec2(local.x, local.y);
    // Only x and y follow the card; the widget keeps its own depth.
    local.z = Owner().LocalPosition().z;
    Owner().SetLocalPosition(local);
}

// The quality is passed by value, so a new deal during the wait does not change which effect
// plays. Quality 1 plays slot 0; one without a slot plays nothing.
Routine CardRewardItem::PlayEffectLater(int quality) {
    co_await Seconds(kEffectDelay);
    const int slot = quality - 1;
    if (slot < 0 || slot >= static_cast<int>(colorEffects.size())) co_return;
    if (ParticleSystem* effect = colorEffects[static_cast<size_t>(slot)].TryGet()) effect->Play();
}

void CardRewardItem::ShowFace() {
    if (FadeGroup* face = canvas.TryGet()) Tween::Fade(Ref<IColorTarget>(face), 1, kFaceIn);
    // Reported as the fade begins; its 0.2 s fit into the page's 0.5 s pause before the buttons.
    if (BoxOpeningPage* page = Page()) page->SetCardClick();
}

}  // namespace mortwake
