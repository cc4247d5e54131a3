#pragma once

#include <memory>
#include <vector>

#include "data/store/random_store_data.h"

namespace mortwake {

/// Draws the goods of the random exchange store.
class RandomStoreDataSystem {
public:
    /// Loads the table with the saved states.
    static void Init();
    static const std::vector<std::shared_ptr<RandomStoreData>>& RandomStoreDatas() { return randomStoreDatas_; }
    /// The rows of `storeId` for the player's chapter, in table order, as the candidates of a draw.
    static void ChooseItems(int storeId);
    /// The index in `candidates` of one drawn by weight, or -1 when their weights sum to 0 or none is left.
    static int GetRandomId(const std::vector<RandomStoreData*>& candidates);
    /// Puts up to `count` different rows on sale; logs "Random Error!!!" when the candidates run out.
    static void RandomGoodsItems(int count, int storeId);

    static inline std::vector<RandomStoreData*> siftlist;
    static inline int siftlistNum = -1;

private:
    static inline std::vector<std::shared_ptr<RandomStoreData>> randomStoreDatas_;
};

}  // namespace mortwake
