#pragma once

#include "data/items/consume_data.h"
#include "engine/core/action.h"

namespace mortwake {

enum class RandomStoreState { LOCK = 0, UNLOCK = 1, BOUGHT = 2 };

/// The saved state of one exchange store row.
struct RandomStoreSaveData {
    int exchanCount = 1;  ///< Payments or videos still needed.
    RandomStoreState randomStoreState = RandomStoreState::LOCK;
};

/// One row of the random exchange store: what it sells, for what, to which chapter, and how often it is drawn.
class RandomStoreData {
public:
    static constexpr int kSpendBase = 7000;  ///< The spending log names a row as this plus its number.

    int sequenceID = 0;  ///< Its 0-based position in the table.
    int itemID = 0;
    int storeID = 0;  ///< Which exchange store: 1 or 2.
    int itemNum = 0;
    int quality = 0;
    ConsumeType consumeType = ConsumeType::Coin;
    int consumeNum = 0;  ///< The price; for a video row, the advert position.
    int weight = 0;
    int exchangeCount = 1;  ///< Payments or videos one good takes.
    int limitedChapter = 0;
    RandomStoreSaveData saveData;

    void Save() const;
    void Load();
    /// Back to its full exchange count and LOCK, saved.
    void ResetRandomDatas();
    /// One payment or video fewer to go; not saved.
    void ReduceExCount() { saveData.exchanCount -= 1; }
    /// Pays the price once, or plays the video.
    void BUY(Action<bool> cb) const;
};

}  // namespace mortwake
