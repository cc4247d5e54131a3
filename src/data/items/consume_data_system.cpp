/*
 * Finds consumable rows by kind and runs payments on them, singly or several at once. A single
 * payment is handed to the row's own Reduce, which knows the special kinds, with a wrapper that
 * logs a success. A payment of several kinds is checked in full first and then subtracted directly
 * from the totals. Both report their outcome through the callback, if one is given.
 */
#include "data/items/consume_data_system.h"

#include "engine/core/log.h"

#include "data/data_change.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {
namespace {
constexpr int kBoxAdvertPos = -12;
}  // namespace

void ConsumeDataSystem::Load() {
    if (loaded_) return;
    // Marked first, so a call made while the rows load sees the rows read so far rather than loading again.
    loaded_ = true;
    consumDatas_ = DataChange::ParseXmlData<ConsumeData>("ConsumeData", "ConsumeDatas", "ConsumeData");
    for (auto& row : consumDatas_) row->Load();
}

const std::vector<std::shared_ptr<ConsumeData>>& ConsumeDataSystem::ConsumDatas() {
    Load();
    return consumDatas_;
}

ConsumeData* ConsumeDataSystem::GetData(ConsumeType type) {
    for (const auto& row : ConsumDatas()) {
        if (row->itemID == static_cast<int>(type)) return row.get();
    }
    return nullptr;
}

// A kind without a row counts as 0 held.
int ConsumeDataSystem::GetCount(ConsumeType type) {
    ConsumeData* row = GetData(type);
    return row ? row->saveData.totalNum : 0;
}

void ConsumeDataSystem::AddData(ConsumeType type, int num) {
    if (ConsumeData* row = GetData(type)) {
        row->Add(num);
    } else {
        log::Error("no consumable row {}", static_cast<int>(type));
    }
}

// A missing row is logged and reported as a failed payment. A Money payment ends without a
// callback, so it is not logged as spending either.
void ConsumeDataSystem::ReduceData(ConsumeType type, int num, int itemFor, Action<bool> callback) {
    ConsumeData* row = GetData(type);
    if (!row) {
        log::Error("no consumable row {}", static_cast<int>(type));
        if (callback) callback(false);
        return;
    }
    // Everything is captured by value, so the wrapper still works if an advert result arrives
    // after this function has returned.
    row->Reduce(num, Action<bool>::Static([type, num, itemFor, callback](bool success) {
                    if (callback) callback(success);
                    if (!success) return;
                    if (SDKManager* sdk = SDKManager::Instance())
                        sdk->ConsumLog(1, num, static_cast<int>(type), itemFor, 0);
                }));
}

bool ConsumeDataSystem::CheckReduceData(std::span<const ConsumeType> types, std::span<const int> nums) {
    for (size_t i = 0; i < types.size(); ++i) {
        ConsumeData* row = GetData(types[i]);
        // An amount missing from the shorter list or below zero fails the whole check. Amounts
        // beyond the last kind are ignored, and an empty list of kinds passes.
        if (!row || i >= nums.size() || nums[i] < 0 || !row->CheckReduce(nums[i])) return false;
    }
    return true;
}

void ConsumeDataSystem::ReduceData(std::span<const ConsumeType> types, std::span<const int> nums,
                                   Action<bool> callback) {
    // All kinds are checked before any is lowered. With 50 coins and 3 diamonds held, a price of
    // 40 coins and 5 diamonds fails on the diamonds and the coins stay at 50.
    const bool covered = CheckReduceData(types, nums);
    if (covered) {
        for (size_t i = 0; i < types.size(); ++i) {
            // Needs no null test, since the check above has already refused kinds without a row.
            ConsumeData* row = GetData(types[i]);
            row->saveData.totalNum -= nums[i];
            row->Save();
        }
    }
    if (callback) callback(covered);
}

// Held boxes are looked at first; the advert count matters only when there are none, and without
// an SDK the answer is then no.
bool ConsumeDataSystem::CheckHasBox() {
    for (ConsumeType box : {ConsumeType::SliverBox, ConsumeType::GoldBox, ConsumeType::WoodenBox}) {
        if (GetCount(box) > 0) return true;
    }
    SDKManager* sdk = SDKManager::Instance();
    return sdk && sdk->GetADSNum(kBoxAdvertPos) > 0;
}

}  // namespace mortwake
