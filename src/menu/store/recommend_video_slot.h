#pragma once

#include <string>

namespace mortwake {

class StoreData;

/// A recommended-video slot: the videos watched for a weapon offer today and in all, against the slot's target.
/// The offer is given each time a video brings the total to or past the target.
class RecommendVideoSlot {
public:
    static constexpr int kDailyVideos = 3;
    static constexpr int kAdvertPosition = -27;

    static int Today(int slot);
    static int Total(int slot);
    static int Target(int slot);
    /// "Videos left today: n".
    static std::string LeftText(int slot);
    /// "Watch to get (c/target)".
    static std::string ProgressText(int slot);
    static float Progress(int slot);
    /// Counts a watched video; gives the row's rewards with the award pop-up when the total reaches the target.
    static void Watched(int slot, const StoreData& row);
};

}  // namespace mortwake
