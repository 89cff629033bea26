#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

namespace Tarnwick::Skarvo::Model::World {

class March;

// The answer to "world/beginMarch": the march the server created and the monster aimed at (0 for none).
class MarchResultParameter {
public:
    static constexpr std::string_view TypeName = "MarchResultParameter";

    MarchResultParameter() = default;
    MarchResultParameter(std::shared_ptr<World::March> march, int32_t monsterID)
        : March(std::move(march)), MonsterID(monsterID) {}

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("March", self.March);
        v("MonsterID", self.MonsterID);
    }

    std::shared_ptr<World::March> March;
    int32_t MonsterID = 0;
};

} // namespace Tarnwick::Skarvo::Model::World
