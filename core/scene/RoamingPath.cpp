/*
 * Collects the child transforms once and hands out the same list afterwards.
 */
#include "core/scene/RoamingPath.h"

namespace Tarnwick::Skarvo::Client {

const std::vector<Motor::Ref<Motor::Transform>>& RoamingPath::Path() {
    // The optional tells "not read yet" from "no children", so an empty list is kept too.
    if (!path) {
        path.emplace();
        Motor::Transform* own = transform();
        path->reserve(static_cast<std::size_t>(own->childCount()));
        for (int i = 0; i < own->childCount(); ++i)
            path->emplace_back(own->GetChild(i));
    }
    return *path;
}

} // namespace Tarnwick::Skarvo::Client
