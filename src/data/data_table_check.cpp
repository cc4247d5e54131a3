#include "data/data_table_check.h"

#include <fmt/format.h>

#include "data/items/consume_data_system.h"
#include "data/items/debris_system.h"
#include "data/items/item_base_data_manage.h"
#include "data/stages/stage_data_system.h"
#include "data/stages/stage_prop_group_system.h"
#include "data/stages/stage_target_system.h"
#include "data/store/box_data_manager.h"
#include "data/store/random_store_data_system.h"
#include "data/store/recommand_gift_config_system.h"
#include "data/store/store_data_system.h"

namespace mortwake {
namespace {

class Checker {
public:
    std::vector<std::string> faults;

    void Item(std::string_view table, int row, int id) {
        const ItemBaseType kind = ItemBaseDataManage::KindOf(id);
        if (kind == ItemBaseType::UseProp) return;  // battle props belong to the battle's own table
        if (kind == ItemBaseType::Null) {
            Fault(table, row, fmt::format("item {} lies outside every item table", id));
        } else if (ItemBaseDataManage::HasTable(kind) && !ItemBaseDataManage::GetData(id)) {
            Fault(table, row, fmt::format("item {} has no row", id));
        }
    }
    void Fault(std::string_view table, int row, std::string_view what) {
        faults.push_back(fmt::format("{} row {}: {}", table, row, what));
    }
};

void CheckStages(Checker& check) {
    int expectedStory = 1;
    bool specialSeen = false;
    for (const auto& stage : StageDataSystem::StageDatas()) {
        if (stage->IsStory()) {
            if (specialSeen) check.Fault("StageData", stage->id, "a story stage after the special stages");
            if (stage->id != expectedStory) check.Fault("StageData", stage->id, "story ids are not consecutive");
            expectedStory = stage->id + 1;
        } else {
            specialSeen = true;
        }
        if (stage->targetID.size() > 3) check.Fault("StageData", stage->id, "more than three targets");
        for (int target : stage->targetID) {
            bool found = false;
            for (const auto& row : StageTargetSystem::StageTargetDatas()) found = found || row->id == target;
            if (!found) check.Fault("StageData", stage->id, fmt::format("target {} has no row", target));
        }
        for (const std::vector<int>* drops : {&stage->normalDropList, &stage->specailDropList}) {
            for (int group : *drops) {
                if (group != 0 && !StagePropGroupSystem::GetData(group)) {
                    check.Fault("StageData", stage->id, fmt::format("drop table {} has no row", group));
                }
            }
        }
        for (const std::vector<int>* ids :
             {&stage->rewardType, &stage->repeatRewardType, &stage->showRewardID, &stage->repeatShowRewardID}) {
            for (int id : *ids) check.Item("StageData", stage->id, id);
        }
    }
    for (const StagePropData& table : StagePropGroupSystem::StagePropDatas()) {
        for (const DropGroups& group : table.groups) {
            for (const DropGroupData& drop : group.items) check.Item("StagePropData", table.id, drop.id);
        }
    }
    for (const auto& target : StageTargetSystem::StageTargetDatas()) {
        const bool ratioOrTime = target->targetType != StageTargetType::HeadShotNum &&
                                 target->targetType != StageTargetType::DoubleKill &&
                                 target->targetType != StageTargetType::KillNum;
        if (ratioOrTime && (target->limitedWeapon != WeaponType::None || target->enemyType != -1)) {
            check.Fault("StageTargetData", target->id, "time, health and ratio targets are reported unfiltered");
        }
    }
}

void CheckStore(Checker& check) {
    for (const auto& row : StoreDataSystem::StoreDatas()) {
        if (row->rewardID.size() != row->rewardCount.size()) check.Fault("StoreData", row->itemID, "uneven bundle");
        for (int id : row->rewardID) check.Item("StoreData", row->itemID, id);
    }
    for (const auto& config : RecommandGiftConfigSystem::RecommendGiftConfigs()) {
        StoreData* row = StoreDataSystem::GetData(config->storeID);
        if (!row) {
            check.Fault("RecommendGiftConfig", config->id, fmt::format("store row {} is missing", config->storeID));
        } else if (!row->IsLimited()) {
            check.Fault("RecommendGiftConfig", config->id, "the recommended row has no limit");
        }
    }
    const auto& random = RandomStoreDataSystem::RandomStoreDatas();
    for (size_t i = 0; i < random.size(); ++i) {
        if (random[i]->sequenceID != static_cast<int>(i)) {
            check.Fault("RandomStoreData", static_cast<int>(i), "sequenceID is not the row's position");
        }
        check.Item("RandomStoreData", static_cast<int>(i), random[i]->itemID);
    }
}

void CheckBoxes(Checker& check) {
    for (const auto& row : BoxDataManager::BoxDatas()) {
        check.Item("BoxData", row->ID, row->ItemID);
        if (row->Weight.size() != 3) check.Fault("BoxData", row->ID, "needs one weight per box kind");
        if (row->ChapterLimited.size() != 7) check.Fault("BoxData", row->ID, "needs one flag per chapter");
    }
    for (int id = 208; id <= 212; ++id) {
        if (BoxDataManager::GetItemById(id)->ID != id) check.Fault("BoxData", id, "the stand-in card is missing");
    }
}

}  // namespace

std::vector<std::string> DataTableCheck::Run() {
    Checker check;
    if (StagePropGroupSystem::StagePropDatas().empty()) StagePropGroupSystem::Init();
    if (RandomStoreDataSystem::RandomStoreDatas().empty()) RandomStoreDataSystem::Init();
    CheckStages(check);
    CheckStore(check);
    CheckBoxes(check);
    for (const auto& debris : DebrisSystem::DebrisDatas()) {
        for (int gun : debris->targetID) check.Item("DebrisData", debris->itemID, gun);
    }
    return check.faults;
}

}  // namespace mortwake
