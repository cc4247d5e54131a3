#pragma once

#include <string>
#include <vector>

namespace mortwake {

/// Checks the tables of guns, roles, gear, tasks, sign-in awards, the PVP store and the activity against each
/// other and against the item tables: every id they name exists, and every per-level array is long enough.
class ArmouryTableCheck {
public:
    /// One line per fault, naming the table, the row and what is wrong; empty when the tables agree.
    static std::vector<std::string> Run();
};

}  // namespace mortwake
