#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "core/Dictionary.h"
#include "core/List.h"
#include "core/ReadOnlyDictionary.h"
#include "core/ReadOnlyList.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "data/ModifierTrait.h"
#include "model/world/MarchTrait.h"

namespace Tarnwick::Skarvo::Model::World {

// What the player asks for when sending a march: its purpose, troops, heroes (in the order chosen), the
// divine-power modifiers bought for it, and the purpose of the rally a joining march serves.
class MarchParameter {
public:
    static constexpr std::string_view TypeName = "MarchParameter";
    using TroopMap = SortedDictionary<int32_t, int32_t>;
    using HeroIdList = List<int32_t>;
    using AbilityMap = Dictionary<ModifierTrait, int32_t>;

    MarchParameter() : MarchParameter(MarchTrait::Invalid) {}
    explicit MarchParameter(MarchTrait trait)
        : MarchParameter(trait, std::make_shared<TroopMap>(), std::make_shared<HeroIdList>()) {}
    // Holds the given map and list (null ones are taken as empty).
    MarchParameter(MarchTrait trait, std::shared_ptr<TroopMap> troops, std::shared_ptr<HeroIdList> heroIds)
        : trait(trait), troops(troops ? std::move(troops) : std::make_shared<TroopMap>()),
          heroIds(heroIds ? std::move(heroIds) : std::make_shared<HeroIdList>()),
          divinePowerAbilities(std::make_shared<AbilityMap>()) {}

    MarchTrait Trait() const { return trait; }
    void SetTrait(MarchTrait value) { trait = value; }
    MarchTrait RallyTrait() const { return rallyTrait; }
    void SetRallyTrait(MarchTrait value) { rallyTrait = value; }
    ReadOnlySortedDictionary<int32_t, int32_t> Troops() const { return troops; }
    ReadOnlyList<int32_t> HeroIds() const { return heroIds; }
    ReadOnlyDictionary<ModifierTrait, int32_t> DivinePowerAbilities() const { return divinePowerAbilities; }

    // 0 without an entry.
    int32_t GetDivinePowerValue(ModifierTrait ability) const {
        const int32_t* value = divinePowerAbilities->TryGet(ability);
        return value ? *value : 0;
    }
    void IncreaseDivinePowerAbility(ModifierTrait ability, int32_t value);
    void IncreaseDivinePowerAbility(const AbilityMap& abilities);
    // Replaces the count of a troop already in the map; a troop not in the map is not added.
    void SetTroop(int32_t troopID, int32_t count);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("trait", self.trait);
        v("troops", self.troops);
        v("heroIds", self.heroIds);
    }

    MarchTrait trait = MarchTrait::Invalid;
    std::shared_ptr<TroopMap> troops;
    std::shared_ptr<HeroIdList> heroIds;
    std::shared_ptr<AbilityMap> divinePowerAbilities;

private:
    MarchTrait rallyTrait = MarchTrait::Invalid;
};

} // namespace Tarnwick::Skarvo::Model::World
