/*
 * Loads the preview rows on first use and returns the same list afterwards; an empty result is not
 * parsed again.
 */
#include "data/store/open_box_system.h"

#include "data/data_change.h"

namespace mortwake {

DESCRIBE(BoxAward, void, FIELDS(id, rewardID, rewardCount, quality, width));

const std::vector<std::shared_ptr<BoxAward>>& OpenBoxSystem::bosAwardList() {
    if (!loaded_) {
        loaded_ = true;
        bosAwardList_ = DataChange::ParseXmlData<BoxAward>("BoxAward", "BoxAwards", "BoxAward");
    }
    return bosAwardList_;
}

}  // namespace mortwake
