/*
 * Keeps the hero families in one replaceable holder that loading swaps and lookups read, and works
 * out a hero's leadership.
 */
#include "data/HeroFamily.h"

#include "core/MathHelper.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<DataHolder<HeroFamily>>& HeroFamily::Holder() {
    // Starts as an empty holder, so the accessors have one to call before the first load.
    static std::shared_ptr<DataHolder<HeroFamily>> holder = std::make_shared<DataHolder<HeroFamily>>();
    return holder;
}

void HeroFamily::LoadData(std::string_view fileName) {
    Holder() = DataHolder<HeroFamily>::Create(fileName, [](const HeroFamily& row) { return row.id; });
}

std::shared_ptr<const HeroFamily> HeroFamily::Get(int32_t id) {
    return Holder()->Get(id);
}

const std::vector<std::shared_ptr<const HeroFamily>>& HeroFamily::All() {
    return Holder()->All();
}

int32_t HeroFamily::CalculateLeadership(int32_t rank, int32_t level) const {
    const int64_t perRank = int64_t{leadership} + (int64_t{level} - 1) * int64_t{leadershipLvUp};
    // Clamping the per-rank value first keeps the product within 64 bits. Leadership 100, 10 per
    // level, level 3 and rank 2 give 2 x 120 = 240.
    return MathHelper::ClampToInt32(int64_t{rank} * int64_t{MathHelper::ClampToInt32(perRank)});
}

std::shared_ptr<HeroFamily> HeroFamily::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<HeroFamily>(reader);
}

} // namespace Tarnwick::Skarvo::Model
