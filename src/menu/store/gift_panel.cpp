/*
 * Copies one prefab item per store row into the list's parent and keeps the copies in storeItems,
 * which Refresh later walks to redraw them. Init only appends, so it must run once, before the
 * first Refresh that is to show anything.
 */
#include "menu/store/gift_panel.h"

#include "data/store/store_data.h"
#include "data/store/store_data_system.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "menu/store/gift_store_item.h"

namespace mortwake {

DESCRIBE(GiftPanel, Component, FIELDS(storeItems, itemPre, storeListTran, spItemID), METHODS(Refresh));

void GiftPanel::Init() {
    std::vector<StoreData*> rows;
    StoreData* daily = StoreDataSystem::GetDailyGift();
    if (!daily) log::Error("StoreDataSystem.GetDailyGift() has null");
    rows.push_back(daily);
    for (StoreData* row : StoreDataSystem::GetData(StoreDataType::Gift)) rows.push_back(row);
    for (StoreData* row : rows) {
        if (!row) log::Error("StoreDataSystem.GetData(StoreDataType.Gift) has null");
    }
    GiftStoreItem* prefab = itemPre.TryGet();
    SceneObject* parent = storeListTran.TryGet();
    if (!prefab || !parent) return;
    for (StoreData* row : rows) {
        // A null row was already logged above; skipping it costs one entry and keeps the rest of
        // the list.
        if (!row) continue;
        SceneObject* copy = Instantiate(prefab->Owner(), parent);
        if (!copy) continue;
        copy->SetLocalPosition(Vec3(0));
        copy->SetLocalScale(Vec3(1));
        copy->SetActive(true);
        if (GiftStoreItem* item = copy->GetComponent<GiftStoreItem>()) {
            item->Init(row);
            storeItems.emplace_back(item);
        }
    }
}

void GiftPanel::Refresh() {
    for (const Ref<GiftStoreItem>& ref : storeItems) {
        if (GiftStoreItem* item = ref.TryGet()) {
            // Switched on first, because the item's own Refresh may hide it again when its
            // weapon's chapter is not reached yet.
            item->Owner().SetActive(true);
            item->Refresh();
        }
    }
}

}  // namespace mortwake
