/*
 * Keeps the gem restore costs in one static index by level: LoadData fills it, and Get and All
 * read from it, so the load has to come first.
 */
#include "data/GemRestoreCost.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

// Starts as an empty holder, not null, so lookups before a load find nothing but still work. The
// reference lets LoadData replace the holder.
std::shared_ptr<DataHolder<GemRestoreCost>>& GemRestoreCost::Holder() {
    static std::shared_ptr<DataHolder<GemRestoreCost>> holder =
        std::make_shared<DataHolder<GemRestoreCost>>();
    return holder;
}

// The level serves as the index key. The new index is built before the assignment, so a failed
// read leaves the previous costs in place.
void GemRestoreCost::LoadData(std::string_view fileName) {
    Holder() = DataHolder<GemRestoreCost>::Create(fileName, [](const GemRestoreCost& row) { return row.lv; });
}

// Null means that the table has no row for this level, so callers must test the result before
// reading the cost.
std::shared_ptr<const GemRestoreCost> GemRestoreCost::Get(int32_t lv) {
    return Holder()->Get(lv);
}

// The list belongs to the current index, so it should be fetched again after a reload.
const std::vector<std::shared_ptr<const GemRestoreCost>>& GemRestoreCost::All() {
    return Holder()->All();
}

std::shared_ptr<GemRestoreCost> GemRestoreCost::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<GemRestoreCost>(reader);
}

} // namespace Tarnwick::Skarvo::Model
