/*
 * Checks the game tables against one another and collects the problems as lines of text instead of
 * stopping at the first. Run compares the columns with the data types, then calls the checks for
 * guns, roles and rewards in turn, with one Checker gathering what they find. The checks look for
 * ids that point at missing rows and for lists shorter than the levels, stars or chapters they
 * have to cover. The result keeps the order in which the checks ran.
 */
#include "data/armoury_table_check.h"

#include <fmt/format.h>

#include "data/activity/periodic_activities_data_system.h"
#include "data/data_change.h"
#include "data/gear/equipment_data_system.h"
#include "data/gear/pet_data_system.h"
#include "data/gear/pet_equipment_system.h"
#include "data/items/debris_system.h"
#include "data/items/item_base_data_manage.h"
#include "data/pvp/pvp_store_system.h"
#include "data/role/role_facade_system.h"
#include "data/role/role_system.h"
#include "data/role/talent_system.h"
#include "data/task/achievement_data_system.h"
#include "data/task/daily_award_system.h"
#include "data/task/daily_task_data_system.h"
#include "data/weapon/weapon_data_system.h"
#include "data/weapon/weapon_decoration_system.h"
#include "data/weapon/weapon_modify_system.h"
#include "data/weapon/weapon_part_data.h"
#include "data/weapon/weapon_parts_system.h"
#include "data/weapon/weapon_refit_data_system.h"
#include "data/weapon/weapon_single_attribute_system.h"
#include "data/weapon/weapon_skin_sysytem.h"
#include "engine/core/log.h"
#include "engine/scene/resources.h"

namespace mortwake {
namespace {

// Daily tasks are checked for chapters 1 to 7, and activity rewards need an entry for each of
// them.
constexpr int kChapters = 7;
// The least number of entries in a gun's refitPosLimited.
constexpr size_t kRefitPositions = 5;

// Gathers the faults of the whole run and is passed by reference, so what a check found before it
// threw is kept. Nothing removes duplicates: an attribute row shared by two guns is measured for
// both and can be reported twice.
struct Checker {
    std::vector<std::string> faults;

    // fmt::format_string ties the placeholders to the argument types, so a message with too few
    // arguments can fail when compiling.
    template <typename... Args>
    void Fault(fmt::format_string<Args...> format, Args&&... args) {
        faults.push_back(fmt::format(format, std::forward<Args>(args)...));
    }
    // Here row names the entry that refers to the attribute, while id is the attribute looked up.
    void Attribute(std::string_view table, int row, int id) {
        if (!WeaponSingleAttributeSystem::GetData(id)) Fault("{} {}: attribute row {} is missing", table, row, id);
    }
    /// A reward by id: the item must exist, and roles, outfits, decorations, props and pets give nothing.
    void Reward(std::string_view table, int row, int id) {
        // The kind is judged before the row is looked up, so an id gets at most one fault, and one
        // of a refused kind is not reported as missing.
        ItemBaseType kind = ItemBaseDataManage::KindOf(id);
        if (kind == ItemBaseType::Role || kind == ItemBaseType::RoleFacade || kind == ItemBaseType::WeaponDecoration ||
            kind == ItemBaseType::UseProp || kind == ItemBaseType::Null) {
            Fault("{} {}: item {} cannot be given by id", table, row, id);
        } else if (!ItemBaseDataManage::GetData(id)) {
            Fault("{} {}: item {} is missing", table, row, id);
        }
    }
    void Length(std::string_view table, int row, std::string_view column, size_t size, size_t want) {
        // The wanted size is a minimum: with 6 needed, 5 entries are a fault and 7 pass.
        if (size < want) Fault("{} {}: {} has {} entries, {} needed", table, row, column, size, want);
    }
};

// Goes through the guns first, then through parts, refits and skins by their own lists, so an
// entry that no gun refers to is checked as well.
void CheckGuns(Checker& check) {
    for (const auto& gun : WeaponDataSystem::WeaponDatas()) {
        const int id = gun->itemID;
        for (int attribute : {gun->clipBulletsID, gun->precisionID, gun->bulletDamageID, gun->bulletsID, gun->speedID,
                              gun->reloadTimeID, gun->zoomID, gun->shootDistanceID}) {
            check.Attribute("WeaponBaseData", id, attribute);
        }
        for (int extra : gun->spPropertyID) {
            // Here -1 marks an unused place, unlike in the columns above, where it would be looked
            // up as an id.
            if (extra != -1) check.Attribute("WeaponBaseData", id, extra);
        }
        for (int debris : {gun->debrisID, gun->starsUpDebrisID}) {
            if (!DebrisSystem::GetData(debris)) check.Fault("WeaponBaseData {}: debris {} is missing", id, debris);
        }
        // Stars count from 0, so a top star of 5 asks for 6 entries, at indexes 0 to 5.
        const size_t stars = static_cast<size_t>(gun->TopStar() + 1);
        check.Length("WeaponBaseData", id, "fightPower", gun->fightPower.size(), stars);
        check.Length("WeaponBaseData", id, "upStarNeedNum", gun->upStarNeedNum.size(), stars);
        check.Length("WeaponBaseData", id, "starsUpTime", gun->starsUpTime.size(), stars);
        // These belong to the steps between stars, so 6 stars need 5 entries.
        check.Length("WeaponBaseData", id, "starsUpDebrisCount", gun->starsUpDebrisCount.size(), stars - 1);
        check.Length("WeaponBaseData", id, "starsUpPrice", gun->starsUpPrice.size(), stars - 1);
        check.Length("WeaponBaseData", id, "starsUpPriceType", gun->starsUpPriceType.size(), stars - 1);
        check.Length("WeaponBaseData", id, "refitPosLimited", gun->refitPosLimited.size(), kRefitPositions);
        // Measures the linked attribute rows, which need a value for each star. A null link is
        // passed over, since the ids were looked up above. The row of precisionID is looked up
        // there but not measured here.
        for (const WeaponSingleAttribute* row : {gun->bulletDamage, gun->speed, gun->bullets, gun->shootDistance,
                                                 gun->reloadTime, gun->zoom, gun->clipBullets}) {
            if (!row) continue;
            check.Length("WeaponSingleAttribute", row->id, "values", row->values.size(), stars);
            check.Length("WeaponSingleAttribute", row->id, "uiValues", row->uiValues.size(), stars);
        }
        for (int skin : gun->skinIDArr) {
            // The empty skin is exempt from both tests below.
            if (skin == WeaponSkinSysytem::emptySkinID) continue;
            if (!WeaponSkinSysytem::GetData(skin)) check.Fault("WeaponBaseData {}: skin {} is missing", id, skin);
            // A skin's id carries its gun in front of the last two digits: skin 1203 gives 12,
            // which has to equal the gun's id.
            if (skin / 100 != id) check.Fault("WeaponBaseData {}: skin {} belongs to another gun", id, skin);
        }
        // The default may be the empty skin; otherwise it has to be one of the gun's own.
        if (gun->defaultSkinID != WeaponSkinSysytem::emptySkinID && !gun->CheckHasSkin(gun->defaultSkinID)) {
            check.Fault("WeaponBaseData {}: default skin {} is not among its skins", id, gun->defaultSkinID);
        }
        for (const WeaponPartData* part : gun->partsData) {
            check.Length("WeaponPartData", part->itemID, "maxLevel", part->maxLevel.size(), stars);
            // The call to back() below needs a filled list, and without propertyData there are no
            // values to measure.
            if (!part->propertyData || part->maxLevel.empty()) continue;
            // The last entry is taken as the highest level. At 20 the part has levels 0 to 20, so
            // it needs 21 values but 20 prices and 20 times, one for each step.
            const size_t levels = static_cast<size_t>(part->maxLevel.back() + 1);
            check.Length("WeaponSingleAttribute", part->propertyID, "values", part->values().size(), levels);
            check.Length("WeaponPartData", part->itemID, "lvUpCostPrice", part->lvUpCostPrice.size(), levels - 1);
            check.Length("WeaponPartData", part->itemID, "lvUpCostTime", part->lvUpCostTime.size(), levels - 1);
        }
    }
    // The loop above reaches parts through their gun, so a part whose weaponID names no gun is
    // caught here.
    for (const auto& part : WeaponPartsSystem::WeaponPartsList()) {
        if (!part->gundata) check.Fault("WeaponPartData {}: gun {} is missing", part->itemID, part->weaponID);
        check.Attribute("WeaponPartData", part->itemID, part->propertyID);
    }
    for (const auto& refit : WeaponRefitDataSystem::WeaponRefitDatas()) {
        // Unlike the part costs, refit prices are needed for the full count: a maxLevel of 10 asks
        // for 11.
        const size_t levels = static_cast<size_t>(refit->maxLevel + 1);
        check.Length("WeaponRefitData", refit->itemID, "upgradePriceNum", refit->upgradePriceNum.size(), levels);
        check.Length("WeaponRefitData", refit->itemID, "fightPower", refit->fightPower.size(), levels);
        for (int attribute : refit->attributeIDs) {
            check.Attribute("WeaponRefitData", refit->itemID, attribute);
            // A missing row was reported by the line before, so a null is just passed over.
            if (const WeaponSingleAttribute* row = WeaponSingleAttributeSystem::GetData(attribute)) {
                check.Length("WeaponSingleAttribute", attribute, "values", row->values.size(), levels);
            }
        }
    }
    for (const auto& skin : WeaponSkinSysytem::GetList()) {
        // Both 0 and emptySkinID mean that the skin has no attribute.
        if (skin->propertyID != 0 && skin->propertyID != WeaponSkinSysytem::emptySkinID) {
            check.Attribute("WeaponSkinData", skin->itemID, skin->propertyID);
        }
        // The img column holds the name without its ending, and .png is the one ending tried.
        if (!Resources::Locate(std::string(WeaponSkinSysytem::SkinPath) + skin->img, {".png"})) {
            check.Fault("WeaponSkinData {}: texture {}{} is missing", skin->itemID, WeaponSkinSysytem::SkinPath,
                        skin->img);
        }
    }
}

// Covers roles with their talents and outfits, then equipment and pets. Talents and outfits are
// followed back to their role, so one that names a missing role is found.
void CheckRoles(Checker& check) {
    for (const auto& role : RoleSystem::RoleDatas()) {
        auto active = TalentSystem::GetActiveData(role->itemID);
        // One active talent with preSkillID 0 is enough, as it needs no other talent first. A role
        // without active talents fails too.
        bool open = false;
        for (const TalentData* talent : active) open = open || talent->preSkillID == 0;
        if (!open) check.Fault("RoleData {}: no active talent without a previous talent", role->itemID);
        if (role->speed == 0) check.Fault("RoleData {}: speed is 0", role->itemID);
    }
    for (const auto& talent : TalentSystem::GetList()) {
        if (!RoleSystem::GetData(talent->roleID)) {
            check.Fault("TalentData {}: role {} is missing", talent->itemID, talent->roleID);
        }
        if (talent->preSkillID != 0 && !TalentSystem::GetData(talent->preSkillID)) {
            check.Fault("TalentData {}: previous talent {} is missing", talent->itemID, talent->preSkillID);
        }
        if (talent->tanlentValue.empty()) check.Fault("TalentData {}: no values", talent->itemID);
    }
    for (const auto& facade : RoleFacadeSystem::GetList()) {
        if (!RoleSystem::GetData(facade->roleID)) {
            check.Fault("RoleFacadeData {}: role {} is missing", facade->itemID, facade->roleID);
        }
        // Each prefab needs a placeHolder entry, while spare ones pass.
        check.Length("RoleFacadeData", facade->itemID, "placeHolder", facade->placeHolder.size(),
                     facade->prefabList.size());
    }
    // The id is a constant in the code, so this tests the table against the code and not against
    // another row.
    if (!EquipmentDataSystem::GetData(EquipmentDataSystem::DEFALUT_EQUIPMENT_ID)) {
        check.Fault("EquipmentData: the first item {} is missing", EquipmentDataSystem::DEFALUT_EQUIPMENT_ID);
    }
    for (const auto& gear : EquipmentDataSystem::GetList()) {
        // The price list sets the number of levels: 10 prices ask for at least 10 entries in each
        // column below.
        const size_t levels = gear->upPriceNum.size();
        check.Length("EquipmentData", gear->itemID, "hpAddPoint", gear->hpAddPoint.size(), levels);
        check.Length("EquipmentData", gear->itemID, "propertyValue", gear->propertyValue.size(), levels);
        check.Length("EquipmentData", gear->itemID, "functionValue", gear->functionValue.size(), levels);
        check.Length("EquipmentData", gear->itemID, "upDebrisID", gear->upDebrisID.size(), levels);
        check.Length("EquipmentData", gear->itemID, "upgradeTime", gear->upgradeTime.size(), levels);
        for (int debris : gear->upDebrisID) {
            if (!DebrisSystem::GetData(debris))
                check.Fault("EquipmentData {}: debris {} is missing", gear->itemID, debris);
        }
    }
    for (const auto& pet : PetDataSystem::GetList()) {
        // A weapon of 0 means that the pet carries none, so there is no row to find.
        if (pet->weapon != 0 && !PetEquipmentSystem::GetData(pet->weapon)) {
            check.Fault("PetData {}: pet equipment {} is missing", pet->itemID, pet->weapon);
        }
        // As with equipment, the price list decides how long the other columns have to be.
        check.Length("PetData", pet->itemID, "hp", pet->hp.size(), pet->price.size());
        check.Length("PetData", pet->itemID, "attack", pet->attack.size(), pet->price.size());
    }
}

// Runs the reward ids of five tables through Reward, and checks that the daily tasks and the store
// have enough rows for the draws made from them.
void CheckRewards(Checker& check) {
    for (const auto& task : DailyTaskDataSystem::DailyTaskDatas()) {
        // Being in the table is the fault for this kind; the row's other columns are still
        // checked.
        if (task->taskType == DailyTaskType::FinishSniperStage) {
            check.Fault("DailyTaskData {}: nothing reports FinishSniperStage", task->id);
        }
        check.Length("DailyTaskData", task->id, "weight", task->weight.size(), task->rewardID.size());
        for (const std::string& reward : task->rewardID) {
            std::vector<int> ids, counts;
            // DataStringToInt takes a list of texts, so the entry is wrapped in an array of one.
            // Both vectors are new on each pass, so ids[0] belongs to this entry.
            std::string texts[] = {reward};
            DataChange::DataStringToInt(texts, ids, counts);
            check.Reward("DailyTaskData", task->id, ids[0]);
        }
    }
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        // Counted chapter by chapter, because a table with enough tasks overall can still be short
        // for one of them.
        size_t tasks = DailyTaskDataSystem::GetTDailyTasks(chapter).size();
        if (tasks < static_cast<size_t>(DailyTaskDataSystem::TodayTaskNum)) {
            check.Fault("DailyTaskData: chapter {} has {} tasks, fewer than a day draws", chapter, tasks);
        }
    }
    for (const auto& achievement : AchievementDataSystem::GetList()) {
        // The targets set the number of stages: 3 targets need 3 reward ids and 3 reward counts.
        const size_t stages = achievement->targetNum.size();
        check.Length("AchievementData", achievement->id, "rewardID", achievement->rewardID.size(), stages);
        check.Length("AchievementData", achievement->id, "rewardNum", achievement->rewardNum.size(), stages);
        for (int id : achievement->rewardID) check.Reward("AchievementData", achievement->id, id);
    }
    for (const auto& award : DailyAwardSystem::DailyAwards()) check.Reward("DailyAwardData", award->id, award->awardID);
    for (const auto& row : PVPStoreSystem::PvpStoreDatas()) check.Reward("PVPStoreData", row->id, row->itemID);
    if (PVPStoreSystem::PvpStoreDatas().size() < static_cast<size_t>(PVPStoreSystem::storeNum)) {
        check.Fault("PVPStoreData: fewer rows than one draw offers");
    }
    // Init does more than load: it can book an ended period's rewards and start the next one, so
    // it is called just when no rows are there yet.
    if (PeriodicActivitiesDataSystem::PeriodicActivityDatas().empty()) PeriodicActivitiesDataSystem::Init();
    for (const auto& row : PeriodicActivitiesDataSystem::PeriodicActivityDatas()) {
        // SetRewardInit falls back to the last entry, so a short list would still pay, but a later
        // chapter would get an earlier one's reward. The row is named by its stage, which rows of
        // different types may share.
        check.Length("PeriodicActivityData", row->stage, "rewardType", row->rewardType.size(), kChapters);
        // Compares the number of chapter entries, not the number of ids inside them.
        check.Length("PeriodicActivityData", row->stage, "rewardCount", row->rewardCount.size(),
                     row->rewardType.size());
        for (const std::string& entry : row->rewardType) {
            for (int id : DataChange::StringToIntArray(entry, '_'))
                check.Reward("PeriodicActivityData", row->stage, id);
        }
    }
}

template <typename T>
void CheckColumns(Checker& check, std::string_view name, std::string_view root, std::string_view tag) {
    // Types::Of gives the description of T, so the table is compared with the fields named in the
    // type's DESCRIBE entry.
    for (std::string& fault : DataChange::CheckTable(*Types::Of<T>(), name, root, tag)) {
        check.faults.push_back(std::move(fault));
    }
}

// Each call names a table, its root and its row tag, which have to match what the loader passes,
// as PeriodicActivitiesDataSystem::Init does for its own table. A new table needs a line here to
// have its columns checked.
void CheckAllColumns(Checker& check) {
    CheckColumns<WeaponSingleAttribute>(check, "WeaponSingleAttribute", "WeaponSingleAttributes",
                                        "WeaponSingleAttribute");
    CheckColumns<WeaponBaseData>(check, "WeaponBaseData", "WeaponBaseDatas", "WeaponBaseData");
    CheckColumns<WeaponPartData>(check, "WeaponPartData", "WeaponPartDatas", "WeaponPartData");
    CheckColumns<WeaponRefitData>(check, "WeaponRefitData", "WeaponRefitDatas", "WeaponRefitData");
    CheckColumns<WeaponSkinData>(check, "WeaponSkinData", "WeaponSkinDatas", "WeaponSkinData");
    CheckColumns<WeaponModifyData>(check, "WeaponModifyData", "WeaponModifyDatas", "WeaponModifyData");
    CheckColumns<WeaponDecorationData>(check, "WeaponDecorationData", "WeaponDecorationDatas", "WeaponDecorationData");
    CheckColumns<TalentData>(check, "TalentData", "TalentDatas", "TalentData");
    CheckColumns<TalentCountData>(check, "TalentCountData", "TalentCountDatas", "TalentCountData");
    CheckColumns<RoleData>(check, "RoleData", "RoleDatas", "RoleData");
    CheckColumns<RoleFacadeData>(check, "RoleFacadeData", "RoleFacadeDatas", "RoleFacadeData");
    CheckColumns<EquipmentData>(check, "EquipmentData", "EquipmentDatas", "EquipmentData");
    CheckColumns<PetData>(check, "PetData", "PetDatas", "PetData");
    CheckColumns<PetEquipmentData>(check, "PetEquipmentData", "PetEquipmentDatas", "PetEquipmentData");
    CheckColumns<DailyTaskData>(check, "DailyTaskData", "DailyTaskDatas", "DailyTaskData");
    CheckColumns<AchievementData>(check, "AchievementData", "AchievementDatas", "AchievementData");
    CheckColumns<DailyAwardData>(check, "DailyAwardData", "DailyAwardDatas", "DailyAwardData");
    CheckColumns<PVPStoreData>(check, "PVPStoreData", "PVPStoreDatas", "PVPStoreData");
    CheckColumns<PeriodicActivityData>(check, "PeriodicActivityData", "PeriodicActivityDatas", "PeriodicActivityData");
}

}  // namespace

std::vector<std::string> ArmouryTableCheck::Run() {
    Checker check;
    CheckAllColumns(check);
    // A table that cannot be read at all is named by the columns' check already; the rest is checked without it.
    for (void (*part)(Checker&) : {CheckGuns, CheckRoles, CheckRewards}) {
        try {
            // A TableError ends this part alone: the faults it had already added stay, and the
            // next part still runs.
            part(check);
        } catch (const TableError&) {
        }
    }
    return check.faults;
}

}  // namespace mortwake
