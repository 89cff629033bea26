#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/GameData.h"
#include "data/Quest.h"
#include "data/Reward.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// One chapter of the storyline ("ChapterQuest" table, indexed by Chapter, not by ID): its quests, in the
// record order of Quest, and the reward for clearing it. The chapter's reward is filled (Reward::Empty()
// when absent); the rewards of the quests inside are not.
class ChapterQuest : public GameData<ChapterQuest> {
public:
    static constexpr std::string_view TypeName = "ChapterQuest";
    static constexpr std::string_view FileName = "ChapterQuest";

    // A failure keeps the previous table.
    static void LoadData(std::string_view fileName);
    // The late localisation step for the quests inside the chapters (see Quest::ReplaceDescriptions).
    static void ReplaceDescriptions(const Model::Quest::Translate& translate);

    // The row of a chapter number, or null.
    static std::shared_ptr<const ChapterQuest> Get(int32_t chapter) {
        return GameData<ChapterQuest>::Get(chapter);
    }

    static std::shared_ptr<ChapterQuest> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Chapter", self.chapter);
        v("NextChapter", self.nextChapter);
        v("Reward", self.reward);
        v("Name", self.name);
        v("ClearDialogue", self.clearDialogue);
        v("Quest", self.quest);
    }

    int32_t ID() const { return id; }
    int32_t Chapter() const { return chapter; }
    int32_t NextChapter() const { return nextChapter; }
    const std::shared_ptr<const Model::Reward>& Reward() const { return reward; }
    TextView Name() const { return name.Text(); }
    // The dialogue shown when the chapter is cleared; 0 for none.
    int32_t ClearDialogue() const { return clearDialogue; }
    // The chapter's quests in order (empty when the file marks the list absent).
    const std::vector<std::shared_ptr<const Model::Quest>>& Quest() const { return quest; }

    int32_t id = 0;
    int32_t chapter = 0;
    int32_t nextChapter = 0;
    std::shared_ptr<const Model::Reward> reward;
    TranslatedText name;
    int32_t clearDialogue = 0;
    std::vector<std::shared_ptr<const Model::Quest>> quest;

private:
    static void Install(std::vector<std::shared_ptr<ChapterQuest>> rows);
};

} // namespace Tarnwick::Skarvo::Model
