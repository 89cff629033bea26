/*
 * Keeps the equipment table in one holder that LoadData replaces and the lookups read. Get turns a
 * miss into the shared blank row.
 */
#include "data/Equipment.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<DataHolder<Equipment>>& Equipment::Holder() {
    static std::shared_ptr<DataHolder<Equipment>> holder = std::make_shared<DataHolder<Equipment>>();
    return holder;
}

void Equipment::LoadData(std::string_view fileName) {
    // Create finishes before the assignment, so an exception from it leaves the previous table in
    // place.
    Holder() = DataHolder<Equipment>::Create(fileName, [](const Equipment& row) { return row.id; });
}

std::shared_ptr<const Equipment> Equipment::Get(int32_t id) {
    auto row = Holder()->Get(id);
    return row ? row : Empty();
}

const std::vector<std::shared_ptr<const Equipment>>& Equipment::All() {
    return Holder()->All();
}

const std::shared_ptr<const Equipment>& Equipment::Empty() {
    // Built on first use and kept, so two misses return the same object.
    static const std::shared_ptr<const Equipment> empty = std::make_shared<const Equipment>();
    return empty;
}

std::shared_ptr<Equipment> Equipment::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<Equipment>(reader);
}

} // namespace Tarnwick::Skarvo::Model
