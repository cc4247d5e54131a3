#pragma once

#include <memory>
#include <vector>

#include "stage/prop_data.h"

namespace mortwake {

/// The battle-prop table with each prop's saved state. The first use of any member loads it; the very first run
/// unlocks two props, later runs read the saved list back. Every change writes the whole list at once.
class PropDataManager {
public:
    static constexpr const char* kSaveName = "GlobalData.PropSaveKey";
    static constexpr const char* kFirstRunKey = "InitPropData";

    /// The rows in file order.
    static const std::vector<std::shared_ptr<PropData>>& Props();
    /// The first row of that id, or nullptr.
    static PropData* GetPropData(int id);
    static void Unlock(int id);
    static void Unlock(PropData& prop);
    static void StartFabricate(int id);
    static void FinishFabricate(int id);
    static void RemoveNewTag(int id);
    /// One fewer carried; nothing at 0.
    static void UseProp(int id);
    /// Appends every row in `state`, in table order.
    static void GetSameStateProp(std::vector<PropData*>& list, PropState state);
    static const std::vector<PropSaveData>& Archive();

    static void save();
    static void read();
    static void init();
    /// Forgets the rows, so the next use loads again (a fresh save in tests).
    static void Reset();

private:
    static void SetState(int id, PropState state);

    static inline std::vector<std::shared_ptr<PropData>> props_;
    static inline std::vector<PropSaveData> archive_;
    static inline bool loaded_ = false;
};

}  // namespace mortwake
