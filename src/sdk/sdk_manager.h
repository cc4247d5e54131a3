#pragma once

#include <string>
#include <string_view>

#include "app/singleton.h"
#include "engine/core/action.h"

namespace mortwake {

/// The game's one door to the publisher's services and adverts.
/// TODO: the publisher bridge and the advert module; until they exist every advert succeeds at once, as in a test
/// build, logs go to the log, and remote parameters give their defaults.
class SDKManager : public Singleton<SDKManager> {
public:
    static constexpr int kDailyAdverts = 5;  ///< Plays a rewarded position has each day in a test build.

    bool isTest = true;

    void InitSDK();
    /// Plays the advert of position `pos` (negative: rewarded video) and reports the result on the main thread.
    void ShowADS(int pos, Action<bool> callback);
    /// Plays left today at a rewarded position, under "ADSNUM" + position.
    int GetADSNum(int pos) const;
    /// Sets every rewarded position's plays back to the daily number.
    void DailyRefresh();
    void ConsumLog(int isBuy, int num, int type, int itemFor, int path);
    std::string GetSeverString(std::string_view key, std::string_view def) const;

private:
    static std::string AdvertKey(int pos);
    bool inited_ = false;
};

}  // namespace mortwake
