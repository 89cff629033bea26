#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "model/world/HeroAppearance.h"

namespace Tarnwick::Skarvo::Model::World {

class March;

// The troops of one march or reinforcement as another player is shown them.
class MarchTroopInfo {
public:
    static constexpr std::string_view TypeName = "MarchTroopInfo";
    using TroopMap = SortedDictionary<int32_t, int32_t>;
    using HeroArray = std::vector<std::shared_ptr<World::HeroAppearance>>;

    MarchTroopInfo() : troops(std::make_shared<TroopMap>()) {}
    // The march (which needs its owner's appearance: ArgumentException otherwise) with its owner's alliance.
    MarchTroopInfo(const March& march, std::string allianceName);

    ReadOnlySortedDictionary<int32_t, int32_t> Troops() const { return troops; }
    int32_t TroopTotalCount() const;
    // 0 without a hero array.
    int32_t HeroCount() const { return HeroAppearance ? static_cast<int32_t>(HeroAppearance->size()) : 0; }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.ID);
        v("AllianceName", self.AllianceName);
        v("UserName", self.UserName);
        v("HeroAppearance", self.HeroAppearance);
        v("troops", self.troops);
    }

    int64_t ID = 0;
    std::optional<std::string> AllianceName;
    std::optional<std::string> UserName;
    // May be absent.
    std::shared_ptr<HeroArray> HeroAppearance;
    std::shared_ptr<TroopMap> troops;
};

} // namespace Tarnwick::Skarvo::Model::World
