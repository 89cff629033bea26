/*
 * Keeps a total per trait, made of shares by source, and applies these totals to raw numbers.
 * Writes go through FindOrCreate, so a trait gets its entry on first use, while Item reads a
 * missing entry as 0. GetFinalValue and GetRate also need the trait's Modifier row, whose unit
 * decides how the total is used.
 */
#include "model/alliance/AllianceStatusComponent.h"

#include <string>

#include "core/MathHelper.h"
#include "core/StandardExceptions.h"
#include "data/Modifier.h"

namespace Tarnwick::Skarvo::Model::AllianceComponents {

namespace {

std::shared_ptr<const Modifier> Require(ModifierTrait trait) {
    auto modifier = Modifier::Get(trait);
    if (!modifier) {
        throw InvalidOperationException("No modifier definition for alliance trait " + ToString(trait));
    }
    return modifier;
}

} // namespace

AllianceStatusComponent::StatusValue& AllianceStatusComponent::FindOrCreate(ModifierTrait trait) {
    if (auto* found = totalValues->TryGet(trait)) return **found;
    auto created = std::make_shared<StatusValue>();
    totalValues->Add(trait, created);
    // The map shares this object, so a write through the reference lands in the stored entry.
    return *created;
}

std::shared_ptr<const AllianceStatusComponent::StatusValue>
AllianceStatusComponent::GetStatusValue(ModifierTrait trait) const {
    const auto* found = totalValues->TryGet(trait);
    return found ? *found : nullptr;
}

int32_t AllianceStatusComponent::Item(ModifierTrait trait) const {
    const auto* found = totalValues->TryGet(trait);
    return found ? (*found)->TotalValue() : 0;
}

void AllianceStatusComponent::UpdateValue(ModifierTrait trait, int32_t source, int32_t value) {
    BeforeUpdate(trait);
    FindOrCreate(trait).Set(source, value);
}

void AllianceStatusComponent::ClearValue(ModifierTrait trait, int32_t source) {
    BeforeUpdate(trait);
    // Clearing a trait that was never written still creates its entry, with a total of 0.
    FindOrCreate(trait).Set(source, 0);
}

int32_t AllianceStatusComponent::GetFinalValue(ModifierTrait trait, int32_t raw) const {
    const auto modifier = Require(trait);
    int32_t value = raw;
    ModifierTrait rateTrait = trait;
    if (modifier->Unit() != CalculateUnit::Rate) {
        value = MathHelper::ClampToInt32(int64_t{raw} + Item(trait));
        rateTrait = modifier->RateDependency();
        if (rateTrait == ModifierTrait::None) return value;
    }
    const int32_t rate = MathHelper::ClampToInt32(int64_t{1000} + Item(rateTrait));
    // Rates count in thousandths: raw 200 plus a total of 50 is 250, and a dependency total of 100
    // makes the rate 1100, giving 275.
    return MathHelper::MulDiv(value, rate, 1000);
}

int32_t AllianceStatusComponent::GetRate(ModifierTrait trait, int32_t raw) const {
    const auto modifier = Require(trait);
    if (modifier->Unit() != CalculateUnit::Value) return raw;
    const int32_t value = MathHelper::ClampToInt32(int64_t{raw} + Item(trait));
    const ModifierTrait dependency = modifier->RateDependency();
    const int32_t rate = dependency == ModifierTrait::None ? 0 : Item(dependency);
    // With the same numbers this is 250 x 100 / 1000 = 25, the part that the dependency adds;
    // without a dependency the result is 0.
    return MathHelper::MulDiv(value, rate, 1000);
}

SortedDictionary<ModifierTrait, int32_t> AllianceStatusComponent::ExtractModifiers() const {
    SortedDictionary<ModifierTrait, int32_t> modifiers;
    for (const auto& [trait, value] : *totalValues) {
        // A trait without a Modifier row is left out here instead of throwing as Require does.
        const auto modifier = Modifier::Get(trait);
        if (modifier && modifier->Category() == ModifierCategory::Military) {
            modifiers.Add(trait, value->TotalValue());
        }
    }
    return modifiers;
}

} // namespace Tarnwick::Skarvo::Model::AllianceComponents
