/*
 * Builds small research trees of categories, tiers, families and levels, writes them to an
 * in-memory loader and loads them through AllianceResearch::LoadData. The load flattens each tree
 * into level rows that also answer for their family, tier and category, and the tests read those
 * rows back by id. They cover the links to the next level, the level 0 row made up for a family
 * stored without one, the category slots, the effects, the stored record size and failed loads.
 * The table is static, so a test has to load its sample before reading.
 */
#include "data/AllianceResearch.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "data/ApplicationException.h"
#include "data/InvalidDataException.h"
#include "data/Modifier.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;
using Tarnwick::Skarvo::Testing::TableFixture;

namespace {

using Rows = std::vector<std::shared_ptr<const AllianceResearch>>;

std::shared_ptr<Prerequisite> Requires(int32_t building, int32_t target, int32_t count) {
    auto prerequisite = std::make_shared<Prerequisite>();
    prerequisite->SetAllianceBuildingID(building);
    prerequisite->SetTargetID(target);
    prerequisite->SetCount(count);
    return prerequisite;
}

// The id is the family id plus the level, so level 0 shares its id with the family. Level 0 gets
// no effects array at all, and no level gets a prerequisite here; callers that need one set it
// afterwards.
std::shared_ptr<AllianceResearch> Level(int32_t family, int32_t level, bool withEffects = true) {
    auto row = std::make_shared<AllianceResearch>();
    row->id = family + level;
    row->level = level;
    row->goalPoint = 100 * level;
    if (level > 0 && withEffects) {
        std::vector<std::shared_ptr<const AllianceResearchModifier>> effects;
        for (const auto trait : {ModifierTrait::AllianceMemberCount, ModifierTrait::AllianceRank2Count}) {
            auto effect = std::make_shared<AllianceResearchModifier>();
            effect->modifierTrait = trait;
            // The last digit of the trait keeps the two effects of one level apart: at level 2
            // they come to 28 and 29.
            effect->modifierValue = level * 10 + static_cast<int32_t>(trait) % 10;
            effects.push_back(effect);
        }
        row->allianceResearchModifier = std::move(effects);
    }
    return row;
}

std::shared_ptr<AllianceResearchFamily> Family(int32_t id, int32_t first, int32_t last) {
    auto family = std::make_shared<AllianceResearchFamily>();
    family->id = id;
    family->order = 2;
    family->imageKey = "Icon_" + std::to_string(id);
    family->isWonder = true;
    family->name = TranslatedText::FromKey("AllianceResearch_Name_" + std::to_string(id));
    Rows levels;
    // Both ends are included. Starting at 1 leaves out level 0, which is how a test asks for a
    // family that needs a synthetic row.
    for (int32_t level = first; level <= last; ++level)
        levels.push_back(Level(id, level));
    family->allianceResearch = std::move(levels);
    return family;
}

std::shared_ptr<AllianceResearchTier>
Tier(int32_t id, int32_t number, int32_t count,
     std::vector<std::shared_ptr<const AllianceResearchFamily>> families) {
    auto tier = std::make_shared<AllianceResearchTier>();
    tier->id = id;
    tier->tier = number;
    // The tier's own prerequisite carries just the count, which the load later copies to the
    // levels below it.
    tier->prerequisite = Requires(0, 0, count);
    tier->allianceResearchFamily = std::move(families);
    return tier;
}

std::shared_ptr<AllianceResearchCategory>
Category(int32_t id, AllianceResearchCategoryTrait trait,
         std::vector<std::shared_ptr<const AllianceResearchTier>> tiers) {
    auto category = std::make_shared<AllianceResearchCategory>();
    category->id = id;
    category->trait = trait;
    // The building id differs from the 5600101 used on levels, so a test can tell the category's
    // prerequisite from a level's.
    category->prerequisite = Requires(5600102, 0, 0);
    category->allianceResearchTier = std::move(tiers);
    return category;
}

// Development: a full family (levels 0..5), a family stored without level 0 (1..5); Battle: a tier that
// opens after 3 levels, with a level whose stored prerequisite names another category and count.
std::vector<std::shared_ptr<AllianceResearchCategory>> Sample() {
    auto battleTier = Tier(7202000, 2, 3, {Family(7202100, 0, 1)});
    // The tree holds its rows as pointers to const. Level() created the object as non-const, so
    // casting the const away and writing to it is well defined. The row picked is level 1 of the
    // family, id 7202101.
    auto stray = std::const_pointer_cast<AllianceResearch>(
        (*(*battleTier->allianceResearchFamily)[0]->allianceResearch)[1]);
    stray->prerequisite = Requires(5600101, 7100000, 9);
    return {Category(7100000, AllianceResearchCategoryTrait::Development,
                     {Tier(7101000, 1, 0, {Family(7101100, 0, 5), Family(7101200, 1, 5)})}),
            Category(7200000, AllianceResearchCategoryTrait::Battle, {battleTier})};
}

class AllianceResearchTest : public ::testing::Test {
protected:
    void Load(const std::vector<std::shared_ptr<AllianceResearchCategory>>& categories) {
        loader->PutRows<AllianceResearchCategory>(AllianceResearch::FileName, categories);
        AllianceResearch::LoadData(AllianceResearch::FileName);
    }

    ScopedMemoryLoader loader;
};

} // namespace

TEST_F(AllianceResearchTest, RowsLinkToTheirTreeAndReachTheNextLevel) {
    Load(Sample());
    const auto levelZero = AllianceResearch::Get(7101100);
    ASSERT_TRUE(levelZero);
    EXPECT_EQ(levelZero->MaxLevel(), 5);
    ASSERT_TRUE(levelZero->NextResearch());
    // The link goes from level 0 to level 1 by level number, and the top level 5 below has no
    // successor.
    EXPECT_EQ(levelZero->NextResearch()->ID(), 7101101);
    EXPECT_EQ(AllianceResearch::Get(7101105)->NextResearch(), nullptr);
    EXPECT_EQ(AllianceResearch::Get(7101103)->FamilyID(), 7101100);
    EXPECT_EQ(AllianceResearch::Get(7101103)->Order(), 2);
    EXPECT_TRUE(AllianceResearch::Get(7101103)->IsWonder());
    EXPECT_EQ(AllianceResearch::Get(7101103)->ImageKey(), "Icon_7101100");
    EXPECT_EQ(AllianceResearch::Get(7101103)->Name(), "AllianceResearch_Name_7101100");
    EXPECT_EQ(AllianceResearch::Get(7101103)->Tier(), 1);
    EXPECT_EQ(AllianceResearch::Get(7101103)->CategoryTrait(), AllianceResearchCategoryTrait::Development);
    EXPECT_EQ(AllianceResearch::Get(7101103)->CategoryPrerequisiteBuildingID(), 5600102);
    // An unknown id gives 0 here instead of an error, as the next line shows.
    EXPECT_EQ(AllianceResearch::GetFamilyID(7101103), 7101100);
    EXPECT_EQ(AllianceResearch::GetFamilyID(7109999), 0);

    // Level 0 stored: in Defaults. Stored without: a synthetic row in All only, under the family's id.
    ASSERT_EQ(AllianceResearch::Defaults().size(), 2u);
    // The defaults follow the order of the stored tree. Family 7101200 is missing from them
    // because its level 0 is not stored.
    EXPECT_EQ(AllianceResearch::Defaults()[0]->ID(), 7101100);
    EXPECT_EQ(AllianceResearch::Defaults()[1]->ID(), 7202100);
    const auto synthetic = AllianceResearch::Get(7101200);
    ASSERT_TRUE(synthetic);
    EXPECT_EQ(synthetic->Level(), 0);
    EXPECT_EQ(synthetic->FamilyID(), 7101200);
    ASSERT_TRUE(synthetic->Prerequisite());
    EXPECT_EQ(synthetic->Prerequisite()->TargetID(), 0);
    ASSERT_TRUE(synthetic->Modifiers());
    // The synthetic row has an array with nothing in it, whereas a stored level 0 has no array at
    // all. Code that reads the modifiers has to cope with both.
    EXPECT_TRUE(synthetic->Modifiers()->empty());
    EXPECT_EQ(synthetic->RepresentativeModifier().Modifier(), nullptr);
    // The levels run by their number, so that family still reaches 1 and its top level 5.
    EXPECT_EQ(synthetic->MaxLevel(), 5);
    ASSERT_TRUE(synthetic->NextResearch());
    EXPECT_EQ(synthetic->NextResearch()->ID(), 7101201);
    // That is 14 rows: levels 0 to 5 of the first family, 1 to 5 of the second, its synthetic
    // level 0, and levels 0 and 1 of the Battle family.
    EXPECT_EQ(AllianceResearch::All().size(), 6u + 5u + 1u + 2u);

    // Every level's prerequisite names its own category and its tier's count.
    const auto stray = AllianceResearch::Get(7202101);
    // The stored values were target 7100000 and count 9. The load overwrites both from the
    // enclosing category and tier.
    EXPECT_EQ(stray->Prerequisite()->TargetID(), 7200000);
    EXPECT_EQ(stray->Prerequisite()->Count(), 3);
    EXPECT_EQ(stray->Prerequisite()->AllianceBuildingID(), 5600101); // the rest stays
    // This level was stored without a prerequisite, so the load has to create one before it can
    // fill in the target and count.
    EXPECT_EQ(AllianceResearch::Get(7101102)->Prerequisite()->TargetID(), 7100000);
    EXPECT_EQ(AllianceResearch::Get(7101102)->Prerequisite()->Count(), 0);
}

TEST_F(AllianceResearchTest, CategoriesByTheHundredThousandsDigit) {
    Load(Sample());
    ASSERT_EQ(AllianceResearch::Categories().size(), 4u);
    EXPECT_EQ(AllianceResearch::GetCategory(7200000)->ID(), 7200000);
    // Only the hundred thousands digit selects the slot, so 200000 and 7212345 both reach slot 2
    // although neither is a category id.
    EXPECT_EQ(AllianceResearch::GetCategory(200000)->Trait(), AllianceResearchCategoryTrait::Battle);
    EXPECT_EQ(AllianceResearch::GetCategory(7212345)->Trait(), AllianceResearchCategoryTrait::Battle);
    // There are four slots, for digits 0 to 3. Digit 3 finds a slot with no category, digit 9 lies
    // past the end, and a negative id must be turned away before its digit is used as an index.
    EXPECT_EQ(AllianceResearch::GetCategory(7300000), nullptr); // an empty slot
    EXPECT_EQ(AllianceResearch::GetCategory(7900000), nullptr); // no slot
    EXPECT_EQ(AllianceResearch::GetCategory(-7200000), nullptr);
    EXPECT_TRUE(AllianceResearch::Contains(7100000));
    EXPECT_FALSE(AllianceResearch::Contains(7300000));
}

TEST_F(AllianceResearchTest, EffectsAsModifierValues) {
    Load(Sample());
    const auto row = AllianceResearch::Get(7101102);
    ASSERT_TRUE(row->Modifiers());
    ASSERT_EQ(row->Modifiers()->size(), 2u);
    EXPECT_EQ((*row->Modifiers())[1].Value(), 29);
    // The representative is the first effect, 2 * 10 + 8, and not the largest one, which is 29.
    EXPECT_EQ(row->RepresentativeModifier().Value(), 28);
    EXPECT_FALSE(AllianceResearch::Get(7101100)->Modifiers().has_value()); // stored level 0: no array
    // With no effects to choose from, the representative falls back to a value of 0, so callers
    // need no null check before reading it.
    EXPECT_EQ(AllianceResearch::Get(7101100)->RepresentativeModifier().Value(), 0);
}

TEST_F(AllianceResearchTest, EveryFieldRoundTripsInStoredOrder) {
    auto level = Level(7101100, 1);
    level->prerequisite = Requires(5600101, 0, 0);
    level->cost = std::make_shared<Cost>(0, 100, 200, 0, 0);
    // The five numbers differ so that two fields read in the wrong order would not go unnoticed
    // when the row is loaded below.
    level->pointContribution = 11;
    level->pointMedalReward = 12;
    level->gold = 13;
    level->goldContribution = 14;
    level->goldMedalReward = 15;
    const auto bytes = TableFixture::RecordBytes(*level);
    const auto effectBytes = TableFixture::RecordBytes(*(*level->allianceResearchModifier)[0]);
    EXPECT_EQ(effectBytes.size(), 1u + 4 + 4);
    // The three leading integers are id, level and goal point; the five later ones are the point
    // and gold fields. The effects array adds a presence byte, a 4-byte count and two records of 9
    // bytes, 23 in all.
    EXPECT_EQ(bytes.size(), 1u + 3 * 4 + TableFixture::RecordBytes(*level->prerequisite).size() +
                                TableFixture::RecordBytes(*level->cost).size() + 5 * 4 +
                                (1 + 4 + 2 * effectBytes.size()));

    auto family = Family(7101100, 0, 0);
    // Replaces the generated levels with the hand-filled level 1, keeping a plain level 0 so that
    // no synthetic row is needed.
    family->allianceResearch = Rows{Level(7101100, 0), level};
    Load({Category(7100000, AllianceResearchCategoryTrait::Development, {Tier(7101000, 1, 0, {family})})});
    const auto loaded = AllianceResearch::Get(7101101);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->PointContribution(), 11);
    EXPECT_EQ(loaded->GoldMedalReward(), 15);
    // The 200 went in as the third constructor argument of the cost, so this also checks which
    // resource that position stands for.
    EXPECT_EQ(loaded->Cost()->Resource()->wood, 200);
}

TEST_F(AllianceResearchTest, AFailedLoadKeepsThePreviousTable) {
    Load(Sample());
    auto repeated = Sample();
    auto clash = Family(7101100, 3, 3); // a second family whose level 3 repeats an id
    // The clash goes into the Battle tier while the first 7101103 sits under Development, so ids
    // must be unique across categories and not just within one.
    std::const_pointer_cast<AllianceResearchTier>((*repeated[1]->allianceResearchTier)[0])
        ->allianceResearchFamily->push_back(clash);
    loader->PutRows<AllianceResearchCategory>(AllianceResearch::FileName, repeated);
    EXPECT_THROW(AllianceResearch::LoadData(AllianceResearch::FileName), ApplicationException);

    auto badTrait = Sample();
    // Traits index four slots, so 4 is the first value out of range.
    badTrait[0]->trait = static_cast<AllianceResearchCategoryTrait>(4);
    loader->PutRows<AllianceResearchCategory>(AllianceResearch::FileName, badTrait);
    EXPECT_THROW(AllianceResearch::LoadData(AllianceResearch::FileName), InvalidDataException);

    // After two failed loads the rows, the defaults and the category slots must all still come
    // from the first load.
    EXPECT_TRUE(AllianceResearch::Get(7101105));
    EXPECT_EQ(AllianceResearch::Defaults().size(), 2u);
    EXPECT_EQ(AllianceResearch::GetCategory(7100000)->ID(), 7100000);
}
