/*
 * Draws one talent node and reports taps on it through a callback. Init clears the selection mark
 * before filling the node, while Fill by itself leaves the mark alone. The look is worked out from
 * the talent on each Refresh, so a changed level or lock shows only after the next one.
 */
#include "armoury/role/develop_talent_child.h"

#include "app/game_audio_manager.h"
#include "app/image_manager.h"
#include "app/ui_text.h"
#include "armoury/role/role_page_kit.h"
#include "data/role/talent_data.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(DevelopTalentChild, Component,
         FIELDS(bg, talentImg, talentLevel, spcailImg, levelColorArr, clickBtn, choice, isAwake, isChoice),
         METHODS(Click));

namespace {

/// Every fourth column of the tree carries the special marker.
constexpr int kSpecialColumn = 4;
/// Entries of levelColorArr.
constexpr size_t kLockedColour = 0, kRisingColour = 1, kTopColour = 2;

}  // namespace

void DevelopTalentChild::Init(TalentData* data, CallBack callback) {
    SetChoice(false);
    Fill(data, std::move(callback));
}

void DevelopTalentChild::Fill(TalentData* data, CallBack callback) {
    // A null talent or an empty callback keeps the one set before.
    if (data) talentData = data;
    if (callback) callBack_ = std::move(callback);
    ImageManager* images = ImageManager::Instance();
    if (UiImage* icon = talentImg.TryGet(); icon && images && talentData)
        icon->sprite = images->GetSprite(talentData->icon);
    // Decided once, with the first talent the node gets: columns 4 and 8 show the marker, column 5
    // does not.
    if (!isAwake && talentData) {
        role_page::SetShown(spcailImg, talentData->list % kSpecialColumn == 0);
        isAwake = true;
    }
    Refresh();
}

void DevelopTalentChild::SetChoice(bool isthis) {
    isChoice = isthis;
    role_page::SetShown(choice, isthis);
}

void DevelopTalentChild::Refresh() {
    if (!talentData) return;
    UIText* label = talentLevel.TryGet();
    size_t look = kRisingColour;
    // The lock is tested before the top, so a talent that is both reads as locked.
    if (talentData->CheckLock()) {
        look = kLockedColour;
        if (label) label->SetText("LOCKED");
    } else if (talentData->CheckIsMax()) {
        look = kTopColour;
        if (label) label->SetText("LV", "MAX");
    } else if (label) {
        // Saved levels count from 0: a saved 0 is shown as 1, a saved 3 as 4.
        label->SetText("LV", std::to_string(talentData->saveData.level + 1));
    }
    if (look < levelColorArr.size()) {
        if (UiImage* icon = talentImg.TryGet()) icon->color = levelColorArr[look];
        if (label) label->SetColor(levelColorArr[look]);
    }
}

void DevelopTalentChild::Click() {
    role_page::PlaySound(UIEffect::Click);
    if (callBack_) callBack_(this);
}

}  // namespace mortwake
