#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/Dictionary.h"
#include "core/ReadOnlyDictionary.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "data/ModifierTrait.h"
#include "data/ModifierTraitComparer.h"
#include "model/common/ModifierShares.h"

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Model::UserComponents {

// The player's ledger of standing modifiers: per trait, one share per source (a building key, a research
// family, a talent, a throne title) and their total. Time-limited and worn sources (city buffs, VIP, active
// talents, nominated heroes, equipment, castle skins) are not stored; they are added when a value is read.
// Derived state: the owners re-enter their shares at login, so it is never sent or received. A plain
// object, not tracked.
class UserStatusComponent {
public:
    static constexpr std::string_view TypeName = "UserStatusComponent";

    // The shares of one trait.
    using StatusValue = Model::ModifierShares;

    using TotalValueMap =
        SortedDictionary<ModifierTrait, std::shared_ptr<StatusValue>, ModifierTraitComparer>;

    UserStatusComponent() : totalValues(std::make_shared<TotalValueMap>()) {}
    explicit UserStatusComponent(Model::User& owner) : UserStatusComponent() { user = &owner; }

    void Setup() {}
    bool HasUser() const { return user != nullptr; }

    // The number a rule uses for a trait: 0 without a Modifier row; the final value of a Value trait; the
    // rate (thousandths) of any other.
    int32_t Item(ModifierTrait trait) const;
    int32_t operator[](ModifierTrait trait) const { return Item(trait); }
    // Raw (or the stored total when none is given), plus the worn and nominated bonuses for a Value trait,
    // scaled by 1000 + GetRate. A trait without a Modifier row has no unit and no rate, so it reads back
    // unscaled.
    int32_t GetFinalValue(ModifierTrait trait, std::optional<int32_t> raw = std::nullopt) const;
    // The rate in thousandths: a Value trait reads the rate of its RateDependency (0 without one); the sum
    // of the standing shares and every live source of that trait.
    int32_t GetRate(ModifierTrait trait) const;
    // Replaces one source's share of a trait (creating the trait's entry on first write).
    void UpdateValue(ModifierTrait trait, int32_t source, int32_t value);
    // Sets one source's share to 0; the key stays.
    void ClearValue(ModifierTrait trait, int32_t source);

    // The trait's stored total, 0 without an entry.
    int32_t statusValue(ModifierTrait trait) const;
    // One source's share, 0 when the trait or the source has none.
    int32_t FindStatusValue(ModifierTrait trait, int32_t contentID) const;
    // Before a per-resource production rate (traits 5 to 8) changes, every production record banks what it
    // made at the old rate. Nothing for other traits, nor while the player's set-up enters again what the
    // records were banked at.
    void BeforeUpdate(ModifierTrait trait);
    // The stored totals of the Military traits, by ascending trait number; live sources are not included.
    SortedDictionary<ModifierTrait, int32_t> ExtractModifiers() const;
    // The base production of every building of a kind: the sum, over the production records with that
    // production trait, of the trait's share under the record's building key. 0 for None or an unstored
    // trait.
    int32_t GetResourceProductionValue(ModifierTrait trait) const;
    // Writes every trait with its total and shares to the log at information level.
    void LogStatusValue() const;

    // Enters (or clears) the shares of a throne title's modifiers under the title's id; nothing for a title
    // without a row.
    void UpdateThroneTitle(int32_t titleID);
    void ClearThroneTitle(int32_t titleID);

    // The trait's entry, null when none was ever written.
    std::shared_ptr<const StatusValue> GetStatusValue(ModifierTrait trait) const;
    ReadOnlySortedDictionary<ModifierTrait, std::shared_ptr<StatusValue>, ModifierTraitComparer>
    TotalValues() const {
        return totalValues;
    }

private:
    Model::User& Owner() const;
    StatusValue& FindOrCreate(ModifierTrait trait);

    Model::User* user = nullptr;
    std::shared_ptr<TotalValueMap> totalValues;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
