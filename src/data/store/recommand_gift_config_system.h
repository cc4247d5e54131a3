#pragma once

#include <memory>
#include <string>
#include <vector>

namespace mortwake {

/// A gift row the main page recommends between two points of the story.
class RecommendGiftConfig {
public:
    int id = 0;
    int storeID = 0;
    std::string img;
    int passIDMin = 0;
    int passIDMax = -1;  ///< -1 = no upper bound.

    /// Offered now: the furthest story stage lies in the range and the row is not bought out.
    bool CheckIsActive() const;
};

/// The recommended gifts table.
class RecommandGiftConfigSystem {
public:
    static const std::vector<std::shared_ptr<RecommendGiftConfig>>& RecommendGiftConfigs();
    static RecommendGiftConfig* GetData(int id);

private:
    static inline std::vector<std::shared_ptr<RecommendGiftConfig>> configs_;
    static inline bool loaded_ = false;
};

}  // namespace mortwake
