/*
 * Draws one piece of equipment and keeps its upgrade running. Init binds the data and the press
 * callback, Refresh redraws what can change, and TimeRefresh, called by Refresh and by the clock
 * while the item is enabled, ends an upgrade whose wait is over. A press only reports through the
 * callback; isSelect changes when OnSelect is called.
 */
#include "armoury/equipment/equipment_item.h"

#include "app/game_audio_manager.h"
#include "app/image_manager.h"
#include "app/time_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/equipment/equipment_page.h"
#include "armoury/role/role_page_kit.h"
#include "data/gear/equipment_data.h"
#include "engine/core/describe.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(EquipmentItem, Component,
         FIELDS(itemImg, itemName, selectObj, lockObj, equipObj, isNew, starList, itemBtn, itemColorArr, effect),
         METHODS(SelectThis));

using role_page::SetShown;

void EquipmentItem::Init(EquipmentData* data, ChoiceBack callback) {
    // Only the pointer is kept, so the data must outlive its use here. Null is allowed, and the
    // other methods check for it.
    curData = data;
    choiceBack_ = std::move(callback);
    if (!curData) return;
    if (UIText* name = itemName.TryGet()) name->SetText(curData->name);
    // With 3 stars, the objects at 0, 1 and 2 are shown and the rest hidden.
    for (size_t i = 0; i < starList.size(); ++i) SetShown(starList[i], static_cast<int>(i) < curData->star);
    if (UiImage* image = itemImg.TryGet()) {
        if (ImageManager* images = ImageManager::Instance()) image->sprite = images->GetSprite(curData->img);
    }
    SetShown(isNew, curData->saveData.isNew);
    Refresh();
}

void EquipmentItem::Refresh() {
    if (!curData) return;
    const bool locked = curData->saveData.state == EquipmentDataState::Lock;
    SetShown(equipObj, curData->CheckIsEquip());
    if (UiImage* image = itemImg.TryGet(); image && itemColorArr.size() > 1)
        image->color = itemColorArr[locked ? 0 : 1];
    SetShown(lockObj, locked);
    TimeRefresh();
}

void EquipmentItem::Show(EquipmentType type) {
    Owner().SetActive(curData && curData->type == type);
}

void EquipmentItem::OnSelect(bool isThis) {
    isSelect = isThis;
    SetShown(selectObj, isThis);
    if (isThis && curData) {
        // Selecting a piece counts as having seen it, and saving makes the cleared mark last.
        curData->saveData.isNew = false;
        curData->Save();
        SetShown(isNew, false);
    }
    Refresh();
}

// Needs curData set, which both callers check first. The current level picks the wait from
// upgradeTime; a level past its end has a wait of 0.
int EquipmentItem::SecondsLeft() const {
    TimeManager* clock = TimeManager::Instance();
    const auto& times = curData->upgradeTime;
    const size_t level = static_cast<size_t>(curData->saveData.level);
    const int wait = level < times.size() ? static_cast<int>(times[level]) : 0;
    return clock ? clock->TimeCalculagraph(curData->saveData.produceTime, wait) : 0;
}

void EquipmentItem::TimeRefresh() {
    if (!curData || curData->saveData.state != EquipmentDataState::Upgrading) return;
    if (SecondsLeft() <= 0) UpgradeSuccess();
}

void EquipmentItem::UpgradeSuccess() {
    if (!curData || curData->saveData.state != EquipmentDataState::Upgrading) return;
    role_page::PlaySound(UIEffect::EquipUP);
    curData->UpgradeSuccess();
    // A finished upgrade redraws the page only for a selected or worn piece.
    if (!isSelect && !curData->CheckIsEquip()) return;
    UIManager* pages = UIManager::Instance();
    if (EquipmentPage* page = pages ? pages->GetPage<EquipmentPage>() : nullptr) page->Refresh();
}

std::string EquipmentItem::GetTime() const {
    if (!curData) return {};
    return TimeManager::SecondToTime(SecondsLeft(), false);
}

void EquipmentItem::SelectThis() {
    role_page::PlaySound(UIEffect::Click);
    if (ParticleSystem* burst = effect.TryGet()) {
        burst->Owner().SetActive(true);
        burst->Play();
    }
    // Pressing the selected piece again still gives the sound and effect, but no callback.
    if (isSelect) return;
    if (choiceBack_) choiceBack_(this);
}

void EquipmentItem::OnEnable() {
    // Must name the same object and method as the removal in OnDisable, so that the two pair up.
    if (TimeManager* clock = TimeManager::Instance()) clock->RegisterAction({this, &EquipmentItem::TimeRefresh});
}

void EquipmentItem::OnDisable() {
    // The clock may already be gone when the game ends.
    if (TimeManager* clock = TimeManager::Instance()) clock->RemoveAction({this, &EquipmentItem::TimeRefresh});
}

}  // namespace mortwake
