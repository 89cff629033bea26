/*
 * Builds a small tree of categories, tiers, families and levels and checks the flat, id-keyed
 * table that loading makes of it. The load adds a level-0 row for each family, links every level
 * to the next one and fills the level prerequisites from the tier and the category. Other values,
 * such as name, order and tier, are reached from a row through its links. The table is static, so
 * lookups see the last load that succeeded, and a load that fails must leave it untouched.
 */
#include "data/Research.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/StandardExceptions.h"
#include "data/ApplicationException.h"
#include "data/InvalidDataException.h"
#include "data/LocalComponent.h"
#include "data/Modifier.h"
#include "data/Translator.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Localization::LocalComponent;
using Tarnwick::Skarvo::Localization::Translator;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

using Levels = std::optional<std::vector<std::shared_ptr<const Research>>>;
using Families = std::optional<std::vector<std::shared_ptr<const ResearchFamily>>>;
using Tiers = std::optional<std::vector<std::shared_ptr<const ResearchTier>>>;

// Amounts are multiples of the level, so a value shows which row it came from: level 2 has time
// 120, modifier value 20 and power 10. The prerequisite gets only its building, 1100102 for level
// 2; target and count are filled in by the load.
std::shared_ptr<Research> Level(int32_t id, int32_t level) {
    auto row = std::make_shared<Research>();
    row->id = id;
    row->level = level;
    row->prerequisite = std::make_shared<Prerequisite>(std::vector<int32_t>{1100100 + level});
    row->cost = std::make_shared<Cost>(60 * level, 100 * level, 0, 0, 0);
    row->modifierTrait = ModifierTrait::SpeedupResearchRate;
    row->modifierValue = 10 * level;
    row->power = 5 * level;
    return row;
}

// A family with `count` levels, ids family id + 1 ...
std::shared_ptr<ResearchFamily> Family(int32_t id, int32_t order, int32_t count) {
    auto family = std::make_shared<ResearchFamily>();
    family->id = id;
    family->order = order;
    family->imageKey = "Research_" + std::to_string(id);
    // The name key differs for each family while the description key is shared, so a single
    // translation row serves every description.
    family->name = TranslatedText::Of("research.name." + std::to_string(id), std::nullopt);
    family->desc = TranslatedText::Of("research.desc", std::nullopt);
    Levels::value_type levels;
    // Levels start at 1 because the load creates the level-0 row itself. Family 301100 with a
    // count of 3 lists 301101 to 301103 and ends up with four rows.
    for (int32_t level = 1; level <= count; ++level)
        levels.push_back(Level(id + level, level));
    family->research = std::move(levels);
    return family;
}

// The count passed here ends up in the prerequisite of every level below the tier; in Sample that
// is 0 for tier 301000 and 5 for tier 302000.
std::shared_ptr<ResearchTier> Tier(int32_t id, int32_t tier, int32_t count, Families families) {
    auto row = std::make_shared<ResearchTier>();
    row->id = id;
    row->tier = tier;
    row->researchFamily = std::move(families);
    auto prerequisite = std::make_shared<Prerequisite>();
    prerequisite->SetCount(count);
    prerequisite->SetTargetID(-1); // never read: the load writes the category id into the levels
    row->prerequisite = std::move(prerequisite);
    return row;
}

// Passing std::nullopt leaves out the tier array, and the load then skips the whole category. A
// null entry inside the array skips just that tier.
std::shared_ptr<ResearchCategory> Category(int32_t id, ResearchCategoryTrait trait, Tiers tiers) {
    auto row = std::make_shared<ResearchCategory>();
    row->id = id;
    row->trait = trait;
    row->name = TranslatedText::Of("research.category", "Category");
    row->tiers = std::move(tiers);
    return row;
}

// Military (300000): tier 1 with one family of three levels, tier 2 (5 levels needed) with families of two
// and one level; an absent tier in between. Development (200000) has no tier array.
std::vector<std::shared_ptr<ResearchCategory>> Sample() {
    // The three families list 3, 2 and 1 levels. With one added level-0 row each, the loaded table
    // has 6 + 3 = 9 rows, the size that later checks rely on.
    return {
        Category(300000, ResearchCategoryTrait::Military,
                 Tiers::value_type{
                     Tier(301000, 1, 0, Families::value_type{Family(301100, 1, 3)}), nullptr,
                     Tier(302000, 2, 5, Families::value_type{Family(302100, 1, 2), Family(302200, 2, 1)})}),
        Category(200000, ResearchCategoryTrait::Development, std::nullopt)};
}

// Keeps the order of the table, so comparing the result checks the order of the rows as well as
// which ids exist.
std::vector<int32_t> Ids() {
    std::vector<int32_t> ids;
    for (const auto& row : Research::All())
        ids.push_back(row->ID());
    return ids;
}

class ResearchTest : public ::testing::Test {
protected:
    void Load(const std::vector<std::shared_ptr<ResearchCategory>>& categories) {
        loader->PutRows<ResearchCategory>("Research", categories);
        Research::LoadData("Research");
    }
    // Translator texts outlive the fixture, so without this the names loaded by one test could
    // still be found by the next.
    void TearDown() override { Translator::Clear(); }

    ScopedMemoryLoader loader;
};

} // namespace

TEST_F(ResearchTest, LoadAddsLevelZeroRowsAndRewritesEveryPrerequisite) {
    auto text = [](std::string key, std::string en) {
        auto row = std::make_shared<LocalComponent>();
        row->key = std::move(key);
        row->en = std::move(en);
        return row;
    };
    // Only family 302200 gets a translated name, since it is the one whose name is read at the end
    // of the test.
    loader->PutRows<LocalComponent>(
        "Localization_en", {text("research.name.302200", "Arms Drill"), text("research.desc", "Drill.")});
    Translator::LoadTable(Localization::LanguageCode::English);
    Load(Sample());
    // A level-0 row takes the id of its family and so comes right before level 1. The null tier
    // and category 200000 contribute nothing.
    EXPECT_EQ(Ids(),
              (std::vector<int32_t>{301100, 301101, 301102, 301103, 302100, 302101, 302102, 302200, 302201}));

    const auto zero = Research::Get(301100);
    const auto first = Research::Get(301101);
    ASSERT_TRUE(zero && first);
    EXPECT_EQ(zero->Level(), 0);
    // Level 0 has no cost object at all, so code that shows a cost must test for null. Power and
    // modifier value are 0, but the modifier trait is the one its levels have.
    EXPECT_FALSE(zero->Cost());
    EXPECT_EQ(zero->Power(), 0);
    EXPECT_EQ(zero->ModifierValue().Value(), 0);
    EXPECT_EQ(zero->ModifierTrait(), ModifierTrait::SpeedupResearchRate);
    EXPECT_EQ(zero->NextResearch(), first);
    // The level-0 row shows level 1's requirement: the very same prerequisite object.
    EXPECT_EQ(zero->Prerequisite(), first->Prerequisite());
    // The building list given in the row survives the rewriting of target and count; level 1 was
    // made with 1100100 + 1.
    EXPECT_EQ(zero->Prerequisite()->Buildings(), (std::vector<int32_t>{1100101}));

    for (int32_t id : {301100, 301101, 301102, 301103, 302100, 302101, 302102, 302200, 302201}) {
        const auto row = Research::Get(id);
        ASSERT_TRUE(row) << id;
        EXPECT_EQ(row->Prerequisite()->TargetID(), 300000) << id;
        // Ids below 302000 belong to tier 1, which asks for 0 levels, and the rest to tier 2,
        // which asks for 5. The level rows were built without a count, so it comes from the tier.
        EXPECT_EQ(row->Prerequisite()->Count(), id < 302000 ? 0 : 5) << id;
        // Family and level also follow from the id alone, 301102 being level 2 of family 301100,
        // and the stored values must agree with that arithmetic.
        EXPECT_EQ(row->FamilyID(), Research::GetFamilyID(id)) << id;
        EXPECT_EQ(row->Level(), Research::GetLevel(id)) << id;
        EXPECT_EQ(Research::GetCategoryID(id), 300000) << id;
    }

    const auto top = Research::Get(301103);
    // The added level-0 row does not count towards MaxLevel: this family has four rows but a
    // maximum of 3.
    EXPECT_EQ(top->MaxLevel(), 3);
    // The chain ends inside the family and does not run on into 302100, the next row of the table.
    EXPECT_FALSE(top->NextResearch());
    EXPECT_EQ(Research::Get(301102)->NextResearch(), top);
    EXPECT_EQ(Research::Get(302201)->MaxLevel(), 1);
    EXPECT_FALSE(Research::Get(302201)->NextResearch());

    // Read through the links.
    const auto second = Research::Get(302201);
    EXPECT_EQ(second->CategoryTrait(), ResearchCategoryTrait::Military);
    EXPECT_EQ(second->Tier(), 2);
    // This is the order of the family within its tier, not of the level: 302200 is the second
    // family of tier 2.
    EXPECT_EQ(second->Order(), 2);
    // Translated while read.
    EXPECT_EQ(second->Name(), "Arms Drill");
    EXPECT_EQ(second->Desc(), "Drill.");
    EXPECT_EQ(second->ImageKey(), "Research_302200");
    EXPECT_EQ(second->Cost()->Time(), 60);
    EXPECT_EQ(second->Power(), 5);
}

TEST_F(ResearchTest, CategoriesAreFoundByTraitAndByIdAndSkippedWithoutTiers) {
    Load(Sample());
    // There are seven slots whatever the file holds, and just one of them is filled here. An
    // unused slot holds null, so code going through them must expect that.
    ASSERT_EQ(Research::Categories().size(), 7u);
    EXPECT_EQ(Research::GetCategory(ResearchCategoryTrait::Military)->ID(), 300000);
    EXPECT_EQ(Research::GetCategory(300000), Research::GetCategory(ResearchCategoryTrait::Military));
    // The hundred-thousands digit of the id picks the slot. 1300000 has a 3 there just like
    // 300000, so both find the same category.
    EXPECT_EQ(Research::GetCategory(1300000), Research::GetCategory(ResearchCategoryTrait::Military));
    EXPECT_TRUE(Research::Contains(300000));

    // The category without tiers has no slot and no rows.
    EXPECT_FALSE(Research::GetCategory(ResearchCategoryTrait::Development));
    EXPECT_FALSE(Research::Contains(200000));
    EXPECT_FALSE(Research::GetCategory(ResearchCategoryTrait::Hero));

    // An id without a row gives 0 here, so callers have to treat 0 as no category.
    EXPECT_EQ(Research::GetCategoryID(999999), 0);
    EXPECT_FALSE(Research::Get(301104));
    // Slots run from 0 to 6. Trait 7, an id with a 7 in the deciding digit and a negative id all
    // throw, whereas an empty slot within the range just gives null.
    EXPECT_THROW(Research::GetCategory(static_cast<ResearchCategoryTrait>(7)), ArgumentOutOfRangeException);
    EXPECT_THROW(Research::GetCategory(700000), ArgumentOutOfRangeException);
    EXPECT_THROW(Research::GetCategory(-100000), ArgumentOutOfRangeException);
}

TEST_F(ResearchTest, IdArithmetic) {
    struct Case {
        int32_t id;
        int32_t family;
        int32_t level;
        int32_t classify;
    };
    // The last two decimal digits are the level, and the id with those digits zeroed is the
    // family: 123456789 gives level 89 and family 123456700. Classify drops the level digits and
    // keeps the last five digits of the rest, so 1234567 becomes 34567 and 10000500 becomes 100005
    // and then 5.
    for (const Case& c : {Case{305, 300, 5, 3}, Case{10000500, 10000500, 0, 5}, Case{301102, 301100, 2, 3011},
                          Case{123456789, 123456700, 89, 34567}, Case{0, 0, 0, 0}}) {
        EXPECT_EQ(Research::GetFamilyID(c.id), c.family) << c.id;
        EXPECT_EQ(Research::GetLevel(c.id), c.level) << c.id;
        EXPECT_EQ(Research::Classify(c.id), c.classify) << c.id;
    }
    // Adds 100 for each step of the family order to the tier id: 302000 + 2 * 100.
    EXPECT_EQ(Research::GetFamilyID(302000, 2), 302200);

    // The overload that takes a trait goes through the loaded category, so it needs a table. Tier
    // 2 of Military is 302000, which makes its first family 302100; Development was skipped by the
    // load and therefore throws.
    Load(Sample());
    EXPECT_EQ(Research::GetFamilyID(ResearchCategoryTrait::Military, 2, 1), 302100);
    EXPECT_THROW(Research::GetFamilyID(ResearchCategoryTrait::Development, 1, 1), InvalidOperationException);
}

TEST_F(ResearchTest, ModifierValueIsLookedUpUntilFoundAndThenKept) {
    auto modifier = std::make_shared<Modifier>();
    modifier->trait = ModifierTrait::SpeedupResearchRate;
    modifier->unit = CalculateUnit::Rate;
    // An empty Modifier table makes the first lookup miss; rows left by an earlier load could
    // otherwise be found.
    loader->PutRows<Modifier>("Modifier", {});
    Modifier::LoadData("Modifier");
    Load(Sample());

    const auto row = Research::Get(301102);
    // A miss is not remembered, so the row can try again later. The value 20 is readable even
    // while the modifier is missing.
    EXPECT_FALSE(row->ModifierValue().Modifier());
    EXPECT_EQ(row->ModifierValue().Value(), 20);

    loader->PutRows<Modifier>("Modifier", {modifier});
    Modifier::LoadData("Modifier");
    const auto found = row->ModifierValue().Modifier();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Unit(), CalculateUnit::Rate);

    // Emptying the table does not take the modifier away from the row. Once a row has found one it
    // keeps that object, so reloading Modifier alone does not refresh such rows.
    loader->PutRows<Modifier>("Modifier", {});
    Modifier::LoadData("Modifier");
    EXPECT_EQ(row->ModifierValue().Modifier(), found);
}

TEST_F(ResearchTest, BrokenTreesFailTheLoadAndKeepThePreviousTable) {
    Load(Sample());
    using Mutation = std::function<void(ResearchCategory&)>;
    // Reaches family 301100, the first of the first tier. The tree links its parts as const, and
    // casting that away is valid because the helpers above create the objects as non-const.
    const auto family = [](ResearchCategory& c) {
        return std::const_pointer_cast<ResearchFamily>((*(*c.tiers)[0]->researchFamily)[0]);
    };
    const auto tier = [](ResearchCategory& c) {
        return std::const_pointer_cast<ResearchTier>((*c.tiers)[0]);
    };
    struct Case {
        const char* what;
        Mutation mutate;
    };
    // Each case damages one link of an otherwise good tree. Level index 2 is the third and last
    // level of family 301100, so a check of the first level alone would not notice it.
    for (const Case& c : {
             Case{"absent level array", [&](ResearchCategory& r) { family(r)->research.reset(); }},
             Case{"empty level array", [&](ResearchCategory& r) { family(r)->research->clear(); }},
             Case{"absent first level", [&](ResearchCategory& r) { (*family(r)->research)[0] = nullptr; }},
             Case{"absent later level", [&](ResearchCategory& r) { (*family(r)->research)[2] = nullptr; }},
             Case{"absent family", [&](ResearchCategory& r) { (*tier(r)->researchFamily)[0] = nullptr; }},
             Case{"absent family array", [&](ResearchCategory& r) { tier(r)->researchFamily.reset(); }},
             Case{"absent level prerequisite",
                  [&](ResearchCategory& r) {
                      // The second level loses its prerequisite while the first keeps its own, so
                      // the load has to look at more than the first level.
                      std::const_pointer_cast<Research>((*family(r)->research)[1])->prerequisite = nullptr;
                  }},
             Case{"absent tier prerequisite", [&](ResearchCategory& r) { tier(r)->prerequisite = nullptr; }},
             Case{"trait past the slots",
                  [&](ResearchCategory& r) { r.trait = static_cast<ResearchCategoryTrait>(7); }},
         }) {
        // A fresh tree for each case keeps the damage of one from causing the failure expected of
        // the next.
        auto categories = Sample();
        c.mutate(*categories[0]);
        loader->PutRows<ResearchCategory>("Research", categories);
        EXPECT_THROW(Research::LoadData("Research"), InvalidDataException) << c.what;
        // The nine rows come from the good load at the start of the test. LoadData therefore has
        // to finish building and checking the new tree before it replaces anything.
        EXPECT_EQ(Research::All().size(), 9u) << c.what;
        EXPECT_EQ(Research::GetCategory(ResearchCategoryTrait::Military)->ID(), 300000) << c.what;
    }

    // An absent category record fails too; only a category without tiers and an absent tier are skipped.
    loader->PutRows<ResearchCategory>("Research", {nullptr});
    EXPECT_THROW(Research::LoadData("Research"), InvalidDataException);
}

TEST_F(ResearchTest, ALevelRowWithItsFamilysIdIsADuplicate) {
    auto categories = Sample();
    auto family = std::const_pointer_cast<ResearchFamily>((*(*categories[0]->tiers)[0]->researchFamily)[0]);
    // Gives level 2 the family's own id, which the load also uses for the level-0 row it adds, so
    // two rows claim 301100.
    std::const_pointer_cast<Research>((*family->research)[1])->id = 301100;
    loader->PutRows<ResearchCategory>("Research", categories);
    // The message is compared as well as the type, because it has to name the id that clashed.
    try {
        Research::LoadData("Research");
        FAIL() << "expected the duplicate id to fail the load";
    } catch (const ApplicationException& error) {
        EXPECT_STREQ(error.what(), "Data id 301100 in type Research duplicated!");
    }
}
