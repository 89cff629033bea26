#pragma once

#include <cstdint>
#include <string_view>

#include "data/ModifierTrait.h"
#include "data/ResourceType.h"
#include "data/TrackedObject.h"

namespace Tarnwick::Skarvo::Model {

class Building;
class User;

// The production state of one resource building. The amount is never ticked: it is banked at updateTime and
// computed on demand from the hourly rate and the seconds since, up to the capacity. The server sends the
// banked amount and the two times; the factors (rate, trait, resource, capacity) come from the building's
// level. All times are model seconds.
class UserProductionBuilding : public TrackedObject<UserProductionBuilding> {
public:
    static constexpr std::string_view TypeName = "UserProductionBuilding";
    static constexpr std::string_view ResourcePopUpTimeKey = "magic.InitValue.ResourcePopUpTimeValue";

    // Every construction forgets the class-wide pop-up time, so the next use reads the constant again.
    UserProductionBuilding();
    UserProductionBuilding(User& user, int32_t buildingKey);

    // Attaches the record to its owner and key. A record the city already holds under that key lends its
    // times (after loading that is this record itself); otherwise both times start now.
    void Setup(User& owner, int32_t buildingKey);
    // Reads the factors of the building now standing at the key (banking first once set up, but not during
    // the player's set-up, which reads the level the record was banked at).
    void RefreshFactors();
    // The same from a given level row: production effects (traits 1 to 4) set the resource, the base rate
    // and the production trait; storage effects (10 to 13) the capacity; a factor the row lacks is kept.
    void RefreshFactors(const Building& row);
    // Empty, with both times now.
    void Clear();
    // Banks the production up to the current second.
    void RefreshValues();
    // Per hour: the base rate raised by the trait's own bonuses, then by the general production rate.
    int32_t ProductionRate() const;
    int32_t CurrentAmount() const;
    // Takes the current amount, withholds the tax (rounded up), gives the rest to the inventory and the
    // statistics, empties the record and returns the tax.
    int32_t Collect(int32_t taxRate);
    bool Collectable(int32_t now) const;
    // The seconds after a collection before a building counts as collectable; read on first use.
    static int32_t ResourcePopUpTimeValue();

    Model::ResourceType ResourceType() const { return resourceType; }
    void SetResourceType(Model::ResourceType value) { resourceType = value; }
    ModifierTrait ProductionTrait() const { return productionTrait; }
    int32_t BuildingKey() const { return buildingKey; }
    int32_t BaseProductionRate() const { return baseProductionRate; }
    void SetBaseProductionRate(int32_t value) { baseProductionRate = value; }
    int32_t Capacity() const { return capacity; }
    void SetCapacity(int32_t value) { capacity = value; }
    int32_t CollectedTime() const { return collectedTime; }
    int32_t StoredAmount() const { return storedAmount; }
    int32_t UpdateTime() const { return updateTime; }
    bool IsSetup() const { return setup; }

    // What the server sends; the rest is derived.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("storedAmount", self.storedAmount);
        v("updateTime", self.updateTime);
        v("collectedTime", self.collectedTime);
    }

    // Read and set by the codec.
    int32_t storedAmount = 0;
    int32_t updateTime = 0;
    int32_t collectedTime = 0;

private:
    User& Owner() const;

    User* user = nullptr;
    int32_t buildingKey = 0;
    int32_t baseProductionRate = 0;
    ModifierTrait productionTrait = ModifierTrait::None;
    Model::ResourceType resourceType = Model::ResourceType::Invalid;
    bool setup = false;
    int32_t capacity = 0;
};

} // namespace Tarnwick::Skarvo::Model
