/*
 * Loads the alliance screen entries under their trait number and lists them per screen, filtered
 * afresh from the loaded table on each call.
 */
#include "data/AllianceContent.h"

#include <algorithm>

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

void AllianceContent::LoadData(std::string_view fileName) {
    GameData<AllianceContent>::LoadData(
        fileName, [](const AllianceContent& row) { return static_cast<int32_t>(row.trait); });
}

std::shared_ptr<AllianceContent> AllianceContent::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<AllianceContent>(reader);
}

std::vector<std::shared_ptr<const AllianceContent>> AllianceContent::Get(AllianceContentCategory category) {
    std::vector<std::shared_ptr<const AllianceContent>> list;
    // Without this exit, Invalid would count as "not Admin" below and return the main screen's
    // list.
    if (category == AllianceContentCategory::Invalid) return list;
    for (const auto& row : All()) {
        if (!row) continue;
        const bool admin = row->category == AllianceContentCategory::Admin;
        if (admin == (category == AllianceContentCategory::Admin)) list.push_back(row);
    }
    // Stable, so entries with equal order keep the sequence in which All() yields them.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->order < b->order; });
    return list;
}

} // namespace Tarnwick::Skarvo::Model
