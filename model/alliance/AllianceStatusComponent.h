#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/Dictionary.h"
#include "core/ReadOnlyDictionary.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "data/ModifierTrait.h"
#include "data/ModifierTraitComparer.h"
#include "model/common/ModifierShares.h"

namespace Tarnwick::Skarvo::Model {
class Alliance;
}

namespace Tarnwick::Skarvo::Model::AllianceComponents {

// The modifiers the alliance as a whole enjoys: per trait, one share per source (a research family, a
// territory building family, a held throne post) and their total. Derived state: research and territory
// re-enter their shares in Alliance::Setup, so it is never sent or received. A plain object, not tracked.
class AllianceStatusComponent {
public:
    static constexpr std::string_view TypeName = "AllianceStatusComponent";

    // The shares of one trait.
    using StatusValue = Model::ModifierShares;

    using TotalValueMap = Dictionary<ModifierTrait, std::shared_ptr<StatusValue>>;

    AllianceStatusComponent() : totalValues(std::make_shared<TotalValueMap>()) {}
    explicit AllianceStatusComponent(Model::Alliance& owner) : AllianceStatusComponent() {
        alliance = &owner;
    }

    bool HasAlliance() const { return alliance != nullptr; }
    void Attach(Model::Alliance& owner) { alliance = &owner; }
    void Setup() {}
    void BeforeUpdate(ModifierTrait) {}

    // The trait's total, 0 when it has no entry (asking creates none).
    int32_t operator[](ModifierTrait trait) const { return Item(trait); }
    int32_t Item(ModifierTrait trait) const;
    // Replaces one source's share of a trait, creating the trait's entry on first write.
    void UpdateValue(ModifierTrait trait, int32_t source, int32_t value);
    // Sets one source's share to 0; the source stays listed.
    void ClearValue(ModifierTrait trait, int32_t source);

    // A Value trait: raw + its total, scaled by (1000 + the total of its rate dependency) / 1000 when it has
    // one; a Rate trait: raw x (1000 + its total) / 1000 (truncating, saturated). The trait must have a
    // Modifier row (InvalidOperationException otherwise).
    int32_t GetFinalValue(ModifierTrait trait, int32_t raw) const;
    // What the rate dependency adds to a Value trait: (raw + its total) x (the dependency's total) / 1000;
    // the raw value unchanged for any other unit. The trait must have a Modifier row.
    int32_t GetRate(ModifierTrait trait, int32_t raw) const;
    // The totals of every entered trait of the Military category (zero totals included), by trait number.
    SortedDictionary<ModifierTrait, int32_t> ExtractModifiers() const;

    // The trait's entry, null when none was ever written.
    std::shared_ptr<const StatusValue> GetStatusValue(ModifierTrait trait) const;
    ReadOnlyDictionary<ModifierTrait, std::shared_ptr<StatusValue>> TotalValues() const {
        return totalValues;
    }

private:
    StatusValue& FindOrCreate(ModifierTrait trait);

    Model::Alliance* alliance = nullptr;
    std::shared_ptr<TotalValueMap> totalValues;
};

} // namespace Tarnwick::Skarvo::Model::AllianceComponents
