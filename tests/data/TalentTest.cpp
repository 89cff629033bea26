/*
 * Builds small talent trees in memory, category over tier over talent, loads them as the "Talent"
 * table and checks the links and lookups that Talent::LoadData sets up. The results are read
 * through static functions of Talent, so a loaded table outlives the call that made it, and a test
 * that reads talents has to load its own tree first. The later tests look at what stays behind: a
 * modifier already found by a talent, and the whole previous table when a load fails.
 */
#include "data/Talent.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "core/StandardExceptions.h"
#include "data/InvalidDataException.h"
#include "data/Modifier.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

using Talents = std::optional<std::vector<std::shared_ptr<const Talent>>>;
using Tiers = std::optional<std::vector<std::shared_ptr<const TalentTier>>>;

std::shared_ptr<Talent> Row(int32_t id, ModifierTrait trait, bool active = false) {
    auto row = std::make_shared<Talent>();
    row->id = id;
    // The last two digits of the id give the order: 100102 becomes 2.
    row->order = id % 100;
    row->name = TranslatedText::Of("talent.name", "talent.name");
    row->talentMaxPoint = 5;
    row->modifierTrait = trait;
    row->modifierInterval = 20;
    row->active = active;
    row->activeDuration = active ? 600 : 0;
    row->activeCooltime = active ? 3600 : 0;
    return row;
}

std::shared_ptr<TalentTier> Tier(int32_t id, int32_t count, Talents talents) {
    auto tier = std::make_shared<TalentTier>();
    tier->id = id;
    // The hundreds digit of the id gives the tier: 100200 % 1000 is 200, and 200 / 100 is 2.
    tier->tier = id % 1000 / 100;
    // Each tier gets a prerequisite record of its own. Row sets none on the talents, so what a
    // talent returns later comes from the load linking it to its tier.
    auto prerequisite = std::make_shared<Prerequisite>();
    prerequisite->SetCount(count);
    tier->prerequisite = std::move(prerequisite);
    tier->talents = std::move(talents);
    return tier;
}

std::shared_ptr<TalentCategory> Category(int32_t id, TalentCategoryTrait trait, Tiers tiers) {
    auto category = std::make_shared<TalentCategory>();
    category->id = id;
    category->trait = trait;
    category->tiers = std::move(tiers);
    return category;
}

// War (100000): tier 1 with an enchant talent and a slaughter talent, an absent tier, tier 2 with another
// slaughter talent. Development (200000): the same enchant trait again and a production talent.
std::vector<std::shared_ptr<TalentCategory>> Sample() {
    return {
        Category(
            100000, TalentCategoryTrait::War,
            Tiers::value_type{
                Tier(100100, 0,
                     Talents::value_type{Row(100101, ModifierTrait::EnchantAPAllRate),
                                         Row(100102, ModifierTrait::TalentActiveSlaughter, true)}),
                nullptr,
                Tier(100200, 3, Talents::value_type{Row(100201, ModifierTrait::TalentActiveSlaughter, true)}),
            }),
        Category(
            200000, TalentCategoryTrait::Development,
            Tiers::value_type{Tier(200100, 0,
                                   Talents::value_type{Row(200101, ModifierTrait::EnchantAPAllRate),
                                                       Row(200102, ModifierTrait::ProductionFoodRate)})}),
    };
}

std::vector<int32_t> Ids(const std::vector<std::shared_ptr<const Talent>>& talents) {
    std::vector<int32_t> ids;
    for (const auto& talent : talents)
        ids.push_back(talent->ID());
    return ids;
}

class TalentTest : public ::testing::Test {
protected:
    // The rows have to be in the loader before LoadData asks for the table by the same name.
    void Load(const std::vector<std::shared_ptr<TalentCategory>>& categories) {
        loader->PutRows<TalentCategory>("Talent", categories);
        Talent::LoadData("Talent");
    }

    ScopedMemoryLoader loader;
};

} // namespace

TEST_F(TalentTest, LoadLinksTalentsAndIndexesThemByIdAndTrait) {
    Load(Sample());
    // The absent tier between 100100 and 100200 is skipped without failing the load, and the
    // talents of all tiers come out as one flat list.
    EXPECT_EQ(Ids(Talent::All()), (std::vector<int32_t>{100101, 100102, 100201, 200101, 200102}));

    // The last loaded talent of the slaughter trait.
    ASSERT_TRUE(Talent::SlaughterTalent());
    EXPECT_EQ(Talent::SlaughterTalent()->ID(), 100201);

    // By trait: across categories, in load order; nothing for a trait without talents.
    const auto enchant = Talent::Get(ModifierTrait::EnchantAPAllRate);
    ASSERT_TRUE(enchant);
    EXPECT_EQ(Ids(*enchant), (std::vector<int32_t>{100101, 200101}));
    EXPECT_FALSE(Talent::Get(ModifierTrait::SpeedupResearchRate));

    // Talents share their tier's prerequisite.
    const auto first = Talent::Get(100101);
    const auto second = Talent::Get(100102);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Prerequisite(), second->Prerequisite());
    EXPECT_EQ(Talent::Get(100201)->Prerequisite()->Count(), 3);
    EXPECT_EQ(first->CategoryTrait(), TalentCategoryTrait::War);
    EXPECT_EQ(Talent::Get(200102)->CategoryTrait(), TalentCategoryTrait::Development);
    EXPECT_EQ(Talent::Get(100201)->TierRecord()->ID(), 100200);
    EXPECT_EQ(second->ActiveDuration(), 600);
    EXPECT_FALSE(Talent::Get(100103));

    // The size is four although two categories were loaded, because there is a slot per trait,
    // filled or not. An unfilled slot such as Hero gives null, while Count lies past the slots and
    // throws.
    ASSERT_EQ(Talent::Categories().size(), 4u);
    EXPECT_EQ(Talent::GetCategory(TalentCategoryTrait::War)->ID(), 100000);
    EXPECT_FALSE(Talent::GetCategory(TalentCategoryTrait::Hero));
    EXPECT_THROW(Talent::GetCategory(TalentCategoryTrait::Count), ArgumentOutOfRangeException);
}

TEST_F(TalentTest, NoSlaughterTalentWithoutOne) {
    Load({Category(
        200000, TalentCategoryTrait::Development,
        Tiers::value_type{Tier(200100, 0, Talents::value_type{Row(200101, ModifierTrait::None)})})});
    // Another test in the same process may have loaded a slaughter talent before, so the load has
    // to clear that pointer and not just leave it unset.
    EXPECT_FALSE(Talent::SlaughterTalent());
    // None is indexed like the other traits, so a talent carrying it can be found.
    EXPECT_EQ(Ids(*Talent::Get(ModifierTrait::None)), (std::vector<int32_t>{200101}));
}

TEST_F(TalentTest, CategoryIdIsTheBlockOfHundredThousand) {
    // Steps of 7 from 200000 end at 299995, so the last id of the block is checked separately
    // below.
    for (int32_t id = 200000; id <= 299999; id += 7)
        ASSERT_EQ(Talent::GetCategoryID(id), 200000) << id;
    EXPECT_EQ(Talent::GetCategoryID(299999), 200000);
    EXPECT_EQ(Talent::GetCategoryID(300000), 300000);
    // An id below the first block rounds down to 0: 99999 / 100000 is 0.
    EXPECT_EQ(Talent::GetCategoryID(99999), 0);
}

TEST_F(TalentTest, ModifierIsLookedUpUntilFound) {
    loader->PutRows<Modifier>("Modifier", {});
    Modifier::LoadData("Modifier");
    Load(Sample());
    const auto talent = Talent::Get(100101);
    // With an empty modifier table the lookup finds nothing, and that miss must not be remembered.
    EXPECT_FALSE(talent->Modifier());

    auto modifier = std::make_shared<Modifier>();
    modifier->trait = ModifierTrait::EnchantAPAllRate;
    loader->PutRows<Modifier>("Modifier", {modifier});
    Modifier::LoadData("Modifier");
    // The same talent object asks again after the modifier table was reloaded, and now finds the
    // row.
    const auto found = talent->Modifier();
    ASSERT_TRUE(found);
    loader->PutRows<Modifier>("Modifier", {});
    Modifier::LoadData("Modifier");
    // Once found, the modifier is kept by the talent: the table is empty again, yet the same
    // pointer comes back.
    EXPECT_EQ(talent->Modifier(), found);
}

TEST_F(TalentTest, BrokenTreesFailTheLoadAndKeepThePreviousTable) {
    Load(Sample());
    // Tiers are held as pointers to const, but Tier creates them as non-const objects, so casting
    // the const away to change them is well defined. For the category mutated below this gives
    // tier 200100.
    const auto tier = [](TalentCategory& c) { return std::const_pointer_cast<TalentTier>((*c.tiers)[0]); };
    struct Case {
        const char* what;
        std::function<void(TalentCategory&)> mutate;
    };
    for (const Case& c : {
             Case{"absent tier array", [](TalentCategory& r) { r.tiers.reset(); }},
             Case{"absent talent array", [&](TalentCategory& r) { tier(r)->talents.reset(); }},
             Case{"absent talent", [&](TalentCategory& r) { (*tier(r)->talents)[1] = nullptr; }},
             Case{"trait past the slots", [](TalentCategory& r) { r.trait = TalentCategoryTrait::Count; }},
             Case{"negative trait",
                  [](TalentCategory& r) { r.trait = static_cast<TalentCategoryTrait>(-1); }},
         }) {
        // Sample creates new records on each call, so the damage done in one case does not carry
        // over to the next.
        auto categories = Sample();
        // The second category is the one damaged, so the load meets a sound category first and
        // must still publish nothing of it.
        c.mutate(*categories[1]);
        loader->PutRows<TalentCategory>("Talent", categories);
        EXPECT_THROW(Talent::LoadData("Talent"), InvalidDataException) << c.what;
        // Five talents and 100201 are the results of the first load, which each failed load has to
        // leave in place.
        EXPECT_EQ(Talent::All().size(), 5u) << c.what;
        EXPECT_EQ(Talent::SlaughterTalent()->ID(), 100201) << c.what;
    }
    // An absent category row fails the load as well, unlike an absent tier.
    loader->PutRows<TalentCategory>("Talent", {nullptr});
    EXPECT_THROW(Talent::LoadData("Talent"), InvalidDataException);
}
