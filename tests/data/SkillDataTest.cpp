/*
 * Checks how a skill's stored integers become the numbers in its translated description, with and
 * without a hero. SetUp puts two English texts and one skill, id 1501, into an in-memory loader,
 * then fills the static tables of Translator and SkillData from it; the tests read those tables or
 * change a copy of the skill. A fake hero supplies the abilities and records which categories it
 * is asked for.
 */
#include "data/SkillData.h"

#include <gtest/gtest.h>

#include "data/HeroHelper.h"
#include "data/LocalComponent.h"
#include "data/Translator.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Localization::LanguageCode;
using Tarnwick::Skarvo::Localization::LocalComponent;
using Tarnwick::Skarvo::Localization::Translator;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

// A hero as the description sees it: its gem levels per category and its level.
struct FakeHero {
    int32_t level = 1;
    int32_t battleGems = 0;
    // Mutable because GetSkillAbility is const and still has to note the order of its calls.
    mutable std::vector<SkillCategory> asked;
    int32_t GetSkillAbility(SkillCategory category, const SkillUpgrade& upgrade) const {
        asked.push_back(category);
        // Gems count for the Battle category alone, so a request with another category gives a
        // lower ability and the expected numbers no longer match.
        return HeroHelper::GetSkillAbility(category == SkillCategory::Battle ? battleGems : 0, upgrade,
                                           level);
    }
};
static_assert(SkillAbilitySource<FakeHero>);

std::shared_ptr<SkillUpgrade> Upgrade(int32_t value, int32_t perStep) {
    auto upgrade = std::make_shared<SkillUpgrade>();
    upgrade->modifierTrait = ModifierTrait::ProductionFoodRate;
    upgrade->modifierValue = value;
    upgrade->modifierUpgradeValue = perStep;
    return upgrade;
}

class SkillDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto text = [](std::string key, std::string en) {
            auto row = std::make_shared<LocalComponent>();
            row->key = std::move(key);
            row->en = std::move(en);
            return row;
        };
        loader->PutRows<LocalComponent>(LocalComponent::GetFileName(LanguageCode::English),
                                        {text("skill.desc.two", "Raises attack by {0}% and speed by {1}%."),
                                         text("skill.desc.timed", "For {0}s: attack +{1}%, speed +{2}%.")});
        Translator::LoadTable(LanguageCode::English);

        auto row = std::make_shared<SkillData>();
        row->id = 1501;
        row->category = SkillCategory::Battle;
        row->desc = "skill.desc.two";
        row->skillUpgrade = SkillData::UpgradeList{Upgrade(150, 10), Upgrade(25, 5)};
        loader->PutRows<SkillData>("Skill", {row});
        SkillData::LoadData("Skill");
    }
    // The translation table is static and would otherwise carry over into the next test.
    void TearDown() override { Translator::Clear(); }

    // Returns a value so that a test can change fields without touching the row held by the static
    // table.
    static SkillData Copy() { return *SkillData::Get(1501); }

    ScopedMemoryLoader loader;
};

} // namespace

TEST_F(SkillDataTest, ValueTextsAreTenthsInGeneralForm) {
    struct Case {
        int32_t ability;
        const char* text;
    };
    // Abilities are counted in tenths: 155 gives 15.5, while 200 gives 20 with no trailing ".0".
    for (const Case c : {Case{155, "15.5"}, Case{200, "20"}, Case{25, "2.5"}, Case{1, "0.1"}, Case{0, "0"},
                         Case{-5, "-0.5"}}) {
        EXPECT_EQ(SkillData::FormatValue(c.ability), c.text) << c.ability;
    }
}

TEST_F(SkillDataTest, DescriptionWithoutAHeroUsesThePlainValues) {
    const auto skill = SkillData::Get(1501);
    EXPECT_EQ(skill->GetDescription(nullptr), "Raises attack by 15% and speed by 2.5%.");
    // The cast gives the null a hero type, and a missing hero must read the same as a bare
    // nullptr.
    EXPECT_EQ(skill->GetDescription(static_cast<const FakeHero*>(nullptr)),
              "Raises attack by 15% and speed by 2.5%.");
    EXPECT_EQ(skill->Desc(), "skill.desc.two"); // kept as the key, translated when shown

    // A positive duration comes first.
    SkillData timed = Copy();
    timed.desc = "skill.desc.timed";
    // The duration takes {0} undivided, as 3, and moves the upgrades along: 150 becomes {1} as 15,
    // and 25 becomes {2} as 2.5.
    timed.duration = 3;
    EXPECT_EQ(timed.GetDescription(nullptr), "For 3s: attack +15%, speed +2.5%.");
}

TEST_F(SkillDataTest, DescriptionWithAHeroUsesItsAbilities) {
    FakeHero hero;
    hero.level = 10;
    hero.battleGems = 5;
    // 150 + 10 x 14 = 290 and 25 + 5 x 14 = 95.
    EXPECT_EQ(SkillData::Get(1501)->GetDescription(&hero), "Raises attack by 29% and speed by 9.5%.");
    // One request per upgrade, each with the skill's own category.
    EXPECT_EQ(hero.asked, (std::vector<SkillCategory>{SkillCategory::Battle, SkillCategory::Battle}));
    const auto shared = std::make_shared<FakeHero>(hero);
    EXPECT_EQ(SkillData::Get(1501)->GetDescription(shared), "Raises attack by 29% and speed by 9.5%.");
}

TEST_F(SkillDataTest, DescriptionsThatDoNotFitTheirValues) {
    SkillData skill = Copy();
    // One value for a text that asks for {0} and {1}: the error text replaces the whole
    // description, and no exception is thrown.
    skill.skillUpgrade = SkillData::UpgradeList{Upgrade(150, 0)};
    EXPECT_EQ(skill.GetDescription(nullptr), "Arguments Error!");
    skill.skillUpgrade.reset();
    EXPECT_EQ(skill.GetDescription(nullptr), "Arguments Error!");
    // SetUp stored no text under this key, so the key itself comes back. It has no placeholders,
    // so neither a lack of values nor two spare ones count as an error.
    skill.desc = "skill.desc.plain";
    EXPECT_EQ(skill.GetDescription(nullptr), "skill.desc.plain");
    EXPECT_EQ(skill.GetDescription(std::vector<std::string>{"1", "2"}), "skill.desc.plain");
}
