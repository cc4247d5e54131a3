/*
 * Covers the two ways data comes in: XML tables turned into typed rows, and records kept as text
 * in the preference store. Both rest on the DESCRIBE lines below, which give the field names that
 * attributes and JSON members are matched to. Table tests write their XML into a temporary
 * resource folder before parsing. Record tests go through the static save and load calls and then
 * look into the store directly.
 */
#include "data/data_change.h"

#include <gtest/gtest.h>

#include "data/data_encryption_manager.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

enum class Grade { Low = 0, Mid = 1, High = 2 };

// The defaults here and in the derived row are mostly not zero or empty, so a test can tell a
// field that was left alone from one that was read as nothing.
struct BaseRow {
    virtual ~BaseRow() = default;
    int itemID = 0;
    std::string name = "unnamed";
};

struct SampleRow : BaseRow {
    bool open = true;
    float rate = 0.5f;
    int64_t big = 0;
    Grade grade = Grade::Low;
    std::vector<int> counts{7};
    std::vector<std::string> texts;
    std::vector<Grade> grades{Grade::High};  // arrays of other types are not read from tables
};

// A level of 1 is what a test sees when no usable record was found.
struct SavedRecord {
    int level = 1;
    std::vector<int> owned;
    std::string note;
};

DESCRIBE_ENUM(Grade, Low, Mid, High);
DESCRIBE(BaseRow, void, FIELDS(itemID, name));
// Naming BaseRow as the base is what lets itemID and name bind on a SampleRow. A type without a
// described base gives void.
DESCRIBE(SampleRow, BaseRow, FIELDS(open, rate, big, grade, counts, texts, grades));
DESCRIBE(SavedRecord, void, FIELDS(level, owned, note));

class DataChangeTest : public ::testing::Test {
protected:
    // Points table lookup at this test's own folder, so a table exists only if the test writes it.
    void SetUp() override { Files::SetResourceBase(folder.Path()); }
    void Table(std::string_view name, std::string_view xml) {
        // The loader looks for a table under this path, by its name.
        folder.Write(fmt::format("Resources/DataConfig/XML/{}.xml", name), xml);
    }
    testing::TempFolder folder;
};

TEST_F(DataChangeTest, RowsBindAttributesByFieldNameInheritedIncluded) {
    Table("SampleRow", R"(<?xml version="1.0" encoding="utf-8"?>
<SampleRows>
  <!-- a comment is not a row -->
  <SampleRow itemID="12001" name="" open="0" rate="2.25" big="9000000000" grade="2" counts="1,2,3"
             texts="a,b" grades="0" unknown="x"/>
  <SampleRow/>
  <Other itemID="5"/>
  <SampleRow texts="" counts="1,,3" rate="1,5" open="true" itemID="12" grade="7"/>
</SampleRows>)");
    auto rows = DataChange::ParseXmlData<SampleRow>("SampleRow", "SampleRows", "SampleRow");
    // The comment is skipped, but the element called Other still takes a place, so later rows keep
    // their position in the file.
    ASSERT_EQ(4u, rows.size());

    const SampleRow& first = *rows[0];
    EXPECT_EQ(12001, first.itemID);
    EXPECT_EQ("", first.name);  // an empty text is still a text
    EXPECT_FALSE(first.open);
    EXPECT_FLOAT_EQ(2.25f, first.rate);
    // Nine billion does not fit into 32 bits, so this fails if the value passes through an int.
    EXPECT_EQ(9000000000, first.big);
    EXPECT_EQ(Grade::High, first.grade);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), first.counts);
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), first.texts);
    // The attribute said 0, which would be Low. The default stays because this kind of list is not
    // read.
    EXPECT_EQ(std::vector<Grade>{Grade::High}, first.grades);

    for (int defaults : {1, 2}) {  // no attributes, and an element of another name
        EXPECT_EQ(0, rows[defaults]->itemID);
        EXPECT_EQ("unnamed", rows[defaults]->name);
        EXPECT_EQ(std::vector<int>{7}, rows[defaults]->counts);
    }

    // Values that do not parse leave their own field alone; the rest of the row is read.
    const SampleRow& bad = *rows[3];
    EXPECT_EQ(12, bad.itemID);
    EXPECT_TRUE(bad.open);
    EXPECT_FLOAT_EQ(0.5f, bad.rate);
    // One empty item in "1,,3" rejects the whole list, not just that item.
    EXPECT_EQ(std::vector<int>{7}, bad.counts);
    // An empty attribute gives a list with one empty text, not an empty list.
    EXPECT_EQ(std::vector<std::string>{""}, bad.texts);
    EXPECT_EQ(7, static_cast<int>(bad.grade));  // a number that names no member is kept, as the enum can hold it
}

// A root without rows is a valid table and gives an empty list. Tags that do not match, a root of
// another name and an absent file all throw instead, and the error must carry the table's name.
TEST_F(DataChangeTest, WholeTableFailuresNameTheTable) {
    Table("Broken", "<Brokens><Broken id='1'></Brokens>");
    Table("WrongRoot", "<Others/>");
    Table("Empty", "<Emptys/>");
    EXPECT_TRUE(DataChange::ParseXmlData<SampleRow>("Empty", "Emptys", "Empty").empty());
    for (const char* name : {"Broken", "WrongRoot", "Missing"}) {
        try {
            DataChange::ParseXmlData<SampleRow>(name, std::string(name) + "s", name);
            // Reached only when nothing was thrown.
            ADD_FAILURE() << name << " loaded";
        } catch (const TableError& error) {
            EXPECT_NE(std::string::npos, std::string(error.what()).find(name));
        }
    }
}

// Row 0 is there to show that an empty text list and a numeric enum value raise no fault. Within
// row 1 the faults follow the order of the attributes.
TEST_F(DataChangeTest, TheCheckNamesWhatTheLoaderPassesOver) {
    Table("SampleRow", R"(<SampleRows>
  <SampleRow itemID="12001" counts="1,2" grade="2" texts=""/>
  <SampleRow itemID="x" colour="red" open="yes"/>
  <Other/>
</SampleRows>)");
    auto faults = DataChange::CheckTable(*Types::Of<SampleRow>(), "SampleRow", "SampleRows", "SampleRow");
    EXPECT_EQ((std::vector<std::string>{R"(SampleRow row 1: itemID="x" does not parse)",
                                        "SampleRow row 1: colour is no field of SampleRow",
                                        R"(SampleRow row 1: open="yes" does not parse)",
                                        "SampleRow row 2: an element Other is read as a row of defaults"}),
              faults);
    // Unlike the parser, the check reports an absent table as a single fault and does not throw.
    auto missing = DataChange::CheckTable(*Types::Of<SampleRow>(), "Missing", "Missings", "Missing");
    ASSERT_EQ(1u, missing.size());
    EXPECT_NE(std::string::npos, missing[0].find("Missing"));
}

TEST(DataChange, RewardTextsAndLists) {
    EXPECT_EQ("12001_1", DataChange::DataIntToString(12001, 1));
    std::vector<int> ids{11003, 12001}, counts{500, 1};
    auto texts = DataChange::DataArrIntToString(ids, counts);
    EXPECT_EQ((std::vector<std::string>{"11003_500", "12001_1"}), texts);
    texts.push_back("16009_3_9");
    std::vector<int> readIds, readCounts;
    // Splits each text back into an id and a count. A third part is ignored, so "16009_3_9" gives
    // 16009 and 3.
    DataChange::DataStringToInt(texts, readIds, readCounts);
    EXPECT_EQ((std::vector<int>{11003, 12001, 16009}), readIds);
    EXPECT_EQ((std::vector<int>{500, 1, 3}), readCounts);
    EXPECT_EQ((std::vector<int>{4, 5, 6}), DataChange::StringToIntArray("4_5_6", '_'));
    EXPECT_EQ((std::vector<float>{0.5f, 2}), DataChange::StringToFloatArray("0.5|2", '|'));
}

// The folder is declared before the store, so the store is destroyed first, while its files still
// exist.
class SavedDataTest : public ::testing::Test {
protected:
    void SetUp() override { store = Preferences::Open(folder.Path()); }
    testing::TempFolder folder;
    std::unique_ptr<Preferences> store;
};

// A record's key is the given name followed by its id, as in STAGE_DATA_KEY12. The first-start
// flag is the name followed by "First": it reads as true until SaveInitFirst stores a 1 there.
TEST_F(SavedDataTest, RecordsRoundTripUnderTheirKeys) {
    EXPECT_EQ(1, (DataEncryptionManager::LoadData<SavedRecord>("CONSUME_ITEM", 11003).level));
    EXPECT_FALSE(store->Has("CONSUME_ITEM11003"));  // reading writes nothing

    DataEncryptionManager::SaveData("STAGE_DATA_KEY", 12, SavedRecord{3, {1, 2}, "ok"});
    EXPECT_TRUE(store->Has("STAGE_DATA_KEY12"));
    auto back = DataEncryptionManager::LoadData<SavedRecord>("STAGE_DATA_KEY", 12);
    EXPECT_EQ(3, back.level);
    EXPECT_EQ((std::vector<int>{1, 2}), back.owned);

    EXPECT_TRUE(DataEncryptionManager::LoadInitFirst("WEAPON_KEYBASE"));
    DataEncryptionManager::SaveInitFirst("WEAPON_KEYBASE");
    EXPECT_FALSE(DataEncryptionManager::LoadInitFirst("WEAPON_KEYBASE"));
    EXPECT_EQ(1, store->GetInt("WEAPON_KEYBASEFirst"));
}

// Text that breaks off and a level of the wrong type both lead to the default level of 1, without
// an error reaching the caller.
TEST_F(SavedDataTest, ADamagedRecordCountsAsAbsent) {
    store->SetText("PLAYER_DATA", "{\"level\": 4, ");
    EXPECT_EQ(1, DataEncryptionManager::LoadUniqueData<SavedRecord>("PLAYER_DATA").level);
    store->SetText("PLAYER_DATA", "{\"level\": \"four\"}");
    EXPECT_EQ(1, DataEncryptionManager::LoadUniqueData<SavedRecord>("PLAYER_DATA").level);
}

TEST_F(SavedDataTest, JsonListsAreOneRecordALine) {
    DataChange::SaveToJson("Props", std::vector<SavedRecord>{{2, {}, "a"}, {5, {9}, "b"}});
    std::string stored = store->GetText("DATAS_Props");
    // Two records give one line break, so it separates records and does not end the last one.
    EXPECT_EQ(1, std::count(stored.begin(), stored.end(), '\n'));
    auto list = DataChange::ParseJsonList<SavedRecord>("Props");
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ(5, list[1].level);
    EXPECT_TRUE(DataChange::ParseJsonList<SavedRecord>("Nothing").empty());

    SavedRecord kept{8, {}, "kept"};
    // With nothing stored under the name the target keeps its values. This is why it is filled
    // with 8 first.
    DataChange::ParseJson("Nothing", kept);
    EXPECT_EQ(8, kept.level);
    DataChange::SaveToJson("One", SavedRecord{6, {}, ""});
    DataChange::ParseJson("One", kept);
    EXPECT_EQ(6, kept.level);
}

}  // namespace
}  // namespace mortwake
