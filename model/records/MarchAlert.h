#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "core/SortedDictionary.h"
#include "model/user/Hero.h"
#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Model {

class User;
namespace World {
class March;
class WarRally;
} // namespace World

// The kind of an incoming march, in order of severity: a smaller value is more severe; None when no
// alert is live.
enum class MarchAlertTrait : int32_t {
    Attack = 0,
    RallyPreparation = 1,
    RallyIncoming = 2,
    Scout = 3,
    Reinforcement = 4,
    War = 5,
    None = 6,
};

// The ladder of what the watchtower reveals.
enum class MarchAlertWatchableLevel : int32_t {
    Invalid = 0,
    Name = 1,
    RemainTime = 2,
    OriginCoordinate = 3,
    RoughlyTotalScale = 4,
    Level = 5,
    RoughlyTroopCount = 6,
    TroopDetail = 7,
    Hero = 8,
    UserDetail = 9,
};

// The watchtower's warning of a march heading for the player, keyed by the march's id; a rally march's
// alert holds its rally.
class MarchAlert {
public:
    static constexpr std::string_view TypeName = "MarchAlert";
    using TroopMap = SortedDictionary<int32_t, int32_t>;
    using HeroMap = SortedDictionary<int32_t, std::shared_ptr<Model::Hero>>;

    // The troop-count bounds shown instead of exact counts.
    static constexpr std::array<int32_t, 6> TroopMax{1000, 5000, 10000, 20000, 40000, 100000};

    MarchAlert() : troops(std::make_shared<TroopMap>()), heroes(std::make_shared<HeroMap>()) {}
    // The alert of `march` as `user` (the march's owner) sends it: its kind (a reinforcement, a scout, a
    // rally in preparation or incoming with its rally, otherwise an attack), the sender as the march shows
    // him, route, target, times, a copy of the troops and the user's hero of each marching family (null
    // when he has none; a family met twice is an ArgumentException). The speed is not set.
    MarchAlert(const User& user, const World::March& march);

    // The first bound above `count`; the largest bound when none is.
    static int32_t GetTroopScaleMax(int32_t count);

    int64_t MarchID = 0;
    MarchAlertTrait Trait = MarchAlertTrait::Attack;
    int32_t Level = 0;
    std::optional<std::string> Name;
    int32_t IconIndex = 0;
    int32_t Speed = 0;
    World::Coordinate Origin;
    World::Coordinate Destination;
    int32_t TileFamilyID = 0;
    DateTime UpdateTime;
    DateTime EndTime;
    std::shared_ptr<TroopMap> troops;
    std::shared_ptr<HeroMap> heroes;
    // Absent unless the march belongs to a rally.
    std::shared_ptr<World::WarRally> Rally;

    const std::shared_ptr<TroopMap>& Troops() const { return troops; }
    const std::shared_ptr<HeroMap>& Heroes() const { return heroes; }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("MarchID", self.MarchID);
        v("Trait", self.Trait);
        v("Level", self.Level);
        v("Name", self.Name);
        v("IconIndex", self.IconIndex);
        v("Speed", self.Speed);
        v("Origin", self.Origin);
        v("Destination", self.Destination);
        v("TileFamilyID", self.TileFamilyID);
        v("UpdateTime", self.UpdateTime);
        v("EndTime", self.EndTime);
        v("troops", self.troops);
        v("heroes", self.heroes);
        v("Rally", self.Rally);
    }
};

} // namespace Tarnwick::Skarvo::Model
