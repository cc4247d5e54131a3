#pragma once

#include <string>
#include <vector>

namespace mortwake {

/// Checks that the ids one table names exist in the table they point into, as the loader forgives silently.
class DataTableCheck {
public:
    /// One line per fault, naming the table, the row and the missing id; empty when the tables agree. Item ids are
    /// checked for every kind whose table can be asked (ItemBaseDataManage::HasTable); battle props are not.
    static std::vector<std::string> Run();
};

}  // namespace mortwake
