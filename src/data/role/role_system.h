#pragma once

#include <memory>
#include <vector>

#include "data/role/role_data.h"

namespace mortwake {

/// The role table "RoleData" with every role's saved part, loaded on first use; role 18001 is owned from the start.
class RoleSystem {
public:
    static constexpr int kFirstRoleID = 18001;

    static const std::vector<std::shared_ptr<RoleData>>& RoleDatas();
    static RoleData* GetData(int RoleID);
    static void Load();
    static void Save();
    static void Unload();

private:
    static void Ensure();
    static inline bool loaded_ = false;
    static inline std::vector<std::shared_ptr<RoleData>> roles_;
};

}  // namespace mortwake
