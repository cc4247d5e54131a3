#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace mortwake {

/// What the tables of guns, roles, gear, tasks and activities read from the player's record, the stage table and
/// the currency tables, and the few outside services they call. The data hub sets these at start-up; until then
/// each answers as a new installation would (nothing passed, nothing owned, grants and logs go nowhere).
struct GameDataLinks {
    /// The id of the last passed story stage (0 before the first).
    static inline std::function<int()> passStageID = [] { return 0; };
    /// The chapter of a stage id; 1 when there is no such stage.
    static inline std::function<int(int stageID)> stageChapter = [](int) { return 1; };
    /// The chapter of the last passed stage.
    static inline std::function<int()> passChapter = [] { return 1; };
    /// Owned count of a debris item.
    static inline std::function<int(int debrisID)> debrisCount = [](int) { return 0; };
    /// Grants `count` of an item by id, through the item door.
    static inline std::function<void(int id, int count)> collect = [](int, int) {};
    /// The guns in the player's three slots: first, second, sniper.
    static inline std::function<std::array<int, 3>()> equippedGuns = [] { return std::array<int, 3>{}; };
    /// The worn equipment id per slot, indexed by slot number, 0 = empty.
    static inline std::function<std::vector<int>()> equipmentArr = [] { return std::vector<int>(5, 0); };
    /// The pet the player leads.
    static inline std::function<int()> petID = [] { return 0; };
    /// Sets the daily advert plays of a debris item.
    static inline std::function<void(int debrisID, int count)> setDebrisDailyVideoCount = [](int, int) {};
    /// One page log to the publisher's services.
    static inline std::function<void(const std::string& from, const std::string& next)> sendGamePageLog =
        [](const std::string&, const std::string&) {};
    /// Pays `amount` of a currency item (spending tag `itemFor`) and tells `done` whether it was paid. Until the
    /// currency table is linked nothing can be paid.
    static inline std::function<void(int currency, int amount, int itemFor, std::function<void(bool)> done)>
        reduceData = [](int, int, int, std::function<void(bool)> done) {
            if (done) done(false);
        };
    /// The text of a language key in the player's language.
    static inline std::function<std::string(const std::string& key)> translate = [](const std::string& key) {
        return key;
    };
    /// Shows the award pop-up for items already granted.
    static inline std::function<void(const std::vector<int>& ids, const std::vector<int>& counts)> showAward =
        [](const std::vector<int>&, const std::vector<int>&) {};
};

}  // namespace mortwake
