#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/List.h"
#include "core/ReadOnlyList.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "data/Resource.h"
#include "data/TrackedObject.h"
#include "model/world/HeroAppearance.h"

namespace Tarnwick::Skarvo::Model {
class Hero;
}

namespace Tarnwick::Skarvo::Model::World {

// A body of heroes and troops with the goods it carries.
class Army : public Model::TrackedObject<Army> {
public:
    static constexpr std::string_view TypeName = "Army";
    using TroopMap = SortedDictionary<int32_t, int32_t>;
    using HeroList = List<std::shared_ptr<HeroAppearance>>;

    // An empty troop map, no hero list and no resource.
    Army() : troops(std::make_shared<TroopMap>()) {}
    // The heroes' pictures in order, and every troop entry (made by the player state, as the pictures are).
    Army(const std::vector<std::shared_ptr<Hero>>& heroList, const TroopMap& troopMap);

    ReadOnlyList<std::shared_ptr<HeroAppearance>> Heroes() const { return heroes; }
    ReadOnlySortedDictionary<int32_t, int32_t> Troops() const { return troops; }
    int32_t Speed() const { return speed; }
    void SetSpeed(int32_t value) { speed = value; }
    const std::shared_ptr<Model::Resource>& Resource() const { return resource; }
    void SetResource(std::shared_ptr<Model::Resource> value) { resource = std::move(value); }
    int32_t Gold() const { return gold; }
    void SetGold(int32_t value) { gold = value; }

    // Sums over the troop rows (a troop without a row fails with InvalidDataException); the capacity is the
    // raw load, without any modifier.
    int64_t Power() const;
    int32_t TotalTroopCount() const;
    int32_t ResourceCapacity() const;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("heroes", self.heroes);
        v("troops", self.troops);
        v("speed", self.speed);
        v("resource", self.resource);
        v("gold", self.gold);
    }

    std::shared_ptr<HeroList> heroes;
    std::shared_ptr<TroopMap> troops;
    int32_t speed = 0;
    std::shared_ptr<Model::Resource> resource;
    int32_t gold = 0;
};

} // namespace Tarnwick::Skarvo::Model::World
