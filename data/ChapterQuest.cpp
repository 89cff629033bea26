/*
 * Loads the chapters and later swaps in translated quest descriptions. Both paths end in Install,
 * which fills absent rewards and rebuilds the index by chapter number.
 */
#include "data/ChapterQuest.h"

#include "data/DataLoader.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

void ChapterQuest::LoadData(std::string_view fileName) {
    Install(DataLoader::Load<ChapterQuest>(fileName));
}

void ChapterQuest::Install(std::vector<std::shared_ptr<ChapterQuest>> rows) {
    for (auto& row : rows) {
        // An absent row is passed over here and left to the index creation below.
        if (row && !row->reward) row->reward = Reward::Empty();
    }
    SetData(DataHolder<ChapterQuest>::Create(std::move(rows),
                                             [](const ChapterQuest& row) { return row.chapter; }));
}

void ChapterQuest::ReplaceDescriptions(const Model::Quest::Translate& translate) {
    std::vector<std::shared_ptr<ChapterQuest>> copies;
    copies.reserve(All().size());
    for (const auto& row : All()) {
        // The copy still shares its quests with the published row, so a translated quest replaces
        // the pointer and the old row keeps its text.
        auto copy = std::make_shared<ChapterQuest>(*row);
        for (auto& quest : copy->quest) {
            if (quest) quest = Model::Quest::WithDesc(*quest, translate(*quest));
        }
        copies.push_back(std::move(copy));
    }
    Install(std::move(copies));
}

std::shared_ptr<ChapterQuest> ChapterQuest::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<ChapterQuest>(reader);
}

} // namespace Tarnwick::Skarvo::Model
