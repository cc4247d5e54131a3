#pragma once

#include <memory>
#include <vector>

#include "data/role/role_facade_data.h"

namespace mortwake {

/// The outfit table "RoleFacadeData" with every saved part, loaded on first use; defaults are owned from the start.
class RoleFacadeSystem {
public:
    static const std::vector<std::shared_ptr<RoleFacadeData>>& GetList();
    static RoleFacadeData* GetData(int FacadeID);
    static RoleFacadeData* GetDefaultFacade(FacadeType type, int roleID);
    static std::vector<RoleFacadeData*> GetRoleFacadeList(int RoleID);
    static void Load();
    static void Save();
    static void Unload();

private:
    static void Ensure();
    static inline bool loaded_ = false;
    static inline std::vector<std::shared_ptr<RoleFacadeData>> facades_;
};

}  // namespace mortwake
