#pragma once

#include <memory>
#include <vector>

#include "data/gear/pet_data.h"

namespace mortwake {

/// The pet table "PetData", loaded on first use, with the equipment each pet was given.
class PetDataSystem {
public:
    static const std::vector<std::shared_ptr<PetData>>& GetList();
    static PetData* GetData(int id);
    static void Unload();

private:
    static void Ensure();
    static inline bool loaded_ = false;
    static inline std::vector<std::shared_ptr<PetData>> pets_;
};

}  // namespace mortwake
