/*
 * Loads the throne titles and answers queries on them, with the king's title ID kept in a
 * function-local static beside the table. LoadData sets both, so KingsTitleID reads a stored
 * number instead of scanning the rows.
 */
#include "data/ThroneTitle.h"

#include <algorithm>
#include <utility>

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

int32_t& KingsTitle() {
    static int32_t id = 0;
    return id;
}

} // namespace

void ThroneTitle::LoadData(std::string_view fileName) {
    auto holder = DataHolder<ThroneTitle>::Create(DataLoader::Load<ThroneTitle>(fileName),
                                                  [](const ThroneTitle& row) { return row.id; });
    // Starts from the present ID, so a table without a King row leaves it as it was.
    int32_t kings = KingsTitle();
    for (const auto& row : holder->All()) {
        if (row->category == ThroneTitleCategory::King) {
            kings = row->id;
            break;
        }
    }
    SetData(std::move(holder));
    KingsTitle() = kings;
}

std::vector<std::shared_ptr<const ThroneTitle>> ThroneTitle::GetList(ThroneTitleCategory category) {
    std::vector<std::shared_ptr<const ThroneTitle>> rows;
    for (const auto& row : All())
        if (row->category == category) rows.push_back(row);
    // Rows are collected in table order; the ID order callers get comes from this sort.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    return rows;
}

int32_t ThroneTitle::KingsTitleID() {
    return KingsTitle();
}

std::shared_ptr<ThroneTitleModifier> ThroneTitleModifier::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<ThroneTitleModifier>(reader);
}

std::shared_ptr<ThroneTitle> ThroneTitle::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<ThroneTitle>(reader);
}

} // namespace Tarnwick::Skarvo::Model
