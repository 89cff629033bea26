#pragma once

#include <cstdint>
#include <memory>

#include "core/DateTime.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "data/ModifierTrait.h"
#include "data/ModifierTraitComparer.h"
#include "model/common/SimpleQueue.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// The running city buffs, at most one per trait, each a timed queue remembering the item that started it.
// A buff stays stored after its end until it is removed or Setup drops it at the next login, so every
// reader compares times itself; at exactly its end time a buff is both active and finished.
class UserBuffComponent : public UserComponent<UserBuffComponent> {
public:
    using BuffMap = SortedDictionary<ModifierTrait, std::shared_ptr<SimpleQueue>, ModifierTraitComparer>;

    // The item whose duration is the beginner's protection.
    static constexpr int32_t StartingProtectCityItemID = 1620304;

    UserBuffComponent() = default;
    explicit UserBuffComponent(Model::User& owner) : UserComponent(owner) {}

    // Drops every buff finished at User::Now.
    void Setup();
    // The beginner's shield from TimeHelper::Now for the duration of StartingProtectCityItemID.
    void SetStartingValues();

    ReadOnlySortedDictionary<ModifierTrait, std::shared_ptr<SimpleQueue>, ModifierTraitComparer>
    CityBuffs() const {
        return std::shared_ptr<const BuffMap>(cityBuffs);
    }
    // The queue of a trait; null when absent.
    std::shared_ptr<SimpleQueue> Item(ModifierTrait trait) const;
    void AddCityBuff(ModifierTrait trait, std::shared_ptr<SimpleQueue> queue);
    void RemoveCityBuff(ModifierTrait trait);
    void RemoveAll();
    void RemoveShield();

    // The id of the item that started the buff; 0 when absent.
    int32_t GetItemID(ModifierTrait trait) const;
    // The buff's end; DateTime::MinValue when absent.
    DateTime GetEndTime(ModifierTrait trait) const;
    // A buff of the trait exists and `time` is at or before its end.
    bool IsActive(ModifierTrait trait, DateTime time) const;
    // The ModifierValue of the buff's item while active at `time`; 0 otherwise.
    int32_t GetRate(ModifierTrait trait, DateTime time) const;
    // The buff item's ModifierValue when that item's trait is `trait`, whatever the end time; 0 otherwise.
    int32_t CalculateCityBuffModifierValue(ModifierTrait trait) const;
    // CityBuff row id -> end time of every stored buff. A buff without a CityBuff row fails with
    // InvalidOperationException.
    std::shared_ptr<SortedDictionary<int32_t, DateTime>> ExtractModifiers() const;

    // The later end of the beginner's and the bought shield.
    DateTime GetShieldTime() const;
    bool HasCityProtection() const;
    // Of the shield queues still running at User::Now, the one with more whole seconds left (the bought
    // shield on a tie); null when neither runs.
    std::shared_ptr<SimpleQueue> GetShieldQueue() const;
    // TimeHelper::Now has reached the account's creation plus the beginner's shield duration.
    bool IsBeginnerShieldEnded() const;

    template <class Self, class V> static void Fields(Self& self, V& v) { v("cityBuffs", self.cityBuffs); }

    std::shared_ptr<BuffMap> cityBuffs = std::make_shared<BuffMap>();
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
