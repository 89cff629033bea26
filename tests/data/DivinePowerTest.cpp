/*
 * Checks the lookups over a tree of powers, skills, tiers and sub skills, which one load flattens
 * into indexes by ID and by trait. The small builders make one level of the tree each, and Sample
 * joins them into a tree that is deliberately out of order. Some lookups go down the tree, others
 * go from a sub skill up to its tier or skill, and the predecessor lookups follow the order and
 * tier numbers. The indexes are static, so a refused load is checked against those of the load
 * before it.
 */
#include "data/DivinePower.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/StandardExceptions.h"
#include "data/InvalidDataException.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

// An empty optional is a list absent from the row, which the load refuses, whereas a list with no
// entries is accepted.
template <class T> using Rows = std::optional<std::vector<std::shared_ptr<const T>>>;

std::shared_ptr<DivinePowerSubSkill> Sub(int32_t id) {
    auto row = std::make_shared<DivinePowerSubSkill>();
    row->id = id;
    row->maxPoint = 5;
    row->modifierTrait = ModifierTrait::DivinePowerFoodRate;
    row->modifierInterval = 10;
    return row;
}

// Makes its sub skills from their IDs alone and always sets the list, so a tier built here never
// lacks one, even if it is empty.
std::shared_ptr<DivinePowerSkillTier> Tier(int32_t id, int32_t tier, std::vector<int32_t> subSkills) {
    auto row = std::make_shared<DivinePowerSkillTier>();
    row->id = id;
    row->tier = tier;
    Rows<DivinePowerSubSkill>::value_type list;
    for (int32_t subSkill : subSkills)
        list.push_back(Sub(subSkill));
    row->subSkills = std::move(list);
    return row;
}

// order gives the skill's place in the chain, independent of where it stands in the list. tiers
// may be an empty optional, to build a row the load must refuse.
std::shared_ptr<DivinePowerSkill> Skill(int32_t id, DivinePowerSkillTrait trait, int32_t order,
                                        Rows<DivinePowerSkillTier> tiers) {
    auto row = std::make_shared<DivinePowerSkill>();
    row->id = id;
    row->trait = trait;
    row->order = order;
    row->tiers = std::move(tiers);
    return row;
}

// A power has no number of its own here, and its trait is the key that must not repeat.
std::shared_ptr<DivinePower> Power(DivinePowerTrait trait, Rows<DivinePowerSkill> skills) {
    auto row = std::make_shared<DivinePower>();
    row->trait = trait;
    row->skills = std::move(skills);
    return row;
}

// The IDs follow the path down the tree: sub skill 10121 is in tier 1012 of skill 101. Tier 2 is
// listed before tier 1, so a lookup that went by list position would give a wrong predecessor.
std::vector<std::shared_ptr<DivinePower>> Sample() {
    using Skills = Rows<DivinePowerSkill>::value_type;
    using Tiers = Rows<DivinePowerSkillTier>::value_type;
    // Development: skills listed out of chain order (3, 1, 2); War: one skill.
    return {Power(DivinePowerTrait::Development,
                  Skills{Skill(103, DivinePowerSkillTrait::TimeControl, 3, Tiers{}),
                         Skill(101, DivinePowerSkillTrait::TimeControl, 1,
                               Tiers{Tier(1012, 2, {10121}), Tier(1011, 1, {10111, 10112})}),
                         Skill(102, DivinePowerSkillTrait::WildGrowth, 2, Tiers{})}),
            Power(DivinePowerTrait::War,
                  Skills{Skill(201, DivinePowerSkillTrait::Crusade, 1, Tiers{Tier(2011, 1, {20111})})})};
}

void Load(ScopedMemoryLoader& loader, const std::vector<std::shared_ptr<DivinePower>>& powers) {
    loader->PutRows<DivinePower>("DivinePower", powers);
    DivinePower::LoadData("DivinePower");
}

std::vector<int32_t> Ids(const std::vector<std::shared_ptr<const DivinePowerSubSkill>>& list) {
    std::vector<int32_t> ids;
    for (const auto& row : list)
        ids.push_back(row->ID());
    return ids;
}

} // namespace

// Checked in a fresh run of this test binary (the "threadsafe" death test style re-executes it), so no
// load by another test of the process can have happened first.
TEST(DivinePowerTest, LookupsBeforeTheLoadFindNothing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in a child process whose result comes back as its exit code, so the
    // lookups are folded into one flag and 0 means that each of them found nothing.
    EXPECT_EXIT(
        {
            std::shared_ptr<const DivinePowerSkill> skill;
            std::shared_ptr<const DivinePowerSkillTier> tier;
            const bool nothing =
                !DivinePower::Exist(DivinePowerTrait::War) && !DivinePower::Get(DivinePowerTrait::War) &&
                !DivinePower::ExistSkill(101) && !DivinePower::GetSkill(DivinePowerSkillTrait::Crusade) &&
                !DivinePower::ExistSubSkillToSkillTier(10111) && !DivinePower::TryGetPreSkill(102, skill) &&
                !DivinePower::TryGetPreSkillTier(10121, tier) && !DivinePower::TryGetSkill(10121, skill) &&
                DivinePower::GetSubSkillList(101).empty() && DivinePower::All().empty();
            std::exit(nothing ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(DivinePowerTest, TreeLookupsAndPredecessors) {
    ScopedMemoryLoader loader;
    Load(loader, Sample());
    EXPECT_TRUE(DivinePower::Exist(DivinePowerTrait::War));
    EXPECT_FALSE(DivinePower::Exist(DivinePowerTrait::Support));
    EXPECT_EQ(DivinePower::GetSkill(201)->Trait(), DivinePowerSkillTrait::Crusade);
    EXPECT_FALSE(DivinePower::GetSkill(999));
    // The first skill of a kind in file order.
    EXPECT_EQ(DivinePower::GetSkill(DivinePowerSkillTrait::TimeControl)->ID(), 103);
    EXPECT_FALSE(DivinePower::GetSkill(DivinePowerSkillTrait::Purge));
    EXPECT_EQ(DivinePower::GetSkillTier(1011)->Tier(), 1);
    EXPECT_EQ(DivinePower::GetSubSkill(10112)->MaxPoint(), 5);
    // Goes up the tree, from a sub skill to the tier that holds it.
    EXPECT_EQ(DivinePower::GetSubSkillToSkillTier(10112)->ID(), 1011);
    EXPECT_FALSE(DivinePower::ExistSubSkillToSkillTier(99999));

    std::shared_ptr<const DivinePowerSkill> skill;
    EXPECT_FALSE(DivinePower::TryGetPreSkill(101, skill)); // the first of the chain
    EXPECT_FALSE(skill);
    // The chain by order is 101, 102, 103, so 102 comes before 103 although 103 is first in the
    // file.
    ASSERT_TRUE(DivinePower::TryGetPreSkill(103, skill));
    EXPECT_EQ(skill->ID(), 102);
    // skill still holds 102 from the call before, so the null checked next shows that a failed
    // lookup clears its output.
    EXPECT_FALSE(DivinePower::TryGetPreSkill(999, skill));
    EXPECT_FALSE(skill);

    std::shared_ptr<const DivinePowerSkillTier> tier;
    EXPECT_FALSE(DivinePower::TryGetPreSkillTier(10111, tier)); // the lowest tier
    // The argument is a sub skill ID. 10121 lies in tier 2 of its skill, so the answer is the tier
    // 1 row, 1011, although it is listed after 1012.
    ASSERT_TRUE(DivinePower::TryGetPreSkillTier(10121, tier));
    EXPECT_EQ(tier->ID(), 1011);

    ASSERT_TRUE(DivinePower::TryGetSkill(10112, skill));
    EXPECT_EQ(skill->ID(), 101);
    EXPECT_FALSE(DivinePower::TryGetSkill(99999, skill));

    // The sub skills are joined in list order, not by tier number, so the one from tier 2 comes
    // first.
    EXPECT_EQ(Ids(DivinePower::GetSubSkillList(101)), (std::vector<int32_t>{10121, 10111, 10112}));
    // A skill with no tiers and an unknown skill ID both give an empty list, so the result does
    // not tell them apart.
    EXPECT_TRUE(DivinePower::GetSubSkillList(102).empty());
    EXPECT_TRUE(DivinePower::GetSubSkillList(999).empty());
}

TEST(DivinePowerTest, RepeatedKeysAndMissingListsFailTheLoad) {
    ScopedMemoryLoader loader;
    Load(loader, Sample());
    // duplicate selects the expected failure: a repeated key raises ArgumentException, a missing
    // list or entry raises InvalidDataException.
    auto expectRefused = [&](std::vector<std::shared_ptr<DivinePower>> powers, bool duplicate) {
        if (duplicate) {
            EXPECT_THROW(Load(loader, powers), ArgumentException);
        } else {
            EXPECT_THROW(Load(loader, powers), InvalidDataException);
        }
        EXPECT_TRUE(DivinePower::ExistSkill(201)); // the previous indexes stay
    };
    auto twice = Sample();
    // The second War power has an empty skill list, so the repeated trait is the only thing that
    // can be refused.
    twice.push_back(Power(DivinePowerTrait::War, Rows<DivinePowerSkill>::value_type{}));
    expectRefused(twice, true);

    auto skillAcrossPowers = Sample();
    // The power and the skill's trait are both new and only the ID 101 repeats, so skill IDs must
    // be unique across powers.
    skillAcrossPowers.push_back(
        Power(DivinePowerTrait::Support,
              Rows<DivinePowerSkill>::value_type{
                  Skill(101, DivinePowerSkillTrait::Purge, 1, Rows<DivinePowerSkillTier>::value_type{})}));
    expectRefused(skillAcrossPowers, true);

    auto noSkills = Sample();
    // Differs from an empty list, which the power appended in the first case carries, only by the
    // list being absent.
    noSkills.push_back(Power(DivinePowerTrait::Support, std::nullopt));
    expectRefused(noSkills, false);

    auto noTiers = Sample();
    // Skill 301 is a new ID, so the refusal comes from its absent tiers and not from a repeat.
    noTiers.push_back(
        Power(DivinePowerTrait::Support,
              Rows<DivinePowerSkill>::value_type{Skill(301, DivinePowerSkillTrait::Purge, 1, std::nullopt)}));
    expectRefused(noTiers, false);

    auto absentTier = Sample();
    // The tier list is there but its one entry is null, which needs a check for each entry as well
    // as for the list.
    absentTier.push_back(
        Power(DivinePowerTrait::Support,
              Rows<DivinePowerSkill>::value_type{Skill(301, DivinePowerSkillTrait::Purge, 1,
                                                       Rows<DivinePowerSkillTier>::value_type{nullptr})}));
    expectRefused(absentTier, false);
}
