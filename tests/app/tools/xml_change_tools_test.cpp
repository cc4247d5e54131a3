/*
 * Checks two tools for described types: one writes a starter XML table for a row type, the other
 * keeps inspector labels by type and field name. SaveToXml() works from the TypeInfo of CrateRow,
 * while the labels are stored and found by plain strings.
 */
#include "app/tools/xml_change_tools.h"

#include <gtest/gtest.h>

#include "app/tools/inspector_labels.h"
#include "engine/core/describe.h"
#include "engine/platform/files.h"
#include "support/temp_folder.h"

namespace mortwake {

/// A row type of the tests.
struct CrateRow {
    int itemID = 0;
    std::string name;
    std::vector<int> weights;
};
DESCRIBE(CrateRow, void, FIELDS(itemID, name, weights));

namespace {

TEST(XMLChangeTools, WritesTwoRowsOfZerosAndNeverOverwritesATable) {
    testing::TempFolder folder;
    const TypeInfo& type = *Types::Of<CrateRow>();
    ASSERT_TRUE(XMLChangeTools::SaveToXml(folder.Path(), type));
    auto text = Files::Read(XMLChangeTools::TablePath(folder.Path(), type));
    ASSERT_TRUE(text);
    // Text fields get a 0 like numbers do, and a list gets five zeros joined by commas.
    EXPECT_EQ(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<CrateRows>\n"
        "  <CrateRow itemID=\"0\" name=\"0\" weights=\"0,0,0,0,0\" />\n"
        "  <CrateRow itemID=\"0\" name=\"0\" weights=\"0,0,0,0,0\" />\n</CrateRows>\n",
        *text);

    // Puts a different row into the same file, so that a second save would show; it must return
    // false and leave the text unchanged.
    folder.Write("CrateRow.xml", "<CrateRows><CrateRow itemID=\"7\"/></CrateRows>");
    EXPECT_FALSE(XMLChangeTools::SaveToXml(folder.Path(), type));
    EXPECT_EQ("<CrateRows><CrateRow itemID=\"7\"/></CrateRows>",
              *Files::Read(XMLChangeTools::TablePath(folder.Path(), type)));
}

TEST(InspectorLabels, AreFoundByTypeAndField) {
    InspectorLabels::Set("CrateRow", "weights", {.kind = "Name", .texts = {"权重"}, .min = 0, .max = 100});
    const InspectorLabel* label = InspectorLabels::Find("CrateRow", "weights");
    ASSERT_NE(nullptr, label);
    EXPECT_EQ("权重", label->texts.at(0));
    // A field without a label gives null, which callers have to check for.
    EXPECT_EQ(nullptr, InspectorLabels::Find("CrateRow", "name"));
}

}  // namespace
}  // namespace mortwake
