#pragma once

#include <string_view>

#include "data/TrackedObject.h"

namespace Tarnwick::Skarvo::Model::World {

// What the world controller attaches to a march beyond the server's record (the dungeon encounter logs join
// it with the dungeon rules). Nothing of it travels.
class MarchExtraData : public Model::TrackedObject<MarchExtraData> {
public:
    static constexpr std::string_view TypeName = "MarchExtraData";

    MarchExtraData() = default;

    template <class Self, class V> static void Fields(Self&, V&) {}
};

} // namespace Tarnwick::Skarvo::Model::World
