/*
 * Shows two kinds of pick-up notice, each started by Init and run to its end by OnUpdate.
 * UIDropItem first plays a scale pop, whose completion sets isMove_, and only then rises and
 * fades. UISpDropItem stays in place and fades by its curve. Both end in Finish, which hides the
 * object and calls back once.
 */
#include "battle_ui/ui_drop_item.h"

#include <string>

#include "app/language_manager.h"
#include "app/ui_manager.h"
#include "app/ui_pool.h"
#include "data/items/item_base_data_manage.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/sequence.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(UIDropItem, UIUpdateBase, FIELDS(dropItemImg, dropNum, dropSprite, content, curve, moveDistance, moveTime));
DESCRIBE(UISpDropItem, UIUpdateBase, FIELDS(dropItemImg, dropNum, content, curve, stayTime));

namespace {

bool IsBag(DropType type) {
    return type == DropType::NORMAL_BAG || type == DropType::SPECIAL_BAG;
}

void SetAlpha(const Ref<FadeGroup>& group, float alpha) {
    if (FadeGroup* found = group.TryGet()) found->alpha = alpha;
}

/// Ends a notice: hidden first, so a callback that shows the next one finds this one free.
void Finish(Component& notice, Action<>& callback) {
    // Moved to a local and cleared before the call, because the callback may call Init on this
    // same notice and store a new callback there.
    Action<> done = std::move(callback);
    callback = {};
    notice.Owner().SetActive(false);
    if (done) done();
}

}  // namespace

void UIDropItem::OnStart() {
    // The pool put it at the drop anchor; it rises from there every time.
    if (Placement* placement = Owner().GetComponent<Placement>()) initPos_ = placement->offset;
    // Until this is set initPos_ is not known, and Init leaves the placement where it is.
    started_ = true;
}

void UIDropItem::Init(DropType type, int num, int itemID, Action<> showOut) {
    if (UiImage* icon = dropItemImg.TryGet()) {
        int index = static_cast<int>(type);
        std::shared_ptr<Sprite> sprite;
        // A bag takes the item's own icon. Other types take dropSprite by index, falling back to
        // the item's icon when the index is outside the list or the entry is empty; with no icon
        // at all the old sprite stays.
        if (IsBag(type))
            sprite = ItemBaseDataManage::GetIcon(itemID);
        else if (index >= 0 && index < static_cast<int>(dropSprite.size()))
            sprite = dropSprite.at(index);
        if (!sprite) sprite = ItemBaseDataManage::GetIcon(itemID);
        if (sprite) icon->sprite = sprite;
    }
    // Replaces a callback still waiting from an earlier Init, which is then not called.
    falseCallback_ = std::move(showOut);
    if (Label* label = dropNum.TryGet()) label->text = "+" + std::to_string(num);
    time_ = 0;
    Owner().SetActive(true);
    if (started_) Place(0);
    // Holds OnUpdate back until the new pop completes, even if the notice was already rising.
    isMove_ = false;
    SetAlpha(content, 1);
    SceneObject& notice = Owner();
    Tween::KillTweensOf(notice);
    notice.SetLocalScale(Vec3(kStartScale));
    Sequence& pop = Tween::MakeSequence();
    pop.Append(Tween::Scale(&notice, 1, kSettleSeconds));
    // Scaling from 1 to 1 changes nothing to see; it serves as the 0.2 s hold after the 0.3 s
    // settle.
    pop.Append(Tween::Scale(&notice, 1, kHoldSeconds));
    pop.SetTarget(notice);
    pop.OnComplete({this, [this] { isMove_ = true; }});
}

void UIDropItem::Place(float risen) {
    if (Placement* placement = Owner().GetComponent<Placement>()) placement->offset = initPos_ + Vec2(0, risen);
}

void UIDropItem::OnUpdate() {
    if (!isMove_) return;
    // Also guards the division: time_ starts at 0, so getting past this test means moveTime is
    // above 0. A moveTime of 0 finishes at once.
    if (time_ < moveTime) {
        time_ += Time::Delta();
        float along = curve.Evaluate(time_ / moveTime);
        // One curve value drives both: 0.5 with a moveDistance of 100 puts the notice 50 units up
        // at half opacity.
        Place(along * static_cast<float>(moveDistance));
        SetAlpha(content, 1 - along);
        return;
    }
    isMove_ = false;
    Finish(*this, falseCallback_);
}

void UISpDropItem::Init(DropType type, int num, int itemID, Action<> showOut) {
    (void)type;
    UIManager* pages = UIManager::Instance();
    UIPool* pool = pages ? pages->uiPool.TryGet() : nullptr;
    // Without a page manager, pool or anchor the notice stays under its present parent.
    if (SceneObject* anchor = pool ? pool->dropItemSpPos.TryGet() : nullptr) {
        Owner().SetParent(anchor, true);
        Owner().SetAsLastSibling();
    }
    if (UiImage* icon = dropItemImg.TryGet()) {
        if (auto sprite = ItemBaseDataManage::GetIcon(itemID)) icon->sprite = sprite;
    }
    SetAlpha(content, 1);
    falseCallback_ = std::move(showOut);
    if (Label* label = dropNum.TryGet()) {
        // The name is translated before the count is added, so three of an item read as its name
        // followed by "X3".
        label->text = LanguageManager::Translate(ItemBaseDataManage::GetName(itemID)) + "X" + std::to_string(num);
    }
    time_ = 0;
    Owner().SetActive(true);
}

void UISpDropItem::OnUpdate() {
    if (time_ < stayTime) {
        time_ += Time::Delta();
        // The default curve has keys of 0 at 0 and at 0.7, so with a stay of 2 s the fade is set
        // to begin at about 1.4 s.
        SetAlpha(content, 1 - curve.Evaluate(time_ / stayTime));
        return;
    }
    Finish(*this, falseCallback_);
}

}  // namespace mortwake
