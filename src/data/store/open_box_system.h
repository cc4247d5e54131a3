#pragma once

#include <memory>
#include <vector>

#include "data/items/item_base_data.h"

namespace mortwake {

/// One reward shown by the box pages' preview.
class BoxAward {
public:
    int id = 0;
    int rewardID = 0;
    int rewardCount = 0;
    QualityType quality = QualityType::None;
    int width = 0;
};

/// Holds the box preview table.
class OpenBoxSystem {
public:
    /// The rows, loaded on first use.
    static const std::vector<std::shared_ptr<BoxAward>>& bosAwardList();

private:
    static inline std::vector<std::shared_ptr<BoxAward>> bosAwardList_;
    static inline bool loaded_ = false;
};

}  // namespace mortwake
