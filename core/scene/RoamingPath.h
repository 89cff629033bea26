#pragma once

#include <optional>
#include <vector>

#include "core/scene/MonoObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Tarnwick::Skarvo::Client {

// The points of a roaming walk: the direct children of the own object, in child order.
class RoamingPath : public MonoObject {
public:
    RoamingPath() = default;
    // A copy reads its own children afresh.
    RoamingPath(const RoamingPath& other) : MonoObject(other) {}

    // Built from the children on first read and kept: later changes to the children are not seen.
    const std::vector<Motor::Ref<Motor::Transform>>& Path();

private:
    std::optional<std::vector<Motor::Ref<Motor::Transform>>> path;
};

} // namespace Tarnwick::Skarvo::Client
