/*
 * Checks how Achievement takes family and step from a row id, how a load groups rows by family,
 * and that a refused load leaves the earlier table in place. Row builds bare records, and Load
 * hands them to the in-memory loader before it runs LoadData on the static table.
 */
#include "data/Achievement.h"

#include <gtest/gtest.h>

#include "core/StandardExceptions.h"
#include "data/InvalidDataException.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

std::shared_ptr<Achievement> Row(int32_t id) {
    auto row = std::make_shared<Achievement>();
    row->id = id;
    row->value = id % 100;
    return row;
}

void Load(ScopedMemoryLoader& loader, std::vector<std::shared_ptr<Achievement>> rows) {
    loader->PutRows<Achievement>("Achievement", rows);
    Achievement::LoadData("Achievement");
}

} // namespace

TEST(AchievementTest, FamilyAndStepComeFromTheDigitsOfTheId) {
    struct Case {
        int32_t id;
        std::optional<int32_t> family;
        std::optional<int32_t> step;
    };
    // Digits count from the left: skip two, the next three are the family, and the next two minus
    // one are the step. So 12345678 splits into 12, 345, 67 and 8, giving family 345 and step 66.
    // Six digits or a negative id give no value.
    for (const Case& c :
         {Case{1000304, 3, 3}, Case{1012501, 125, 0}, Case{1000300, 3, -1}, Case{12345678, 345, 66},
          Case{999999, std::nullopt, std::nullopt}, Case{-1000304, std::nullopt, std::nullopt}}) {
        EXPECT_EQ(Achievement::FamilyIDOf(c.id), c.family) << c.id;
        EXPECT_EQ(Achievement::StepOf(c.id), c.step) << c.id;
    }
}

TEST(AchievementTest, StepsAreGroupedByFamily) {
    ScopedMemoryLoader loader;
    // The rows are shuffled on purpose: family 125 comes first, and the steps of family 3 arrive
    // as 1, 0, 3, 2.
    Load(loader, {Row(1012502), Row(1000302), Row(1000301), Row(1000304), Row(1000303), Row(1012501)});
    EXPECT_EQ(Achievement::Get(3, 3)->ID(), 1000304);
    EXPECT_EQ(Achievement::Get(3, 3)->FamilyID(), 3);
    EXPECT_EQ(Achievement::Get(3, 3)->Step(), 3);
    // An unknown step and an unknown family both give an empty pointer.
    EXPECT_FALSE(Achievement::Get(3, 7));
    EXPECT_FALSE(Achievement::Get(4, 0));
    EXPECT_EQ(Achievement::Get(1000304), Achievement::Get(3, 3));
    EXPECT_EQ(Achievement::Get(125, 0)->Reward(), Reward::Empty());

    // Families in the order of their first row; steps ascending.
    const auto byFamily = Achievement::ByFamily();
    std::vector<int32_t> families;
    for (const auto& [family, steps] : byFamily)
        families.push_back(family);
    EXPECT_EQ(families, (std::vector<int32_t>{125, 3}));
    std::vector<int32_t> steps;
    for (const auto& [step, row] : *byFamily[3])
        steps.push_back(step);
    EXPECT_EQ(steps, (std::vector<int32_t>{0, 1, 2, 3}));
}

TEST(AchievementTest, RefusedIdsKeepThePreviousTable) {
    ScopedMemoryLoader loader;
    Load(loader, {Row(1000301)});
    // Two rows of one family and step (the first two digits differ).
    EXPECT_THROW(Load(loader, {Row(1000304), Row(2000304)}), ArgumentException);
    EXPECT_THROW(Load(loader, {Row(100030)}), InvalidDataException);
    EXPECT_EQ(Achievement::Get(3, 0)->ID(), 1000301);
    // This id stood first in the refused list, so its absence shows that no part of that load got
    // in.
    EXPECT_FALSE(Achievement::Get(1000304));
}
