#pragma once

// The view data of one troop type, as every troop row of the city's screens shows it: the Troop row joined
// with a count whose kind depends on the screen. PlayerTroopFactor reads the current player's troops at home
// and on marches afresh on every access, CityInfoTroopFactor counts both as one number, CustomTroopFactor
// holds a given count. CategorizedTroopFactor groups the player's troops per category (tier order), and
// UITroopOrganizationFactor is the entry of the troop selection rows (the clinic, the march composer).
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "data/TroopCategory.h"
#include "data/TroopTrait.h"

namespace Tarnwick::Skarvo::Model {
class Cost;
class Troop;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class TroopFactor {
public:
    explicit TroopFactor(std::shared_ptr<const Model::Troop> troop) : troopData(std::move(troop)) {}
    virtual ~TroopFactor() = default;

    virtual int32_t Count() const { return 0; }
    virtual int32_t MarchingCount() const { return 0; }
    virtual std::shared_ptr<const Model::Cost> Cost() const { return nullptr; }

    int32_t TotalCount() const { return Count() + MarchingCount(); }
    // At home over at home plus marching, 0 to 1; 0 when there are none at all.
    float AvailablePercentage() const;

    int32_t ID() const;
    std::string Name() const;
    std::string HellgateName() const;
    Model::TroopCategory Category() const;
    Model::TroopTrait Trait() const;
    int32_t Power() const;
    int32_t Tier() const;
    int32_t Speed() const;
    int32_t Range() const;
    int32_t RequiredBuildingLevel() const;
    const std::shared_ptr<const Model::Troop>& TroopRow() const { return troopData; }
    // A soldier's icon is its family icon with "_01" for odd tiers and "_02" for even ones; every other
    // trait uses the family icon as it is.
    std::string IconFileName() const;
    AssetAssist::Sprite Icon() const { return AssetAssist::LoadIcon(IconFileName()); }
    AssetAssist::Sprite TierIcon() const { return AssetAssist::LoadTierIcon(Tier()); }

protected:
    std::shared_ptr<const Model::Troop> troopData;
};

// The current player's troops of the type: at home, and summed over the player's marches.
class PlayerTroopFactor : public TroopFactor {
public:
    using TroopFactor::TroopFactor;
    int32_t Count() const override;
    int32_t MarchingCount() const override;
    std::shared_ptr<const Model::Cost> Cost() const override;
};

// All of the player's troops of the type as one count (home plus marches), none marching.
class CityInfoTroopFactor : public TroopFactor {
public:
    using TroopFactor::TroopFactor;
    int32_t Count() const override;
};

// A given count (a report, another player's city). An unknown id has no row.
class CustomTroopFactor : public TroopFactor {
public:
    CustomTroopFactor(int32_t troopID, int32_t count);
    int32_t Count() const override { return count; }

private:
    int32_t count = 0;
};

// One row of the city information troop list.
struct CityInfoTroopData {
    CityInfoTroopData(std::shared_ptr<TroopFactor> factor, bool roughly, bool hellgate)
        : Factor(std::move(factor)), IsShowingRoughly(roughly), IsHellgate(hellgate) {}
    std::shared_ptr<TroopFactor> Factor;
    bool IsShowingRoughly = false;
    bool IsHellgate = false;
};

// The player's troops per category: one list per category of the trait asked for, each in tier order.
class CategorizedTroopFactor {
public:
    using FactorList = std::vector<std::shared_ptr<TroopFactor>>;

    static std::unique_ptr<CategorizedTroopFactor> Create(Model::TroopTrait trait);

    // List position categoryOrder - 1, position tier - 1; out of range logs and gives none.
    std::shared_ptr<TroopFactor> GetFactor(int32_t categoryOrder, int32_t tier) const;
    std::shared_ptr<TroopFactor> GetFactor(int32_t troopID) const;
    // The list whose troops are of that category; none when there is none.
    const FactorList* GetFactors(Model::TroopCategory category) const;
    FactorList GetReverseFactors(Model::TroopCategory category) const;
    int32_t GetTierMax(int32_t categoryOrder) const;
    int32_t GetFirstCategoryIndex(Model::TroopTrait trait) const;

    std::vector<FactorList> Factors;

private:
    void AddCategoriesOf(Model::TroopTrait trait);
};

// One troop type of a selection list: how many can be chosen (`Count`), the most the row may hold now,
// how many are chosen, and whether the row is left out.
class UITroopOrganizationFactor : public TroopFactor {
public:
    using Changed = std::function<void(UITroopOrganizationFactor& entry, int32_t requested)>;
    using Toggled = std::function<void(UITroopOrganizationFactor& entry, bool exclude)>;
    using HolderCount = std::function<int32_t(UITroopOrganizationFactor& entry, int32_t requested)>;

    explicit UITroopOrganizationFactor(std::shared_ptr<const Model::Troop> troop);
    // The clinic's form: at most `maximum`.
    UITroopOrganizationFactor(int32_t troopID, int32_t maximum);
    // The player's troops of the type at home.
    UITroopOrganizationFactor(int32_t troopID, Changed onChange, HolderCount holder);
    UITroopOrganizationFactor(int32_t troopID, int32_t count, Changed onChange, HolderCount holder);

    int32_t Count() const override { return count; }
    int32_t HoldCount() const { return holdCount; }
    // Below 1 stores 0.
    void SetHoldCount(int32_t value) { holdCount = value < 1 ? 0 : value; }
    int32_t TotalLoad() const { return OrganizationalCount * Load; }
    bool Marchable() const { return !Exclude && OrganizationalCount > 0; }
    // Load over the weight; a weight of 0 gives the load itself.
    double GetLoadPerWeight(int32_t weight) const;

    int32_t OrganizationalCount = 0;
    bool Exclude = false;
    int32_t Load = 0;
    Changed OnChangeSliderValue;
    Toggled OnChangeToggle;
    HolderCount GetHolderCount;

    // The slider of the entry's row moved to `requested`: the held count is asked again, the selection is
    // held at it, and the owner hears the requested value. Returns the value the slider ends at.
    int32_t RequestAmount(int32_t requested);
    // The row's exclusion switch: excluding clears the selection (the owner hears it as a slider change).
    void SetExcluded(bool exclude);

private:
    int32_t count = 0;
    int32_t holdCount = 0;
};

// The city information figures.
namespace CityInfoNumbers {
// (troop power at home + on marches) / 10, rounded to the nearest, halves to even.
int64_t ArmyPower(int64_t troopPower);
// The rough count of a troop row: "<" and the first scale step above the count, or ">" and the top step.
std::string RoughCount(int32_t count);
} // namespace CityInfoNumbers

} // namespace Tarnwick::Skarvo::Client
