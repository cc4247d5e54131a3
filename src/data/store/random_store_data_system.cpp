/*
 * Loads the exchange store rows with their saved states and puts a weighted random choice of them
 * on sale. Init has to run first, since nothing here loads the table on demand. siftlist holds raw
 * pointers into that table and serves as the shrinking pool of one draw.
 */
#include "data/store/random_store_data_system.h"

#include "data/data_change.h"
#include "data/stages/stage_data_system.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace mortwake {

// Replaces the rows, so pointers taken from an earlier table must not be used afterwards.
void RandomStoreDataSystem::Init() {
    randomStoreDatas_ =
        DataChange::ParseXmlData<RandomStoreData>("RandomStoreData", "RandomStoreDatas", "RandomStoreData");
    for (auto& row : randomStoreDatas_) row->Load();
}

void RandomStoreDataSystem::ChooseItems(int storeId) {
    siftlist.clear();
    const int chapter = StageDataSystem::GetPassChapter();
    for (const auto& row : randomStoreDatas_) {
        if (row->storeID == storeId && row->limitedChapter == chapter) siftlist.push_back(row.get());
    }
}

int RandomStoreDataSystem::GetRandomId(const std::vector<RandomStoreData*>& candidates) {
    int sum = 0;
    for (RandomStoreData* row : candidates) sum += row->weight;
    if (sum <= 0) return -1;
    // With weights 10 and 30, r = 9 picks index 0 and r = 10 picks index 1.
    const int r = Random::Shared().Range(0, sum);
    int running = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        running += candidates[i]->weight;
        if (running > r) return static_cast<int>(i);
    }
    return -1;
}

void RandomStoreDataSystem::RandomGoodsItems(int count, int storeId) {
    ChooseItems(storeId);
    for (int drawn = 0; drawn < count; ++drawn) {
        siftlistNum = GetRandomId(siftlist);
        if (siftlistNum < 0) {
            log::Error("Random Error!!!");
            return;
        }
        // sequenceID doubles as the row's index in the table, so the two must stay in step.
        const int position = siftlist[siftlistNum]->sequenceID;
        if (position >= 0 && position < static_cast<int>(randomStoreDatas_.size())) {
            RandomStoreData& row = *randomStoreDatas_[position];
            row.saveData.randomStoreState = RandomStoreState::UNLOCK;
            row.Save();
        }
        // Without this removal the same row could be drawn twice in one call.
        siftlist.erase(siftlist.begin() + siftlistNum);
    }
}

}  // namespace mortwake
