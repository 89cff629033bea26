#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Tarnwick::Skarvo::Model::World {

class MarchAppearance;

// The marches of one area that a subscriber is missing: either the additions since the version it knows,
// oldest first, or (Overwrite) the area's whole current set. Version is the area's version after it.
struct MarchHistory {
    static constexpr std::string_view TypeName = "MarchHistory";

    int32_t AreaID = 0;
    int32_t Version = 0;
    bool Overwrite = false;
    std::vector<std::shared_ptr<MarchAppearance>> Marches;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("AreaID", self.AreaID);
        v("Version", self.Version);
        v("Overwrite", self.Overwrite);
        v("Marches", self.Marches);
    }
};

} // namespace Tarnwick::Skarvo::Model::World
