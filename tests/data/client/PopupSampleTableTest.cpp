// The sample "Popup" table, loaded the way the UI manager loads it: rows keyed by ID with their texts in
// English, and the absent No text of the warning row kept absent.

#include <gtest/gtest.h>

#include "data/Popup.h"
#include "tests/support/SampleTablesTest.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;

namespace {

class PopupSampleTableTest : public Testing::SampleTablesTest {};

} // namespace

TEST_F(PopupSampleTableTest, RowsCarryTheirTitleBlocksButtonsAndEnglishTexts) {
    Popup table;
    table.LoadData("Popup");
    ASSERT_GE(table.Datas().size(), 5u);
    for (const auto& [id, row] : table.Datas()) {
        EXPECT_EQ(row->ID(), id);
        EXPECT_EQ(row->TitleText().find('_'), std::string::npos)
            << id << " shows its key: " << row->TitleText();
        EXPECT_FALSE(row->OkText().empty()) << id;
    }
    auto warning = table.Get("Warning");
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->TitleType(), PopupTitleType::Warning);
    EXPECT_FALSE(warning->IsOverwrite());
    EXPECT_TRUE(warning->NoText().empty());
    EXPECT_EQ(warning->TitleText(), "Warning");
    auto confirm = table.Get("Confirm");
    ASSERT_TRUE(confirm);
    EXPECT_TRUE(confirm->IsOverwrite());
    EXPECT_FALSE(confirm->NoText().empty());
    EXPECT_EQ(table.Get("ItemChipBuy")->OkButtonType(), PopupOkType::Amount);
}
