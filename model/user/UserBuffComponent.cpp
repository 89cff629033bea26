/*
 * Stores timed buffs by trait and answers questions about them. A buff's strength is not stored:
 * the queue holds an item id and an end time, and the value is looked up in the item table on each
 * question. The shield methods combine two traits, the beginner's shield and the ordinary one, on
 * top of the same map.
 */
#include "model/user/UserBuffComponent.h"

#include <string>
#include <vector>

#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "data/CityBuff.h"
#include "data/Item.h"
#include "model/user/User.h"
#include "model/user/UserAccountComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

namespace {

std::shared_ptr<const Model::Item> BeginnerShieldItem() {
    auto item = Model::Item::Get(UserBuffComponent::StartingProtectCityItemID);
    // Both the starting shield and IsBeginnerShieldEnded need this row's duration, so a missing
    // row is an error here and not a shield of length 0.
    if (!item) throw SkarvoException(ExceptionCode::ItemInvalidID);
    return item;
}

} // namespace

void UserBuffComponent::Setup() {
    const DateTime now = GetUser().Now();
    // Traits are collected first and removed in a second loop, because removing from the map while
    // walking it would disturb the iteration. Empty queues are dropped along with the finished
    // ones.
    std::vector<ModifierTrait> finished;
    for (const auto& [trait, queue] : *cityBuffs) {
        if (!queue || queue->IsFinished(now)) finished.push_back(trait);
    }
    for (ModifierTrait trait : finished)
        cityBuffs->Remove(trait);
}

void UserBuffComponent::SetStartingValues() {
    const auto item = BeginnerShieldItem();
    const DateTime now = TimeHelper::Now();
    auto queue =
        std::make_shared<SimpleQueue>(item->ID(), now, TimeHelper::AddSeconds(now, item->ModifierDuration()));
    AddCityBuff(ModifierTrait::BeginnerProtectCity, std::move(queue));
}

std::shared_ptr<SimpleQueue> UserBuffComponent::Item(ModifierTrait trait) const {
    const auto* found = cityBuffs->TryGet(trait);
    return found ? *found : nullptr;
}

void UserBuffComponent::AddCityBuff(ModifierTrait trait, std::shared_ptr<SimpleQueue> queue) {
    // A second buff of the same trait replaces the first, whatever time the first had left.
    cityBuffs->Set(trait, std::move(queue));
}

void UserBuffComponent::RemoveCityBuff(ModifierTrait trait) {
    cityBuffs->Remove(trait);
}

void UserBuffComponent::RemoveAll() {
    cityBuffs->Clear();
}

void UserBuffComponent::RemoveShield() {
    // Both traits go, since either one alone is enough for HasCityProtection.
    RemoveCityBuff(ModifierTrait::BeginnerProtectCity);
    RemoveCityBuff(ModifierTrait::ProtectCity);
}

int32_t UserBuffComponent::GetItemID(ModifierTrait trait) const {
    const auto queue = Item(trait);
    return queue ? queue->TargetID() : 0;
}

DateTime UserBuffComponent::GetEndTime(ModifierTrait trait) const {
    const auto queue = Item(trait);
    // The minimum stands for no buff, so that GetShieldTime can take the later of two ends without
    // checking for absence.
    return queue ? queue->EndTime() : DateTime::MinValue;
}

bool UserBuffComponent::IsActive(ModifierTrait trait, DateTime time) const {
    const auto queue = Item(trait);
    return queue && time <= queue->EndTime();
}

int32_t UserBuffComponent::GetRate(ModifierTrait trait, DateTime time) const {
    if (!IsActive(trait, time)) return 0;
    const auto item = Model::Item::Get(GetItemID(trait));
    return item ? item->ModifierValue() : 0;
}

int32_t UserBuffComponent::CalculateCityBuffModifierValue(ModifierTrait trait) const {
    const auto queue = Item(trait);
    if (!queue) return 0;
    const auto item = Model::Item::Get(queue->TargetID());
    // Unlike GetRate, this ignores the time but insists that the item carries the same trait as
    // the one the buff is stored under.
    if (!item || item->ModifierTrait() != trait) return 0;
    return item->ModifierValue();
}

std::shared_ptr<SortedDictionary<int32_t, DateTime>> UserBuffComponent::ExtractModifiers() const {
    auto modifiers = std::make_shared<SortedDictionary<int32_t, DateTime>>();
    for (const auto& [trait, queue] : *cityBuffs) {
        if (!queue) continue;
        const auto row = CityBuff::Get(trait);
        if (!row) {
            throw InvalidOperationException("The city buff table has no row for modifier trait " +
                                            std::to_string(static_cast<int32_t>(trait)) + ".");
        }
        modifiers->Set(row->ID(), queue->EndTime());
    }
    return modifiers;
}

DateTime UserBuffComponent::GetShieldTime() const {
    return TimeHelper::Max(GetEndTime(ModifierTrait::BeginnerProtectCity),
                           GetEndTime(ModifierTrait::ProtectCity));
}

bool UserBuffComponent::HasCityProtection() const {
    // Strictly before the end: at the exact end time protection is over, although IsActive still
    // says yes for that moment.
    return GetUser().Now() < GetShieldTime();
}

std::shared_ptr<SimpleQueue> UserBuffComponent::GetShieldQueue() const {
    const DateTime now = GetUser().Now();
    std::shared_ptr<SimpleQueue> best;
    // The order decides ties: the second shield replaces the first only with strictly more seconds
    // left, so equal times keep ProtectCity.
    for (ModifierTrait trait : {ModifierTrait::ProtectCity, ModifierTrait::BeginnerProtectCity}) {
        auto queue = Item(trait);
        if (!queue || queue->IsFinished(now)) continue;
        if (!best || queue->GetRemainSecond(now) > best->GetRemainSecond(now)) best = std::move(queue);
    }
    return best;
}

bool UserBuffComponent::IsBeginnerShieldEnded() const {
    const auto item = BeginnerShieldItem();
    // Worked out from the account's creation, not from the stored buff, so the answer does not
    // change when the shield is removed early.
    const DateTime end = TimeHelper::AddSeconds(GetUser().Account().CreateTime(), item->ModifierDuration());
    return TimeHelper::Now() >= end;
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
