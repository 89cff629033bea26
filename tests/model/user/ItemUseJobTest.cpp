#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "data/GameData.h"
#include "data/Item.h"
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

// The seconds a cell's time tag says ("1m", "15m", "1h", "2d"); -1 for a tag that is no time.
int64_t TaggedSeconds(const std::string& tag) {
    if (tag.size() < 2 || tag.find_first_not_of("0123456789") != tag.size() - 1) return -1;
    const int64_t count = std::stoll(tag.substr(0, tag.size() - 1));
    switch (tag.back()) {
    case 's':
        return count;
    case 'm':
        return count * 60;
    case 'h':
        return count * 3600;
    case 'd':
        return count * 86400;
    default:
        return -1;
    }
}

// Every speed-up of the sample (an item whose use takes time off a job, and every item drawn with a
// speed-up's clock) takes time off, and its cell's time tag says how much.
TEST(ItemUseJobTest, EverySampleSpeedUpTagsTheTimeItTakesOff) {
    int speedUps = 0;
    for (const auto& item : GameData<Item>::All()) {
        const bool shortens =
            ShortenedJob(item->ModifierTrait(), static_cast<int32_t>(ItemUseJob::Construction)) ||
            item->ModifierTrait() == ModifierTrait::ShortenAllianceConstructionValue;
        const bool clock = std::string(item->Icon()).starts_with("Item_Speedup_");
        if (!shortens && !clock) continue;
        ++speedUps;
        const std::string tag(item->AmountText());
        EXPECT_TRUE(shortens) << item->ID() << " is drawn as a speed-up but takes no time off";
        EXPECT_EQ(TaggedSeconds(tag), item->ModifierValue())
            << item->ID() << " takes " << item->ModifierValue() << " s off, its tag reads \"" << tag << "\"";
    }
    EXPECT_GE(speedUps, 5);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model
