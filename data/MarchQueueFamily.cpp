/*
 * Loads the march queue rows into one function-local static and hands them out by reference, next
 * to a counter that grows by one per completed load.
 */
#include "data/MarchQueueFamily.h"

#include "data/DataLoader.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

struct Loaded {
    std::vector<std::shared_ptr<const MarchQueueFamily>> families;
    std::uint64_t loads = 0;
};

Loaded& Table() {
    static Loaded table;
    return table;
}

} // namespace

std::shared_ptr<MarchQueueEntry> MarchQueueEntry::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<MarchQueueEntry>(reader);
}

std::shared_ptr<MarchQueueFamily> MarchQueueFamily::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<MarchQueueFamily>(reader);
}

void MarchQueueTable::LoadData(std::string_view fileName) {
    std::vector<std::shared_ptr<const MarchQueueFamily>> families;
    for (auto& family : DataLoader::Load<MarchQueueFamily>(fileName))
        if (family) families.push_back(std::move(family));
    // The rows are gathered in a local list first, so a load that throws leaves the previous
    // families and the count as they were.
    Loaded& table = Table();
    table.families = std::move(families);
    ++table.loads;
}

// The reference stays usable after a reload, but its elements are then the new ones.
const std::vector<std::shared_ptr<const MarchQueueFamily>>& MarchQueueTable::Families() {
    return Table().families;
}

std::uint64_t MarchQueueTable::Loads() {
    return Table().loads;
}

} // namespace Tarnwick::Skarvo::Model
