#pragma once

// Where the city's production slots grow: each row of the castle-level table whose resource-slot count
// rises above the row before is a rise, and every rise after the first has a forest that covers its new
// slots until the player opens them. The city makes one forest per rise that is still covered, in rise
// order, from the forest template of that rise. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

namespace Tarnwick::Skarvo::Model {
class CityProperty;
}

namespace Tarnwick::Skarvo::Client {

struct ResourceSlotRise {
    // The castle-level row whose slots the forest covers.
    std::shared_ptr<const Skarvo::Model::CityProperty> Property;
    // The forest template of the rise (0 for the second rise, 1 for the third, ...).
    std::int32_t TemplateIndex = 0;
};

struct ResourceSlotRises {
    // The covered rises over the whole table (beyond the castle's level too), for a city of `castleLevel`
    // with `openedSlots` production slots open; none when the table has no row for the castle's level.
    static std::vector<ResourceSlotRise> Covered(std::int32_t castleLevel, std::int32_t openedSlots);
};

} // namespace Tarnwick::Skarvo::Client
