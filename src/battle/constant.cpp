/*
 * Builds the table of hurt action ids once, on the first call.
 */
#include "battle/constant.h"

namespace mortwake {

const std::vector<std::vector<int>>& Constant::ENEMY_HURT_ID() {
    static const std::vector<std::vector<int>> ids = {{0, 9}, {1, 2, 10}, {6, 7, 8}, {5, 11}, {3}, {4}};
    return ids;
}

}  // namespace mortwake
