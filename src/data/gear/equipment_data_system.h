#pragma once

#include <memory>
#include <vector>

#include "data/gear/equipment_data.h"

namespace mortwake {

/// The gear table "EquipmentData" with every saved part, loaded on first use, and the sums over the worn pieces.
class EquipmentDataSystem {
public:
    static constexpr int DEFALUT_EQUIPMENT_ID = 17101;

    static const std::vector<std::shared_ptr<EquipmentData>>& GetList();
    static EquipmentData* GetData(int id);
    static void Load();
    static void Save();
    /// Sums over the worn pieces at their levels, in slot order.
    static float GetValue(EquipPropertyType type);
    static int GetHPUp();
    static float GetValue(EquipFunctionType type);
    static void Unload();

private:
    static void Ensure();
    static std::vector<EquipmentData*> Worn();
    static inline bool loaded_ = false;
    static inline std::vector<std::shared_ptr<EquipmentData>> pieces_;
};

}  // namespace mortwake
