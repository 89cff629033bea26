#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/List.h"
#include "core/ReadOnlyList.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"

namespace Tarnwick::Skarvo::Model {

// One saved march line-up: troops, heroes in slot order and a team icon. A plain record, not tracked.
class TroopFormation {
public:
    static constexpr std::string_view TypeName = "TroopFormation";
    static constexpr int32_t MaxFormationCount = 5;
    using TroopMap = SortedDictionary<int32_t, int32_t>;
    using HeroList = List<int32_t>;

    TroopFormation() : troops(std::make_shared<TroopMap>()), heroes(std::make_shared<HeroList>()) {}
    // Copies both collections: later changes to the caller's maps do not reach the formation.
    template <class Map, class Heroes>
    TroopFormation(int32_t iconID, const Map& troopCounts, const Heroes& heroIDs) : TroopFormation() {
        this->iconID = iconID;
        for (const auto& [troopID, count] : troopCounts)
            troops->Set(troopID, count);
        for (const auto heroID : heroIDs)
            heroes->Add(heroID);
    }

    int32_t IconID() const { return iconID; }
    void SetIconID(int32_t value) { iconID = value; }
    ReadOnlySortedDictionary<int32_t, int32_t> Troops() const {
        return std::shared_ptr<const TroopMap>(troops);
    }
    ReadOnlyList<int32_t> Heroes() const { return std::shared_ptr<const HeroList>(heroes); }
    // The team icon's asset name; icon 0 is the table's first icon. Empty without a row.
    std::string GetIconName() const;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("iconID", self.iconID);
        v("troops", self.troops);
        v("heroes", self.heroes);
    }

    int32_t iconID = 0;
    std::shared_ptr<TroopMap> troops;
    std::shared_ptr<HeroList> heroes;
};

} // namespace Tarnwick::Skarvo::Model
