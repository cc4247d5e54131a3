#pragma once

namespace mortwake {

enum class RandomStoreState { LOCK = 0, UNLOCK = 1, BOUGHT = 2 };

/// The saved state of one exchange store row.
struct RandomStoreSaveData {
    int exchangeCount = 0;
    RandomStoreState randomStoreState = RandomStoreState::LOCK;
};

/// One row of the random exchange store: what it sells, for what, to which chapter, and how often it is drawn.
class RandomStoreData {
public:
    int sequenceID = 0;  ///< Its 0-based position in the table.
    int storeID = 0;     ///< Which exchange store.
    int limitedChapter = 0;
    int weight = 0;
    int exchangeCount = 0;  ///< Exchanges allowed while on sale.
    int itemID = 0;
    int itemCount = 0;
    int priceType = 0;  ///< A currency id.
    int priceNum = 0;
    RandomStoreSaveData saveData;

    void Save() const;
    void Load();
    /// Back to its full exchange count and LOCK, saved.
    void ResetRandomDatas();
};

}  // namespace mortwake
