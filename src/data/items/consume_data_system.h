#pragma once

#include <memory>
#include <span>
#include <vector>

#include "data/items/consume_data.h"

namespace mortwake {

/// The consumables table with the saved totals: what pages show and pay with.
class ConsumeDataSystem {
public:
    /// The rows in file order, loaded with their totals on first use.
    static const std::vector<std::shared_ptr<ConsumeData>>& ConsumDatas();
    static ConsumeData* GetData(ConsumeType type);
    static ConsumeData* GetData(int id) { return GetData(static_cast<ConsumeType>(id)); }
    static int GetCount(ConsumeType type);
    static void AddData(ConsumeType type, int num);
    /// Spends `num` for the purpose `itemFor` (a log code); a success is logged as spending after the callback.
    static void ReduceData(ConsumeType type, int num, int itemFor, Action<bool> callback);
    /// All or nothing: reduces every kind only when every total covers its amount.
    static void ReduceData(std::span<const ConsumeType> types, std::span<const int> nums, Action<bool> callback);
    static bool CheckReduceData(std::span<const ConsumeType> types, std::span<const int> nums);
    /// A box held, or a box advert left today.
    static bool CheckHasBox();

private:
    static void Load();
    static inline std::vector<std::shared_ptr<ConsumeData>> consumDatas_;
    static inline bool loaded_ = false;
};

}  // namespace mortwake
