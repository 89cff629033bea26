#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

#include "data/ModifierTrait.h"
#include "model/user/ItemUseJob.h"

namespace Tarnwick::Skarvo::Model {
namespace {

// The one rule both the client and the local server read for what a use shortens.
TEST(ItemUseJobTest, ShortenedJobReadsTheTraitOrTheJobAShortenAllUseNames) {
    struct Case {
        ModifierTrait trait;
        int32_t modifier;
        std::optional<ItemUseJob> job;
    };
    const Case cases[] = {
        {ModifierTrait::ShortenConstructionValue, 0, ItemUseJob::Construction},
        {ModifierTrait::ShortenResearchValue, 6, ItemUseJob::Research}, // the use's job does not matter
        {ModifierTrait::ShortenTrainValue, 0, ItemUseJob::Train},
        {ModifierTrait::ShortenHeroValue, 0, ItemUseJob::Hero},
        {ModifierTrait::ShortenHealValue, 0, ItemUseJob::Heal},
        {ModifierTrait::ShortenForgeValue, 0, ItemUseJob::Forge},
        {ModifierTrait::ShortenAllValue, 1, ItemUseJob::Construction},
        {ModifierTrait::ShortenAllValue, 6, ItemUseJob::Forge},
        {ModifierTrait::ShortenAllValue, 7, ItemUseJob::Convert},
        {ModifierTrait::ShortenAllValue, 0, ItemUseJob::None},
        {ModifierTrait::ShortenAllValue, 8, ItemUseJob::None},
        {ModifierTrait::ShortenAllValue, -1, ItemUseJob::None},
        {ModifierTrait::AddFoodValue, 1, std::nullopt},
        {ModifierTrait::ShortenAllianceConstructionValue, 1, std::nullopt},
        {ModifierTrait::ShortenMarchRate, 1, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.job, ShortenedJob(c.trait, c.modifier))
            << "trait " << static_cast<int32_t>(c.trait) << ", job " << c.modifier;
}

} // namespace
} // namespace Tarnwick::Skarvo::Model
