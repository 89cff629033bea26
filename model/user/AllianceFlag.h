#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/Cost.h"
#include "data/GameData.h"

namespace Tarnwick::Skarvo::Model {

// The cost of an alliance's n-th flag, keyed by that count.
class AllianceFlag : public GameData<AllianceFlag> {
public:
    static constexpr std::string_view TypeName = "AllianceFlag";

    static std::shared_ptr<const AllianceFlag> Get(int32_t count) {
        return GameData<AllianceFlag>::Get(count);
    }
    // Installs the rows keyed by Count; a failure keeps the previous table.
    static void LoadRows(std::vector<std::shared_ptr<AllianceFlag>> rows);

    int32_t Count() const { return count; }
    int32_t Servings() const { return servings; }
    // Null when the row carries none.
    const std::shared_ptr<const Model::Cost>& Cost() const { return cost; }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Count", self.count);
        v("Servings", self.servings);
        v("Cost", self.cost);
    }

    int32_t count = 0;
    int32_t servings = 0;
    std::shared_ptr<const Model::Cost> cost;
};

} // namespace Tarnwick::Skarvo::Model
