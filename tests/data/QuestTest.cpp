/*
 * Checks the quest table: the list sorted by show order, the filling of absent rewards, and
 * descriptions that are first translated and later replaced. Quests and translations both come
 * from memory tables into static state. Replacing descriptions must reach every lookup while rows
 * already handed out stay unchanged.
 */
#include "data/Quest.h"

#include <gtest/gtest.h>

#include "data/LocalComponent.h"
#include "data/Translator.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Localization::LocalComponent;
using Tarnwick::Skarvo::Localization::Translator;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

// The description key ends in the quest id, so a translation can be aimed at a single row.
std::shared_ptr<Quest> Row(int32_t id, int32_t showOrder, std::shared_ptr<const Reward> reward = nullptr) {
    auto row = std::make_shared<Quest>();
    row->id = id;
    row->showOrder = showOrder;
    row->goalTrait = GoalTrait::UpgradeBuilding;
    row->key = 1100100;
    row->value = 2;
    row->reward = std::move(reward);
    row->desc = TranslatedText::Of("quest.desc." + std::to_string(id), std::nullopt);
    return row;
}

class QuestTest : public ::testing::Test {
protected:
    // Translations are static as well; without this the English text would remain for later tests.
    void TearDown() override { Translator::Clear(); }
    ScopedMemoryLoader loader;
};

} // namespace

TEST_F(QuestTest, OrderedByShowOrderKeepingLoadOrderAndRewardsFilled) {
    auto reward = std::make_shared<Reward>(10, 5, nullptr, 0, 0);
    // 301 and 303 share show order 2 and keep their load order behind 302, which has order 1.
    loader->PutRows<Quest>("Quest", {Row(301, 2), Row(302, 1, reward), Row(303, 2)});
    Quest::LoadData("Quest");

    const auto ordered = Quest::OrderedQuests();
    ASSERT_EQ(ordered.Count(), 3);
    EXPECT_EQ(ordered[0]->ID(), 302);
    EXPECT_EQ(ordered[1]->ID(), 301);
    EXPECT_EQ(ordered[2]->ID(), 303);
    // An absent reward reads the shared empty one, which cannot be changed through the row.
    EXPECT_EQ(Quest::Get(301)->Reward(), Reward::Empty());
    EXPECT_EQ(Quest::Get(302)->Reward()->LordXP(), 10);
    EXPECT_EQ(Quest::Get(303)->GoalTrait(), GoalTrait::UpgradeBuilding);
    EXPECT_EQ(Quest::MaxQuestCount, 10);
}

TEST_F(QuestTest, DescriptionsAreTranslatedWhileReadAndReplacedLate) {
    auto text = std::make_shared<LocalComponent>();
    text->key = "quest.desc.301";
    text->en = "Upgrade {0} to level {1}";
    loader->PutRows<LocalComponent>("Localization_en", {text});
    Translator::LoadTable(Tarnwick::Skarvo::Localization::LanguageCode::English);
    loader->PutRows<Quest>("Quest", {Row(301, 2), Row(302, 1)});
    Quest::LoadData("Quest");
    // Held across the replacement on purpose, to compare the old row with the new one at the end.
    const auto before = Quest::Get(301);
    // The placeholders come back unfilled; putting in the final wording is left to
    // ReplaceDescriptions.
    EXPECT_EQ(before->Desc(), "Upgrade {0} to level {1}");
    EXPECT_EQ(before->DescKey(), "quest.desc.301");

    // The callback gets a quest and returns its new text. The key is kept, so DescKey still
    // answers as before.
    Quest::ReplaceDescriptions([](const Quest& quest) { return "Goal of " + std::to_string(quest.ID()); });
    EXPECT_EQ(Quest::Get(301)->Desc(), "Goal of 301");
    EXPECT_EQ(Quest::Get(301)->DescKey(), "quest.desc.301");
    // The sorted list has to show the new text too, or it would disagree with the lookup by id.
    EXPECT_EQ(Quest::OrderedQuests()[0]->Desc(), "Goal of 302");
    // A row handed out before keeps its text: shared rows never change.
    EXPECT_EQ(before->Desc(), "Upgrade {0} to level {1}");
}
