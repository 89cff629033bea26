#pragma once

// The pictures of shared game content that the hero and forge screens (above the HUD) own and other
// features show: a hero family's thumbnail, a report's hero row and an equipment item's cell. The hero and
// forge screens install them when they register; an operation not installed shows nothing. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>

namespace Motor {
class Transform;
}
namespace Tarnwick::Skarvo::Model {
class EquipmentItem;
}
namespace Tarnwick::Skarvo::Model::World {
class HeroAppearance;
}

namespace Tarnwick::Skarvo::Client {

struct ContentIcons {
    // The family's thumbnail on `node` at the level and rank (0 leaves either as it is); `dead` marks the
    // hero executed.
    std::function<void(Motor::Transform* node, std::int32_t familyID, std::int32_t level, std::int32_t rank,
                       bool dead)>
        HeroThumbnail;
    // The item's cell on `node`: its look, its level, no worn mark and no tap action.
    std::function<void(Motor::Transform* node, const std::shared_ptr<const Model::EquipmentItem>& item)>
        EquipmentCell;
    // A report's hero row for the hero as it was seen, made under `parent`.
    std::function<void(Motor::Transform* parent,
                       const std::shared_ptr<const Model::World::HeroAppearance>& hero)>
        HeroRow;

    static ContentIcons& Current();
};

} // namespace Tarnwick::Skarvo::Client
