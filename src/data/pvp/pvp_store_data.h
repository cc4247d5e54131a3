#pragma once

#include <functional>

namespace mortwake {

/// Lock: not offered today; Active: offered; Bought: bought today.
enum class PVPStoreState { Lock = 0, Active = 1, Bought = 2 };

/// The saved state of a PVP store row, under "PVPSTORE_DATA_KEY" + its id.
struct PVPStoreSaveData {
    PVPStoreState state = PVPStoreState::Lock;
};

/// One offer of the PVP store, sold once a draw for PVP coins.
class PVPStoreData {
public:
    /// Pays priceNum PVP coins; on success the row is marked Bought and saved before `callback` hears the
    /// result, so the cell that redraws in the callback shows it bought and cannot sell it twice.
    void Buy(std::function<void(bool)> callback);
    void Load();
    void Save() const;

    int id = 0;
    int itemID = 0;
    int itemCount = 0;
    /// In PVP coins (11013).
    int priceNum = 0;
    PVPStoreSaveData saveData;
};

}  // namespace mortwake
