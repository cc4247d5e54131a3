/*
 * Carries the steps of buying a role, plus small display helpers. ShowUnlockOffer decides whether
 * the buy button appears, BuyRole asks for the price, and SettleRoleBuy acts on the answer. The
 * other functions place pop-ups, format values, look up prices and store the player's role; no
 * state is kept here between calls.
 */
#include "armoury/role/role_page_kit.h"

#include <algorithm>

#include "app/game_audio_manager.h"
#include "app/image_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/player/player_data_system.h"
#include "data/recorder_keys.h"
#include "data/role/role_data.h"
#include "data/role/talent_data.h"
#include "data/role/talent_system.h"
#include "data/stages/stage_data_system.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_image.h"

namespace mortwake::role_page {

void PlaySound(UIEffect effect) {
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(effect);
}

void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

int UnlockChapter(int roleID) {
    if (roleID == ConstData::SMAN_ROLE_ID) return ConstData::UNLOCK_SMAN_CHAPTERID;
    if (roleID == ConstData::WOMAN_ROLE_ID) return ConstData::UNLOCK_WOMAN_CHAPTERID;
    return 0;
}

void ShowUnlockOffer(const RoleData& role, UIText* lockTxt, SceneObject* buyBtn, UiImage* priceImg, Label* priceTxt) {
    SceneObject* lockHolder = lockTxt ? lockTxt->Owner().Parent() : nullptr;
    // Both parts are hidden before anything is decided, so a widget reused for another role can't
    // keep showing the previous offer.
    SetShown(lockHolder, false);
    SetShown(buyBtn, false);
    if (role.saveData.isUnlock) return;
    // For a role that needs chapter 3, a passed chapter of 2 shows the key "Unlock_Chapter_3",
    // while 3 or more shows the buy button. A role with chapter 0 gets neither.
    if (const int chapter = UnlockChapter(role.itemID); chapter > 0) {
        if (StageDataSystem::GetPassChapter() < chapter) {
            SetShown(lockHolder, true);
            lockTxt->SetText("Unlock_Chapter_" + std::to_string(chapter));
        } else {
            SetShown(buyBtn, true);
        }
    }
    // The price is written for every locked role, including one still waiting for its chapter.
    ImageManager* images = ImageManager::Instance();
    if (priceImg && images) priceImg->sprite = images->GetSprite(static_cast<ConsumeType>(role.unlockPriceType));
    if (priceTxt) priceTxt->text = std::to_string(role.priceNum);
}

void PlaceAtAnchorHeight(SceneObject& pop, const SceneObject& anchor) {
    // The pop-up and its anchor share the page's canvas, so the way through the interface camera's screen and back
    // leaves the anchor's world point where it is: only its height is taken.
    const SceneObject* parent = pop.Parent();
    const Vec3 world = pop.Position();
    const Vec3 target(world.x, anchor.Position().y, world.z);
    float y = parent ? parent->InverseTransformPoint(target).y : target.y;
    if (const auto* rect = anchor.GetComponent<Placement>()) y += rect->LocalRect().height / 2;
    // A widget of the top row would lift its pop-up against the top bar; it stops below the bar instead.
    auto* place = pop.GetComponent<Placement>();
    if (place) place->Refresh();  // a pop-up never shown yet has no rectangle of its own
    const auto* page = parent ? parent->GetComponent<Placement>() : nullptr;
    // Caps the pop-up's top edge, not its origin: with a page top of 400 and a pop-up reaching 100
    // above its origin, y is at most 400 - 96 - 100 = 204.
    if (place && page) y = std::min(y, page->LocalRect().YMax() - kTopBarClearance - place->LocalRect().YMax());
    if (place) {
        // The offset is shifted by the difference between the wanted and the current local height,
        // because the two values need not share an origin.
        place->offset.y += y - pop.LocalPosition().y;
        place->Refresh();
    } else {
        Vec3 local = pop.LocalPosition();
        local.y = y;
        pop.SetLocalPosition(local);
    }
}

std::string BonusText(float value, bool percent) {
    return percent ? "+" + text::FloatText(value * 100) + "%" : "+" + text::FloatText(value);
}

int NextLevelPrice(int roleID, const TalentData& talent) {
    constexpr int kCostGroupSize = 4;
    // Integer division forms the groups: ids 8 to 11 all give 2, and 12 starts group 3.
    return TalentSystem::GetDNACostNum(roleID, talent.itemID / kCostGroupSize);
}

void MakeFightingRole(int roleID) {
    PlayerData& player = PlayerDataSystem::Player();
    player.roleID = roleID;
    player.Save();
}

void BuyRole(const RoleData* role, Action<bool> paid) {
    PlaySound(UIEffect::Click);
    // Without a role nothing is charged and `paid` is not called.
    if (!role) return;
    ConsumeDataSystem::ReduceData(static_cast<ConsumeType>(role->unlockPriceType), role->priceNum, role->itemID,
                                  std::move(paid));
}

void SettleRoleBuy(RoleData* role, bool paid, const std::function<void()>& unlocked) {
    UIManager* pages = UIManager::Instance();
    if (!role) return;
    if (!paid) {
        if (pages) pages->ShowLackOfMoney(static_cast<ConsumeType>(role->unlockPriceType), role->priceNum);
        return;
    }
    // The unlock must come before the callback, because the pages reselect the role there and read
    // its lock state again. `unlocked` must hold a callable, since calling an empty std::function
    // throws.
    role->UnlockRole();
    unlocked();
    if (pages) pages->RefreshTopBar();
}

}  // namespace mortwake::role_page
