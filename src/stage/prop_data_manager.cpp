/*
 * Keeps the battle-prop rows in memory and their changeable part in a saved list. Access goes
 * through Props or Archive, which load on first use: init parses the table, then either makes the
 * first grant or lays the saved values over the rows. Setters change a row and call save, which
 * rebuilds the whole archive from the rows. The rows are therefore the authority, and archive_
 * mirrors them as of the last save or read.
 */
#include "stage/prop_data_manager.h"

#include "battle/player.h"
#include "data/data_change.h"
#include "data/items/item_base_data_manage.h"
#include "engine/core/describe.h"
#include "engine/platform/preferences.h"

namespace mortwake {

DESCRIBE_ENUM(GamePropType, ANTITANK_GRENADE, SHOCK_BUMB, INCENDIARY_BOMB, VACCINES, BANDAGE, ADRENALINE, MINE,
              ANIMAL_TRAP, UVA, SNEER_BOMB);
DESCRIBE_ENUM(PropState, 未解锁, 待制作, 制作中, 待领取);
DESCRIBE(PropSaveData, void, FIELDS(ID, isNew, State, Count));
DESCRIBE(PropData, ItemBaseData,
         FIELDS(Type, Prefab, IconInGame, Count, Value, Range, Delay, Duration, Rate, isNew, State, changeCoin));

namespace {
/// The props a first run hands out: the anti-tank grenade and the fire bomb.
constexpr int kFirstGrant[] = {28001, 28003};
}  // namespace

void PropDataManager::init() {
    // Marked first, so the item table's lookups made while loading see the rows read so far.
    loaded_ = true;
    props_.clear();
    archive_.clear();
    props_ = DataChange::ParseXmlData<PropData>("PropData", "PropDatas", "PropData");
    // Item lookups of this type go through GetPropData, so they too load the table when it is not
    // loaded yet.
    ItemBaseDataManage::SetTable(ItemBaseType::UseProp, [](int id) -> ItemBaseData* { return GetPropData(id); });
    Preferences* store = Preferences::Current();
    // A missing store or a missing key both count as a first run.
    const std::string firstRun = store ? store->GetText(kFirstRunKey, "true") : std::string("true");
    if (firstRun == "true") {
        if (store) store->SetText(kFirstRunKey, "false");
        for (int id : kFirstGrant) Unlock(id);
        // Unlock saves only when it finds the row; this call writes the list even if neither
        // granted id is in the table.
        save();
        return;
    }
    read();
}

void PropDataManager::Reset() {
    loaded_ = false;
    props_.clear();
    archive_.clear();
}

const std::vector<std::shared_ptr<PropData>>& PropDataManager::Props() {
    if (!loaded_) init();
    return props_;
}

const std::vector<PropSaveData>& PropDataManager::Archive() {
    if (!loaded_) init();
    return archive_;
}

PropData* PropDataManager::GetPropData(int id) {
    return DataChange::FindRow(Props(), id);
}

void PropDataManager::SetState(int id, PropState state) {
    // An unknown id changes nothing and writes nothing.
    if (PropData* prop = GetPropData(id)) {
        prop->State = state;
        save();
    }
}

void PropDataManager::Unlock(int id) {
    SetState(id, PropState::待制作);
}

void PropDataManager::Unlock(PropData& prop) {
    prop.State = PropState::待制作;
    save();
}

void PropDataManager::StartFabricate(int id) {
    SetState(id, PropState::制作中);
}

void PropDataManager::FinishFabricate(int id) {
    SetState(id, PropState::待领取);
}

void PropDataManager::RemoveNewTag(int id) {
    if (PropData* prop = GetPropData(id)) {
        prop->isNew = false;
        save();
    }
}

void PropDataManager::UseProp(int id) {
    PropData* prop = GetPropData(id);
    if (!prop || prop->Count <= 0) return;
    --prop->Count;
    save();
}

void PropDataManager::GetSameStateProp(std::vector<PropData*>& list, PropState state) {
    for (const auto& prop : Props()) {
        // The list is added to, not cleared, and its raw pointers point into rows that Reset and
        // init let go of.
        if (prop->State == state) list.push_back(prop.get());
    }
}

void PropDataManager::save() {
    // Rebuilding from the rows drops saved entries whose id is no longer in the table.
    archive_.clear();
    for (const auto& prop : Props())
        archive_.push_back({prop->itemID, prop->isNew, static_cast<int>(prop->State), prop->Count});
    DataChange::SaveToJson(kSaveName, archive_);
}

void PropDataManager::read() {
    archive_ = DataChange::ParseJsonList<PropSaveData>(kSaveName);
    for (const auto& prop : props_) {
        // The search does not stop at a match, so the last of several entries with one id wins. A
        // row without an entry keeps its table values.
        for (const PropSaveData& saved : archive_) {
            if (saved.ID != prop->itemID) continue;
            prop->isNew = saved.isNew;
            prop->State = static_cast<PropState>(saved.State);
            prop->Count = saved.Count;
        }
    }
}

}  // namespace mortwake
