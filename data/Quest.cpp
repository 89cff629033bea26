/*
 * Keeps the quest table and a second list of the same rows sorted by show order. Loading and
 * re-describing both end in Install, which builds the index and the list first and then swaps both
 * in, so the two cover the same rows.
 */
#include "data/Quest.h"

#include <algorithm>

#include "data/DataLoader.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using QuestList = List<std::shared_ptr<const Quest>>;

std::shared_ptr<QuestList>& Ordered() {
    static std::shared_ptr<QuestList> orderedQuests = std::make_shared<QuestList>();
    return orderedQuests;
}

} // namespace

void Quest::LoadData(std::string_view fileName) {
    Install(DataLoader::Load<Quest>(fileName));
}

void Quest::Install(std::vector<std::shared_ptr<Quest>> rows) {
    for (auto& row : rows) {
        if (row && !row->reward) row->reward = Reward::Empty();
    }
    auto holder = DataHolder<Quest>::Create(std::move(rows), [](const Quest& row) { return row.id; });

    // The sort works on a copy and leaves the holder's own order alone; showOrder values 2, 1, 1
    // give the second, third and first row.
    std::vector<std::shared_ptr<const Quest>> sorted(holder->All().begin(), holder->All().end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& left, const auto& right) { return left->showOrder < right->showOrder; });
    auto ordered = std::make_shared<QuestList>();
    for (auto& row : sorted)
        ordered->Add(std::move(row));

    SetData(std::move(holder));
    Ordered() = std::move(ordered);
}

// If translate throws, Install has not been reached and the current table stands.
void Quest::ReplaceDescriptions(const Translate& translate) {
    std::vector<std::shared_ptr<Quest>> copies;
    copies.reserve(All().size());
    for (const auto& row : All())
        copies.push_back(WithDesc(*row, translate(*row)));
    Install(std::move(copies));
}

ReadOnlyList<std::shared_ptr<const Quest>> Quest::OrderedQuests() {
    // Install swaps in a new list and does not edit the old one.
    return std::shared_ptr<const QuestList>(Ordered());
}

std::shared_ptr<Quest> Quest::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<Quest>(reader);
}

} // namespace Tarnwick::Skarvo::Model
