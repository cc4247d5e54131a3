#pragma once

#include <memory>
#include <vector>

#include "data/gear/pet_equipment_data.h"

namespace mortwake {

/// The pet equipment table "PetEquipmentData", loaded on first use, with the levels saved by upgrades.
class PetEquipmentSystem {
public:
    static const std::vector<std::shared_ptr<PetEquipmentData>>& GetList();
    static PetEquipmentData* GetData(int id);
    static void Unload();

private:
    static void Ensure();
    static inline bool loaded_ = false;
    static inline std::vector<std::shared_ptr<PetEquipmentData>> equipment_;
};

}  // namespace mortwake
