/*
 * Cross-checks the game's data tables and returns each mismatch as a line of text. Run passes one
 * Checker through the steps, and each step adds to its list of faults. Repeated keys are looked
 * for in the raw XML files first, then the columns are compared with the row classes, and the
 * checks that read the loaded rows follow only if those columns raised no fault. These later
 * checks follow references from table to table: stages to targets and drops, store rows to
 * rewards, names and descriptions to the language table.
 */
#include "data/data_table_check.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <set>

#include <fmt/format.h>

#include "data/data_change.h"
#include "data/items/reward_data_system.h"
#include "data/stages/enemy_data_system.h"
#include "data/stages/npc_data_system.h"
#include "data/store/open_box_system.h"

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
#include "engine/platform/files.h"
#include "engine/platform/xml_document.h"
#include "menu/store/user_score.h"

namespace mortwake {
namespace {

// Collects the faults of all steps in the order they are found. Item asks whether an id exists;
// Reward first asks whether its kind can be given at all and then does the same.
class Checker {
public:
    std::vector<std::string> faults;

    // No fault does not prove that a row exists: battle props and kinds for which HasTable is
    // false pass without a lookup.
    void Item(std::string_view table, int row, int id) {
        const ItemBaseType kind = ItemBaseDataManage::KindOf(id);
        if (kind == ItemBaseType::UseProp) return;  // battle props belong to the battle's own table
        if (kind == ItemBaseType::Null) {
            Fault(table, row, fmt::format("item {} lies outside every item table", id));
        } else if (ItemBaseDataManage::HasTable(kind) && !ItemBaseDataManage::GetData(id)) {
            Fault(table, row, fmt::format("item {} has no row", id));
        }
    }
    /// An item given by id: it must exist, and be of a kind that giving by id changes.
    void Reward(std::string_view table, int row, int id) {
        const ItemBaseType kind = ItemBaseDataManage::KindOf(id);
        constexpr int kPets = 22;  // pets and their gear are held through their own table's level only
        // Integer division puts ids 22000 to 22999 in the pet group, for example 22015 / 1000 =
        // 22.
        if (kind == ItemBaseType::Role || kind == ItemBaseType::RoleFacade || kind == ItemBaseType::WeaponDecoration ||
            kind == ItemBaseType::UseProp || id / 1000 == kPets) {
            Fault(table, row, fmt::format("item {} is of a kind that giving by id leaves unchanged", id));
            // Stops here so that one id does not also produce a second line about its missing row.
            return;
        }
        Item(table, row, id);
    }
    // The row number is whatever the caller names rows by: mostly the row's own id, but a position
    // counted from 0 in CheckKeys and for RandomStoreData.
    void Fault(std::string_view table, int row, std::string_view what) {
        faults.push_back(fmt::format("{} row {}: {}", table, row, what));
    }
};

/// A table of this half's rows: its resource, root and row names.
struct TableName {
    const TypeInfo* type;
    const char* name;
};

// A row class has to be listed here to have its columns checked. StagePropData is absent because
// its rows are nested; CheckColumns walks that table by hand.
std::vector<TableName> Tables() {
    return {{Types::Of<ConsumeData>(), "ConsumeData"},
            {Types::Of<DebrisData>(), "DebrisData"},
            {Types::Of<RewardData>(), "RewardData"},
            {Types::Of<StageData>(), "StageData"},
            {Types::Of<StageTargetData>(), "StageTargetData"},
            {Types::Of<EnemyData>(), "EnemyData"},
            {Types::Of<NPCData>(), "NPCData"},
            {Types::Of<StoreData>(), "StoreData(GP)"},
            {Types::Of<RecommendGiftConfig>(), "RecommendGiftConfig"},
            {Types::Of<RandomStoreData>(), "RandomStoreData"},
            {Types::Of<BoxData>(), "BoxData"},
            {Types::Of<ChapterBoxQualityData>(), "ChapterBoxQualityData"},
            {Types::Of<BoxAward>(), "BoxAward"},
            {Types::Of<UserScoreConfig>(), "UserScoreConfig"}};
}

void CheckColumns(Checker& check) {
    for (const TableName& table : Tables()) {
        // StoreData(GP) holds StoreData rows; every other resource is named after its row class.
        const std::string tag = table.type->Name();
        // The root element is the class name plus an s, so ConsumeData rows are expected under
        // ConsumeDatas. CheckTable's lines are complete already and go into the list directly,
        // without Fault.
        for (std::string& fault : DataChange::CheckTable(*table.type, table.name, tag + "s", tag)) {
            check.faults.push_back(std::move(fault));
        }
    }
    XmlElement drops;
    // A table that cannot be loaded becomes one fault, and the walk below is left out as there is
    // nothing to walk.
    try {
        drops = DataChange::LoadTable("StagePropData", "StagePropDatas");
    } catch (const TableError& error) {
        check.faults.push_back(error.what());
        return;
    }
    const auto numbers = [&check](const XmlElement& element, std::initializer_list<std::string_view> names) {
        for (std::string_view name : names) {
            const std::string* text = element.Find(name);
            int value = 0;
            // Parsing has to reach the end of the text: in 12a it stops at the a, so the value is
            // reported.
            if (!text ||
                std::from_chars(text->data(), text->data() + text->size(), value).ptr != text->data() + text->size()) {
                check.faults.push_back(fmt::format("StagePropData: {} {} is missing or no number", element.name, name));
            }
        }
    };
    // Three levels deep: drop tables, their groups, and the drops of each group, each level with
    // its own required numbers.
    for (const XmlElement& table : drops.children) {
        numbers(table, {"id"});
        for (const XmlElement& group : table.children) {
            numbers(group, {"id", "probability"});
            for (const XmlElement& drop : group.children) numbers(drop, {"id", "minNum", "maxNum", "weight"});
        }
    }
}

void CheckTexts(Checker& check) {
    // Holds only keys whose row is filled in for all three languages, so a single lookup catches
    // both a key with no row and one that lacks a translation.
    std::set<std::string> keys;
    try {
        for (const XmlElement& row : DataChange::LoadTable("LanguageData", "LanguageDatas").children) {
            const std::string* key = row.Find("Key");
            // A row without a Key starts out incomplete, which also keeps the insert below from
            // dereferencing null.
            bool complete = key != nullptr;
            for (std::string_view language : {"Chinese", "English", "TrChinese"}) {
                const std::string* text = row.Find(language);
                complete = complete && text && !text->empty();
            }
            if (complete) keys.insert(*key);
        }
    } catch (const TableError& error) {
        check.faults.push_back(error.what());
        return;
    }
    const auto text = [&](std::string_view table, int row, const std::string& key) {
        // An empty key means that the row has no text, and is accepted.
        if (!key.empty() && !keys.contains(key)) {
            check.Fault(table, row, fmt::format("the text {} is not in all three languages", key));
        }
    };
    const auto item = [&](std::string_view table, const ItemBaseData& row) {
        text(table, row.itemID, row.name);
        text(table, row.itemID, row.describe);
    };
    for (const auto& row : ConsumeDataSystem::ConsumDatas()) item("ConsumeData", *row);
    for (const auto& row : DebrisSystem::DebrisDatas()) item("DebrisData", *row);
    for (const auto& row : RewardDataSystem::RewardDatas()) item("RewardData", *row);
    for (const auto& row : StoreDataSystem::StoreDatas()) item("StoreData", *row);
    for (const auto& row : StageDataSystem::StageDatas()) {
        text("StageData", row->id, row->name);
        text("StageData", row->id, row->describe);
    }
    for (const auto& row : StageTargetSystem::StageTargetDatas()) {
        text("StageTargetData", row->id, row->name);
        text("StageTargetData", row->id, row->describe);
    }
    for (const auto& row : EnemyDataSystem::EnemyDatas()) {
        text("EnemyData", row->id, row->enemyName);
        text("EnemyData", row->id, row->enemyDes);
    }
}

void CheckStages(Checker& check) {
    // Story stages must come before all special ones and have consecutive ids starting at 1.
    int expectedStory = 1;
    bool specialSeen = false;
    for (const auto& stage : StageDataSystem::StageDatas()) {
        if (stage->IsStory()) {
            if (specialSeen) check.Fault("StageData", stage->id, "a story stage after the special stages");
            if (stage->id != expectedStory) check.Fault("StageData", stage->id, "story ids are not consecutive");
            // Counting goes on from the id found, so one gap gives one fault: with 1, 2, 5, 6 the
            // 5 is reported because 3 was expected, then 6 matches.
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
                // A 0 in a drop list names no table and is passed over.
                if (group != 0 && !StagePropGroupSystem::GetData(group)) {
                    check.Fault("StageData", stage->id, fmt::format("drop table {} has no row", group));
                }
            }
        }
        // The lists of rewards to show are held to the same rule as the lists of rewards to give.
        for (const std::vector<int>* ids :
             {&stage->rewardType, &stage->repeatRewardType, &stage->showRewardID, &stage->repeatShowRewardID}) {
            for (int id : *ids) check.Reward("StageData", stage->id, id);
        }
    }
    for (const StagePropData& table : StagePropGroupSystem::StagePropDatas()) {
        for (const DropGroups& group : table.groups) {
            // Item and not Reward, because a drop may be a battle prop, which Reward refuses.
            for (const DropGroupData& drop : group.items) check.Item("StagePropData", table.id, drop.id);
        }
    }
    for (const auto& target : StageTargetSystem::StageTargetDatas()) {
        // True for every type except the three that count kills or head shots. Only those three
        // may name a weapon or an enemy type; for the others a filter would have no effect, so
        // None and -1 are required.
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
        // Ids and counts belong together by position, so three ids need three counts.
        if (row->rewardID.size() != row->rewardCount.size()) check.Fault("StoreData", row->itemID, "uneven bundle");
        for (int id : row->rewardID) check.Reward("StoreData", row->itemID, id);
    }
    for (const auto& config : RecommandGiftConfigSystem::RecommendGiftConfigs()) {
        StoreData* row = StoreDataSystem::GetData(config->storeID);
        if (!row) {
            check.Fault("RecommendGiftConfig", config->id, fmt::format("store row {} is missing", config->storeID));
        } else if (!row->IsLimited()) {
            check.Fault("RecommendGiftConfig", config->id, "the recommended row has no limit");
        }
    }
    // Made here just to read its configs, so the check needs no running DataManager.
    UserScore score;
    for (const auto& config : score.Configs()) {
        for (int id : config->StoreIds()) {
            if (!StoreDataSystem::GetData(id))
                check.Fault("UserScoreConfig", config->inputItemID, fmt::format("store row {} is missing", id));
        }
        if (!StoreDataSystem::GetData(config->defaultStoreID)) {
            check.Fault("UserScoreConfig", config->inputItemID,
                        fmt::format("store row {} is missing", config->defaultStoreID));
        }
    }
    const auto& random = RandomStoreDataSystem::RandomStoreDatas();
    for (size_t i = 0; i < random.size(); ++i) {
        // Positions count from 0: the third row must carry sequenceID 2.
        if (random[i]->sequenceID != static_cast<int>(i)) {
            check.Fault("RandomStoreData", static_cast<int>(i), "sequenceID is not the row's position");
        }
        check.Reward("RandomStoreData", static_cast<int>(i), random[i]->itemID);
    }
}

void CheckBoxes(Checker& check) {
    for (const auto& row : BoxDataManager::BoxDatas()) {
        check.Reward("BoxData", row->ID, row->ItemID);
        // The 3 and the 7 are fixed here and must change together with the number of box kinds or
        // chapters.
        if (row->Weight.size() != 3) check.Fault("BoxData", row->ID, "needs one weight per box kind");
        if (row->ChapterLimited.size() != 7) check.Fault("BoxData", row->ID, "needs one flag per chapter");
    }
    // Each id from 208 to 212 must come back with its own ID; an answer with a different ID counts
    // as missing.
    for (int id = 208; id <= 212; ++id) {
        if (BoxDataManager::GetItemById(id)->ID != id) check.Fault("BoxData", id, "the stand-in card is missing");
    }
}

/// The column a table is looked up by: the first of these that every row has. Tables without one (lists read in
/// order, such as the dialogue lines) have no key to repeat.
const std::string* KeyColumn(const XmlElement& table) {
    // Static because the function returns a pointer to one of these strings, which must outlive
    // the call. The order decides: if every row has both Key and id, the table is keyed by Key.
    static const std::string kKeyColumns[] = {"Key", "id", "ID", "sequenceID", "itemID"};
    // all_of is true for an empty range, so without this test a table with no rows would be given
    // Key as its column.
    if (table.children.empty()) return nullptr;
    for (const std::string& column : kKeyColumns) {
        if (std::all_of(table.children.begin(), table.children.end(),
                        [&column](const XmlElement& row) { return row.Find(column) != nullptr; }))
            return &column;
    }
    return nullptr;
}

/// Every table in the data folder, keyed or not: the loaders keep the first row of a key and never see a later one,
/// so a repeated key is a row the game silently drops.
void CheckKeys(Checker& check) {
    std::map<std::string, std::filesystem::path> tables;  // the first root that holds a name is the one read
    for (const auto& root : Files::ResourceRoots()) {
        const std::filesystem::path folder = root / "DataConfig" / "XML";
        std::error_code error;
        // A root need not have this folder. The error_code form makes a failed test skip the root
        // and not throw.
        if (!std::filesystem::is_directory(folder, error)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (entry.path().extension() == ".xml") tables.try_emplace(entry.path().stem().string(), entry.path());
        }
    }
    // The map yields tables in name order, so the faults do not depend on the order in which the
    // directory lists its files.
    for (const auto& [name, path] : tables) {
        std::string error;
        const std::optional<std::string> text = Files::Read(path, &error);
        // Parse runs only if the read succeeded, so error keeps the reason of the step that
        // failed.
        std::optional<XmlElement> table = text ? XmlDocument::Parse(*text, &error) : std::nullopt;
        if (!table) {
            check.faults.push_back(fmt::format("{}: {}", name, error));
            continue;
        }
        const std::string* column = KeyColumn(*table);
        if (!column) continue;
        std::map<std::string, int> firstRow;
        for (int row = 0; row < static_cast<int>(table->children.size()); ++row) {
            // Find needs no null test here, because KeyColumn returns only a column that every row
            // has.
            const std::string& key = *table->children[row].Find(*column);
            // The first row of a key stays in the map: with keys 7, 9, 7, 7 both row 2 and row 3
            // are reported as repeating row 0.
            auto [first, isNew] = firstRow.try_emplace(key, row);
            if (!isNew) {
                check.Fault(
                    name, row,
                    fmt::format("{} \"{}\" repeats row {}, which is the one read", *column, key, first->second));
            }
        }
    }
}

}  // namespace

std::vector<std::string> DataTableCheck::Run() {
    Checker check;
    CheckKeys(check);
    // Remembered so that repeated keys alone do not end the run. With 4 key faults and no column
    // fault the checks go on; a fifth fault from CheckColumns returns at once.
    const size_t keyFaults = check.faults.size();
    CheckColumns(check);
    // Rows that do not bind make every later fault doubtful.
    if (check.faults.size() > keyFaults) return check.faults;
    // DataManager::Init normally starts these two systems. Starting them here when they are empty
    // lets the check run without it; otherwise their loops would find no rows and report nothing.
    if (StagePropGroupSystem::StagePropDatas().empty()) StagePropGroupSystem::Init();
    if (RandomStoreDataSystem::RandomStoreDatas().empty()) RandomStoreDataSystem::Init();
    CheckStages(check);
    CheckStore(check);
    CheckBoxes(check);
    CheckTexts(check);
    const auto& enemies = EnemyDataSystem::EnemyDatas();
    for (const auto& enemy : enemies) {
        // The first enemy's hp array sets the length for all: if it has 30 entries, each of the
        // seven arrays of every enemy must have 30. Calling front is fine here, since the loop
        // body runs only when there is an enemy.
        const size_t levels = enemies.front()->hp.size();
        for (const auto* values :
             {&enemy->hp, &enemy->damage, &enemy->spDamage, &enemy->boomDamage, &enemy->defenseValue}) {
            if (values->size() != levels) check.Fault("EnemyData", enemy->id, "a per-level array is too short");
        }
        for (const auto* values : {&enemy->defensePrecent, &enemy->enemyAttackSpeed}) {
            if (values->size() != levels) check.Fault("EnemyData", enemy->id, "a per-level array is too short");
        }
    }
    for (const auto& debris : DebrisSystem::DebrisDatas()) {
        // Item tests just that the id exists, so kinds that Reward would refuse are allowed here.
        for (int gun : debris->targetID) check.Item("DebrisData", debris->itemID, gun);
    }
    return check.faults;
}

}  // namespace mortwake
