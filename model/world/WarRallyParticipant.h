#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "model/world/HeroAppearance.h"

namespace Tarnwick::Skarvo::Model::World {

class March;

// One member of a war rally as the rally lists show him: his march, name, castle level, portrait, troops
// and heroes, and when his march reaches the rally.
class WarRallyParticipant {
public:
    static constexpr std::string_view TypeName = "WarRallyParticipant";
    using TroopMap = SortedDictionary<int32_t, int32_t>;
    using HeroMap = SortedDictionary<int32_t, std::shared_ptr<HeroAppearance>>;

    WarRallyParticipant() : troops(std::make_shared<TroopMap>()), heroes(std::make_shared<HeroMap>()) {}
    // From the participant's march (which needs its owner's appearance: ArgumentException otherwise): the
    // castle level at the game clock's now, the arrival of a joining march (the smallest time for the
    // host), a copy of the troops, the heroes by family.
    explicit WarRallyParticipant(const March& march);

    int32_t UserID() const;
    int64_t MarchID() const { return marchID; }
    void SetMarchID(int64_t value) { marchID = value; }
    const std::optional<std::string>& Name() const { return name; }
    void SetName(std::optional<std::string> value) { name = std::move(value); }
    int32_t CastleLevel() const { return castleLevel; }
    void SetCastleLevel(int32_t value) { castleLevel = value; }
    int32_t Portrait() const { return portrait; }
    void SetPortrait(int32_t value) { portrait = value; }
    int32_t TroopCount() const { return troopCount; }
    void SetTroopCount(int32_t value) { troopCount = value; }
    DateTime ArrivalTime() const { return arrivalTime; }
    void SetArrivalTime(DateTime value) { arrivalTime = value; }
    ReadOnlySortedDictionary<int32_t, int32_t> Troops() const { return troops; }
    ReadOnlySortedDictionary<int32_t, std::shared_ptr<HeroAppearance>> Heroes() const { return heroes; }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("MarchID", self.marchID);
        v("Name", self.name);
        v("CastleLevel", self.castleLevel);
        v("Portrait", self.portrait);
        v("TroopCount", self.troopCount);
        v("ArrivalTime", self.arrivalTime);
        v("troops", self.troops);
        v("heroes", self.heroes);
    }

    int64_t marchID = 0;
    std::optional<std::string> name;
    int32_t castleLevel = 0;
    int32_t portrait = 0;
    int32_t troopCount = 0;
    DateTime arrivalTime;
    std::shared_ptr<TroopMap> troops;
    std::shared_ptr<HeroMap> heroes;
};

} // namespace Tarnwick::Skarvo::Model::World
