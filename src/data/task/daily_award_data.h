#pragma once

#include <string>

namespace mortwake {

/// Lock: not in the current week; Active: in it, not reached yet; CanGet: collectable now; Got: collected.
enum class DailyAwardState { Lock = 0, Active = 1, CanGet = 2, Got = 3 };

/// The saved state of a sign-in award, under "DAILY_REWARD_DATA" + its id.
struct DailyAwardSaveData {
    DailyAwardState state = DailyAwardState::Lock;
};

/// One day's sign-in award of one week.
class DailyAwardData {
public:
    void Load();
    void Save() const;

    int id = 0;
    std::string icon;
    std::string awardImg;
    std::string describe;
    int awardID = 0;
    int awardCount = 0;
    int week = 0;
    /// Its place within the week, ascending.
    int day = 0;
    DailyAwardSaveData saveData;
};

}  // namespace mortwake
