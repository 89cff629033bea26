#include "city/buildings/ResourceSlotRises.h"

#include "data/CityProperty.h"

namespace Tarnwick::Skarvo::Client {

std::vector<ResourceSlotRise> ResourceSlotRises::Covered(std::int32_t castleLevel, std::int32_t openedSlots) {
    std::vector<ResourceSlotRise> covered;
    if (!Skarvo::Model::CityProperty::Get(castleLevel)) return covered;
    std::int32_t previous = 0;
    std::int32_t rise = 0;
    for (const auto& row : Skarvo::Model::CityProperty::All()) {
        if (!row || row->ResourceSlot() <= previous) continue;
        // The slots of this rise are still under forest; the first rise has none.
        if (previous >= openedSlots && rise >= 1) covered.push_back({row, rise - 1});
        previous = row->ResourceSlot();
        ++rise;
    }
    return covered;
}

} // namespace Tarnwick::Skarvo::Client
