/*
 * Loads chapters, which are indexed by chapter number and not by row id, and checks how far the
 * load fills in missing rewards. It then replaces the quest descriptions through a callback, which
 * must leave their text keys alone.
 */
#include "data/ChapterQuest.h"

#include <gtest/gtest.h>

#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

std::shared_ptr<ChapterQuest> Row(int32_t id, int32_t chapter) {
    auto row = std::make_shared<ChapterQuest>();
    row->id = id;
    row->chapter = chapter;
    row->nextChapter = chapter + 1;
    auto quest = std::make_shared<Quest>();
    quest->id = id * 100;
    quest->desc = TranslatedText::Of("chapter.quest", std::nullopt);
    row->quest = {quest};
    return row;
}

} // namespace

TEST(ChapterQuestTest, IndexedByChapterWithOnlyTheChapterRewardFilled) {
    ScopedMemoryLoader loader;
    loader->PutRows<ChapterQuest>("ChapterQuest", {Row(11, 1), Row(12, 2)});
    ChapterQuest::LoadData("ChapterQuest");
    ASSERT_TRUE(ChapterQuest::Get(2));
    EXPECT_EQ(ChapterQuest::Get(2)->ID(), 12);
    // 12 is a row id, and there is no chapter 12.
    EXPECT_FALSE(ChapterQuest::Get(12));
    // Row() sets no reward, so the load supplies the empty one. Readers can count on a chapter's
    // reward but not on that of a quest.
    EXPECT_EQ(ChapterQuest::Get(1)->Reward(), Reward::Empty());
    ASSERT_EQ(ChapterQuest::Get(1)->Quest().size(), 1u);
    EXPECT_FALSE(ChapterQuest::Get(1)->Quest()[0]->Reward()); // quests inside are not filled

    ChapterQuest::ReplaceDescriptions(
        [](const Quest& quest) { return "Chapter goal " + std::to_string(quest.ID()); });
    // The quest id is 12 * 100.
    EXPECT_EQ(ChapterQuest::Get(2)->Quest()[0]->Desc(), "Chapter goal 1200");
    EXPECT_EQ(ChapterQuest::Get(2)->Quest()[0]->DescKey(), "chapter.quest");
    EXPECT_EQ(ChapterQuest::All().size(), 2u);
}
