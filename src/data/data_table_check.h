#pragma once

#include <string>
#include <vector>

namespace mortwake {

/// Checks what the forgiving loaders pass over silently: ids one table names that the table they point into lacks,
/// and keys that a table repeats (only the first such row is ever read).
class DataTableCheck {
public:
    /// One line per fault, naming the table, the row and the missing id; empty when the tables agree. Item ids are
    /// checked for every kind whose table can be asked (ItemBaseDataManage::HasTable); battle props are not.
    static std::vector<std::string> Run();
};

}  // namespace mortwake
