// The sample alliance research and emblem preset tables, loaded as the client loads them: every research
// level names existing modifiers and alliance buildings, every name has its English text, and each emblem
// part has a default preset.

#include <gtest/gtest.h>

#include <string>

#include "data/AllianceBuilding.h"
#include "data/AllianceFlagPreset.h"
#include "data/AllianceResearch.h"
#include "data/Modifier.h"
#include "tests/support/SampleTablesTest.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;

namespace {

// Both helpers use EXPECT, so a bad row is recorded under its label and the loop goes on to the
// next one; one run can report several faulty rows.
class AllianceSampleTablesTest : public Testing::SampleTablesTest {
protected:
    static void ExpectText(const std::string& text, const std::string& where) {
        EXPECT_FALSE(text.empty()) << where;
        // A text that still holds an underscore is taken for its own key, left untranslated.
        // English text in these tables therefore can't contain an underscore itself.
        EXPECT_EQ(text.find('_'), std::string::npos) << where << " shows its key: " << text;
    }
    static void ExpectBuilding(int32_t id, const std::string& where) {
        // An ID of 0 means that no alliance building is needed; other IDs must resolve to a row.
        EXPECT_TRUE(id == 0 || AllianceBuilding::Get(id)) << where << " names alliance building " << id;
    }
};

} // namespace

TEST_F(AllianceSampleTablesTest, ResearchLevelsNameRowsThatExist) {
    ASSERT_FALSE(AllianceResearch::All().empty());
    EXPECT_FALSE(AllianceResearch::Defaults().empty());
    for (const auto& category : AllianceResearch::Categories()) {
        // The category list can hold null entries, which are passed over.
        if (!category) continue;
        ExpectText(category->Name(), "category " + std::to_string(category->ID()));
        if (category->Prerequisite())
            ExpectBuilding(category->Prerequisite()->AllianceBuildingID(),
                           "category " + std::to_string(category->ID()));
    }
    for (const auto& row : AllianceResearch::All()) {
        const std::string where = "research " + std::to_string(row->ID());
        ASSERT_TRUE(row->Family()) << where;
        ExpectText(row->Name(), where);
        ExpectText(row->Desc(), where);
        // A level's row ID is its family ID plus the level: level 3 of a family 5000 must be row
        // 5003.
        EXPECT_EQ(row->FamilyID() + row->Level(), row->ID()) << where;
        ASSERT_TRUE(row->Prerequisite()) << where;
        ExpectBuilding(row->Prerequisite()->AllianceBuildingID(), where);
        // Level 0 rows are exempt: only from level 1 up must a row have goal points and a cost.
        if (row->Level() > 0) {
            EXPECT_GT(row->GoalPoint(), 0) << where;
            EXPECT_TRUE(row->Cost()) << where;
        }
        if (const auto& effects = row->AllianceResearchModifier()) {
            for (const auto& effect : *effects) {
                ASSERT_TRUE(effect) << where;
                EXPECT_TRUE(Modifier::Get(effect->ModifierTrait()))
                    << where << " names modifier " << static_cast<int>(effect->ModifierTrait());
            }
        }
    }
    // These modifiers are checked by trait, whether or not a research row names them.
    for (const auto trait :
         {ModifierTrait::AllianceMemberCount, ModifierTrait::AllianceRank2Count,
          ModifierTrait::AllianceRank3Count, ModifierTrait::AllianceRank4Count, ModifierTrait::AllianceTax,
          ModifierTrait::AllianceMaxFlag, ModifierTrait::MaxHelpValue}) {
        // The next line dereferences the modifier, so a missing one has to end the test here.
        ASSERT_TRUE(Modifier::Get(trait)) << static_cast<int>(trait);
        ExpectText(Modifier::Get(trait)->Name(), "modifier " + std::to_string(static_cast<int>(trait)));
    }
}

TEST_F(AllianceSampleTablesTest, EveryEmblemPartHasADefaultPreset) {
    // The loops below would pass on an empty table without checking a thing, so the counts come
    // first.
    ASSERT_GT(AllianceFlagPreset::ShapeData().Count(), 0);
    ASSERT_GT(AllianceFlagPreset::ColorData().Count(), 0);
    ASSERT_GT(AllianceFlagPreset::MarkData().Count(), 0);
    for (const auto& [id, color] : AllianceFlagPreset::ColorData()) {
        EXPECT_EQ(color->Hex().size(), 7u) << id;
        EXPECT_EQ(color->Hex().front(), '#') << id;
    }
    for (const auto& [id, shape] : AllianceFlagPreset::ShapeData()) {
        EXPECT_FALSE(shape->Icon().empty()) << id;
        // The texture position counts from zero: rows 0 to 5 and columns 0 to 8 pass, which allows
        // 6 x 9 = 54 cells. Marks have the same bounds.
        EXPECT_LT(shape->TexRow(), 6) << id;
        EXPECT_LT(shape->TexCol(), 9) << id;
    }
    for (const auto& [id, mark] : AllianceFlagPreset::MarkData()) {
        EXPECT_FALSE(mark->Icon().empty()) << id;
        EXPECT_LT(mark->TexRow(), 6) << id;
        EXPECT_LT(mark->TexCol(), 9) << id;
    }
}
