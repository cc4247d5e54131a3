/*
 * Parses the table once, on first use, and finds rows by their level value rather than by
 * position, giving null for a level that has no row.
 */
#include "data/stages/npc_data_system.h"

#include "data/data_change.h"

namespace mortwake {

DESCRIBE(NPCData, void, FIELDS(level, hp, defense));

const std::vector<std::shared_ptr<NPCData>>& NPCDataSystem::NPCDatas() {
    if (!loaded_) {
        loaded_ = true;
        npcDatas_ = DataChange::ParseXmlData<NPCData>("NPCData", "NPCDatas", "NPCData");
    }
    return npcDatas_;
}

NPCData* NPCDataSystem::GetNPCData(int level) {
    for (const auto& row : NPCDatas()) {
        if (row->level == level) return row.get();
    }
    return nullptr;
}

}  // namespace mortwake
