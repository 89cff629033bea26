/*
 * Indexes hell-gate stages by id and finds them by level with a scan.
 */
#include "data/HellGate.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

void HellGate::LoadData(std::string_view fileName) {
    GameData<HellGate>::LoadData(fileName, [](const HellGate& row) { return row.id; });
}

std::shared_ptr<const HellGate> HellGate::GetByLevel(int32_t level) {
    // Levels have no index of their own, so each lookup walks the rows.
    for (const auto& stage : All()) {
        if (stage->level == level) return stage;
    }
    return nullptr;
}

std::shared_ptr<HellGate> HellGate::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<HellGate>(reader);
}

} // namespace Tarnwick::Skarvo::Model
