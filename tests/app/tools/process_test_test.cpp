/*
 * Checks that a record survives being kept in the preferences as byte values joined by dashes.
 * SerializeToBinary() stores the text under "DATA_" plus the name, and DeserializeWithBinary()
 * rebuilds the record or returns an empty result, so callers must test it before use.
 */
#include "app/tools/process_test.h"

#include <gtest/gtest.h>

#include "engine/platform/preferences.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

class ProcessTestBench : public ::testing::Test {
protected:
    void SetUp() override { store = Preferences::Open(folder.Path()); }
    testing::TempFolder folder;
    std::unique_ptr<Preferences> store;
};

TEST_F(ProcessTestBench, KeepsARecordAsByteTextAndReadsItBack) {
    ProcessTest::SerializeToBinary("pupil", Student{.ID = 10, .Time = "2026-06-01 12:00:00"});
    EXPECT_EQ('1', store->GetText("DATA_pupil").at(0));  // "123-34-..." for {"ID":...
    auto read = ProcessTest::DeserializeWithBinary<Student>("pupil");
    ASSERT_TRUE(read);
    EXPECT_EQ(10, read->ID);
    EXPECT_EQ("2026-06-01 12:00:00", read->Time);
    EXPECT_FALSE(ProcessTest::DeserializeWithBinary<Student>("absent"));
}

TEST_F(ProcessTestBench, BytesThatAreNoRecordCountAsAbsent) {
    // The last text is made of valid bytes and still fails, because it spells an array where a
    // record needs an object.
    for (const char* text : {"300-1", "12--3", "x", "91-93"}) {  // out of range, empty piece, no number, "[]"
        store->SetText("DATA_bad", text);
        EXPECT_FALSE(ProcessTest::DeserializeWithBinary<Student>("bad")) << text;
    }
    // Both ends of the byte range, 0 and 255, are accepted.
    EXPECT_EQ((std::vector<uint8_t>{1, 255, 0}), ProcessTest::StringToByte("1-255-0"));
}

}  // namespace
}  // namespace mortwake
