#pragma once

#include <vector>

namespace mortwake {

/// One drop a group may give.
struct DropGroupData {
    int id = 0;  ///< Item id.
    int minNum = 0;
    int maxNum = 0;  ///< Inclusive.
    int weight = 0;
};

/// A group of drops of which one is drawn, if the group drops at all.
struct DropGroups {
    int id = 0;
    int probability = 0;  ///< Percent.
    std::vector<DropGroupData> items;
};

/// One drop table, named by the stages' drop lists.
struct StagePropData {
    int id = 0;
    std::vector<DropGroups> groups;
};

/// The nested stage drop table and its draws.
class StagePropGroupSystem {
public:
    /// Reads the table; before that the system holds no tables.
    static void Init();
    static const std::vector<StagePropData>& StagePropDatas() { return stagePropDatas_; }
    static const StagePropData* GetData(int id);
    /// One draw of every group of table `groupId`, into two new parallel lists.
    static void GetDropRandomID(int groupId, std::vector<int>& ids, std::vector<int>& counts);
    /// One weighted draw inside one group; 0 and 0 when its weights sum to 0.
    static void GetRandomDrop(const DropGroups& group, int& id, int& count);

private:
    static inline std::vector<StagePropData> stagePropDatas_;
};

}  // namespace mortwake
