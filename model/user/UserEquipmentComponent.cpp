/*
 * Manages a user's equipment: the owned items by id, the presets that say which id sits in which
 * slot, the running craft, and the odds and costs of crafting and reinforcing. Presets hold ids
 * and not items, so a worn id must stay in the item map or the power and modifier sums throw. A
 * craft runs from SetCraft to CompleteCraft, which stores the item and clears the craft state.
 * CalcReinforceRates also remembers the materials it was given, and IsReinforceMaterial answers
 * from that list until the next calculation.
 */
#include "model/user/UserEquipmentComponent.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "core/MathHelper.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "data/EquipmentQuality.h"
#include "data/EquipmentRecipe.h"
#include "data/Item.h"
#include "data/ItemCurrencyTrait.h"
#include "data/ItemTrait.h"
#include "data/PremadeEquipment.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserTrailSink.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

namespace {

// None and Max are in the list too, so loops over it have to skip them as HasWearable does.
std::vector<EquipmentSlot> AllSlots() {
    return {EquipmentSlot::None,     EquipmentSlot::Weapon, EquipmentSlot::Helmet, EquipmentSlot::Armor,
            EquipmentSlot::Gauntlet, EquipmentSlot::Cape,   EquipmentSlot::Tome,   EquipmentSlot::Max};
}

// Turns a missing row into an exception, so callers need no null check. The reference is used
// after the local `row` is gone, so the table must keep the row alive.
const EquipmentQuality& RequireQuality(int32_t quality) {
    const auto row = EquipmentQuality::Get(quality);
    if (!row) throw InvalidOperationException("No equipment quality row " + std::to_string(quality) + ".");
    return *row;
}

} // namespace

UserEquipmentComponent::UserEquipmentComponent()
    : presets(std::make_shared<PresetMap>()), equipments(std::make_shared<EquipmentMap>()),
      slotValues(AllSlots()) {}

// Does not delegate to the default constructor, so a new member that needs a start value must be
// set in both.
UserEquipmentComponent::UserEquipmentComponent(Model::User& owner)
    : UserComponent(owner), presets(std::make_shared<PresetMap>()),
      equipments(std::make_shared<EquipmentMap>()), slotValues(AllSlots()) {}

// Null until something is stored under the current preset number. The set is shared with the map,
// so changes made through the pointer are kept.
std::shared_ptr<EquipmentSet> UserEquipmentComponent::CurrentEquipmentSet() const {
    const auto* found = presets->TryGet(presetNumber);
    return found ? *found : nullptr;
}

void UserEquipmentComponent::Equip(EquipmentSlot slot, int32_t equipmentID) {
    // Looked up before the slot is written: a refused item must not stay in the preset, or every later
    // power and modifier sum would fail on it.
    const auto item = GetEquipmentItem(equipmentID);
    auto set = CurrentEquipmentSet();
    // A preset gets its set with the first item equipped in it.
    if (!set) {
        set = std::make_shared<EquipmentSet>();
        presets->Set(presetNumber, set);
    }
    set->Set(slot, equipmentID);
    UserTrailSink::Report().UserItemEquip(*item);
}

void UserEquipmentComponent::UnEquip(EquipmentSlot slot) {
    const auto set = CurrentEquipmentSet();
    if (!set) return;
    // 0 marks an empty slot. Exist() comes first because GetEquipmentItem throws for an unknown
    // id; a slot naming a lost item is thus still cleared below, only without a report.
    if (const int32_t worn = (*set)[slot]; worn != 0 && Exist(worn)) {
        UserTrailSink::Report().UserItemDequip(*GetEquipmentItem(worn));
    }
    set->RemoveEquipment(slot);
}

// The result is never null; callers such as Equip dereference it directly.
std::shared_ptr<EquipmentItem> UserEquipmentComponent::GetEquipmentItem(int32_t itemID) const {
    const auto* found = equipments->TryGet(itemID);
    if (!found || !*found) throw SkarvoException(ExceptionCode::ItemInvalidData);
    return *found;
}

// Null means no set or an empty slot; a slot naming an item that is not owned throws instead.
std::shared_ptr<EquipmentItem> UserEquipmentComponent::GetEquippedEquipmentItem(EquipmentSlot slot) const {
    const auto set = CurrentEquipmentSet();
    if (!set) return nullptr;
    const int32_t id = (*set)[slot];
    if (id == 0) return nullptr;
    return GetEquipmentItem(id);
}

// Looks only in the slot the item's recipe names, and answers false for an unknown item instead of
// throwing.
bool UserEquipmentComponent::WearEquipment(int32_t itemID) const {
    const auto set = CurrentEquipmentSet();
    if (!set) return false;
    const auto* found = equipments->TryGet(itemID);
    if (!found || !*found) return false;
    const auto recipe = (*found)->GetRecipe();
    return recipe && (*set)[recipe->Slot()] == itemID;
}

// True when exactly one preset, current or not, holds the item; held by two presets the count is 2
// and the answer is false.
bool UserEquipmentComponent::Equipped(int32_t itemID) const {
    if (!Exist(itemID)) return false;
    int32_t wearing = 0;
    for (const auto& [number, set] : *presets) {
        (void)number;
        if (set && set->InvalidItem(itemID)) ++wearing;
    }
    return wearing == 1;
}

bool UserEquipmentComponent::HasWearable() const {
    std::vector<EquipmentSlot> slots;
    return HasWearable(slots);
}

bool UserEquipmentComponent::HasWearable(std::vector<EquipmentSlot>& slots) const {
    // The caller's list is emptied first, so it holds this answer only.
    slots.clear();
    const auto set = CurrentEquipmentSet();
    for (const EquipmentSlot slot : slotValues) {
        if (slot == EquipmentSlot::None || slot == EquipmentSlot::Max) continue;
        // Without a current set every slot counts as free.
        if (set && (*set)[slot] != 0) continue;
        for (const auto& [id, item] : *equipments) {
            (void)id;
            const auto recipe = item ? item->GetRecipe() : nullptr;
            if (recipe && recipe->Slot() == slot) {
                slots.push_back(slot);
                // One fitting item is enough, and stopping here keeps a slot from being listed
                // twice.
                break;
            }
        }
    }
    return !slots.empty();
}

// Both sums below go through this walk over the current preset. It skips empty slots and throws
// from GetEquipmentItem when a worn id has no item.
template <class F> void UserEquipmentComponent::ForEachWorn(F&& visit) const {
    const auto set = CurrentEquipmentSet();
    if (!set || !set->slots) return;
    for (const auto& [slot, id] : *set->slots) {
        (void)slot;
        if (id == 0) continue;
        visit(*GetEquipmentItem(id));
    }
}

int32_t UserEquipmentComponent::GetTotalModifierValue(ModifierTrait trait) const {
    int64_t total = 0;
    ForEachWorn([&](const EquipmentItem& item) {
        // Held in a local because `value` points into it.
        const auto abilities = item.GetAbilities();
        if (const int32_t* value = abilities.TryGet(trait)) total += *value;
    });
    // Clamped once at the end, so values of opposite sign can cancel out before the limit applies.
    return MathHelper::ClampToInt32(total);
}

int64_t UserEquipmentComponent::Power() const {
    int64_t power = 0;
    ForEachWorn([&](const EquipmentItem& item) { power += item.BattlePower(); });
    return power;
}

void UserEquipmentComponent::SetCraft(std::shared_ptr<CityQueue> queue,
                                      std::shared_ptr<IngredientList> ingredients) {
    if (!queue) throw ArgumentException("Invalid craft queue");
    // Read before the queue pointer is moved away in the next step.
    recipeID = queue->TargetID();
    craftQueue = std::move(queue);
    craftingIngredients = std::move(ingredients);
}

// All three fields belong together; afterwards CalcCraftRates() without arguments finds no
// materials and throws.
void UserEquipmentComponent::ClearCraft() {
    craftQueue = nullptr;
    recipeID = 0;
    craftingIngredients = nullptr;
}

void UserEquipmentComponent::CompleteCraft(int32_t serverObjectID, std::shared_ptr<EquipmentItem> item) {
    if (!item) throw ArgumentException("Invalid equipment item");
    // Both refusals come before the report and the writes, so a rejected item leaves the craft
    // state untouched.
    if (Exist(serverObjectID)) throw Detail::DuplicateKey(serverObjectID);
    // Kept for the statistics below, where `item` has already been moved into the map.
    const int32_t quality = item->Quality();
    UserTrailSink::IdCounts costItems;
    if (craftingIngredients) {
        for (const auto& material : *craftingIngredients)
            costItems.emplace_back(material.MaterialID(), material.MaterialCount());
    }
    // The report is given `item` without a move, because the map takes it over only afterwards.
    UserTrailSink::Report().UserItemCreate("Equipment", std::move(costItems), serverObjectID, 1, quality,
                                           item);
    equipments->Add(serverObjectID, std::move(item));
    // The server numbered it from the player's counter of its ids: the copy's counter stands past it too.
    if (HasUser() && GetUser().ServerObjectID() < serverObjectID) GetUser().SetServerObjectID(serverObjectID);
    // Must follow the collecting of the costs, as it drops the ingredient list.
    ClearCraft();
    auto& statistics = GetUser().Statistics();
    statistics.Increase(GameStatistics::CraftedEquipment, 1);
    // The counters per quality sit directly behind the total: quality 3 raises the one numbered
    // CraftedEquipment + 3.
    statistics.Increase(static_cast<int32_t>(GameStatistics::CraftedEquipment) + quality, 1);
}

void UserEquipmentComponent::AddPremadeEquipment(int32_t itemID) {
    const auto item = Item::Get(itemID);
    // Any other kind of item is ignored silently, while a premade item without its row is a data
    // error and throws.
    if (!item || item->Trait() != ItemTrait::PremadeEquipment) return;
    const auto premade = PremadeEquipment::Get(itemID);
    if (!premade) {
        throw InvalidOperationException("Premade equipment item " + std::to_string(itemID) +
                                        " has no premade equipment row.");
    }
    auto materials = std::make_shared<EquipmentItem::MaterialList>(
        premade->PremadeMaterialID().value_or(std::vector<int32_t>()));
    // Reserved after the checks, so a refused item uses up no id.
    const int32_t id = GetUser().ReserveServerObjectID();
    equipments->Add(id, std::make_shared<EquipmentItem>(id, premade->RecipeID(), premade->Quality(),
                                                        std::move(materials), 0));
}

void UserEquipmentComponent::CheckEquipmentConsumable(std::span<const int32_t> ids) const {
    const auto current = CurrentEquipmentSet();
    for (const int32_t id : ids) {
        if (!Exist(id)) throw SkarvoException(ExceptionCode::ItemInvalidData);
        // Only the current preset blocks an item; ConsumeEquipment takes it out of the others
        // itself.
        if (current && current->InvalidItem(id)) throw SkarvoException(ExceptionCode::ItemReinforceEquipment);
    }
}

void UserEquipmentComponent::ConsumeEquipment(std::span<const int32_t> ids) {
    // Checked first: an item used up while the current preset wears it would leave the preset naming an
    // item the player no longer has.
    CheckEquipmentConsumable(ids);
    // All ids have passed the check by now, so a bad id in the middle of the list cannot leave the
    // earlier ones consumed.
    for (const int32_t id : ids) {
        for (const auto& [number, set] : *presets) {
            // The current preset can be skipped, since the check has shown that it does not hold
            // the id.
            if (number != presetNumber && set) set->RemoveEquipment(id);
        }
        equipments->Remove(id);
    }
}

// Gives percentages that add up to 100. One half is shared out by each grade's contribution, the
// other by contribution times the number of materials of that grade.
UserEquipmentComponent::RateMap
UserEquipmentComponent::CalcCraftRates(int32_t, std::span<const CraftMaterial> materials) const {
    if (materials.empty()) throw ArgumentException("No craft materials");
    // The map is sorted by grade, so its first and last keys are the lowest and highest grade
    // used.
    std::map<int32_t, int32_t> counts;
    for (const auto& material : materials)
        ++counts[RequireQuality(material.QualityID()).Quality()];
    const int32_t lo = counts.begin()->first;
    const int32_t hi = counts.rbegin()->first;

    RateMap rates;
    // Materials of a single grade give that grade for certain.
    if (lo == hi) {
        rates.Add(lo, 100.0f);
        return rates;
    }

    // Every grade in between takes part, also one no material has; each needs its row.
    std::vector<float> contributions;
    float contributionSum = 0.0f;
    float weightedSum = 0.0f;
    for (int32_t q = lo; q <= hi; ++q) {
        const float c = RequireQuality(q).Contribution();
        const auto n = counts.find(q);
        contributions.push_back(c);
        contributionSum += c;
        weightedSum += (n == counts.end() ? 0 : n->second) * c;
    }
    // Both sums are divisors below. The negated comparison also catches NaN, which `<= 0` would
    // let through.
    if (!(contributionSum > 0.0f) || !(weightedSum > 0.0f)) {
        throw InvalidOperationException("The equipment quality rows " + std::to_string(lo) + " to " +
                                        std::to_string(hi) + " give the craft no weight.");
    }
    // Take contributions 3 and 1 for grades 1 and 2, with one and three materials. The sums are 4
    // and 6, so grade 1 gets 37.5 + 25 = 62.5 and grade 2 gets 12.5 + 25 = 37.5.
    for (int32_t q = lo; q <= hi; ++q) {
        const float c = contributions[static_cast<std::size_t>(q - lo)];
        const auto n = counts.find(q);
        const int32_t count = n == counts.end() ? 0 : n->second;
        rates.Add(q, c / contributionSum * 50.0f + (c * count) / weightedSum * 50.0f);
    }
    return rates;
}

UserEquipmentComponent::RateMap UserEquipmentComponent::CalcCraftRates() const {
    // No ingredient list is treated like an empty one, which ends in the ArgumentException for
    // missing materials.
    if (!craftingIngredients) return CalcCraftRates(recipeID, std::span<const CraftMaterial>());
    return CalcCraftRates(recipeID, *craftingIngredients);
}

// Gives fractions that add up to 1, not percentages as CalcCraftRates does. An unknown target or
// one at maximum quality gets no rates, but its materials are still remembered.
UserEquipmentComponent::RateMap
UserEquipmentComponent::CalcReinforceRates(int32_t targetID, std::span<const int32_t> materials) {
    RateMap rates;
    const auto* found = equipments->TryGet(targetID);
    const auto target = found ? *found : nullptr;
    if (!target || target->Quality() >= EquipmentItem::MaxQuality()) {
        enchantMateials.emplace(materials.begin(), materials.end());
        return rates;
    }
    const int32_t q = target->Quality();
    if (q < 1) {
        throw InvalidOperationException("Equipment " + std::to_string(targetID) +
                                        " has the invalid quality " + std::to_string(q) + ".");
    }

    // Quality 3 gives up 0.20, stay 0.06 + 0.74 * 0.5 = 0.43 and down 0.37. The 0.03 floor takes
    // over from quality 8 on.
    const float up = std::max(0.03f, (8 - q) * 0.04f);
    const float stay = 0.02f * q + (1.0f - up - 0.02f * q) * 0.5f;
    const float down = 1.0f - stay - up;

    float moved = 0.0f;
    if (!materials.empty()) {
        float score = 0.0f;
        for (const int32_t id : materials)
            score += GetEquipmentItem(id)->GetScore();
        const float divisor = q * (target->GetHighQualityScore() * 0.4f);
        if (!(divisor > 0.0f)) {
            throw InvalidOperationException("Equipment " + std::to_string(targetID) +
                                            " has a next grade worth no enhancement points.");
        }
        // `moved` is taken from both stay and down and added twice to up, so the sum stays 1. Stay
        // is larger than down by 0.02 * q, so the cap at down keeps both from going negative. At
        // quality 3 with a next-grade score of 100 the divisor is 120; a score of 30 moves 0.25,
        // giving 0.12, 0.18 and 0.70.
        moved = std::min(down, score / divisor);
    }

    // Stored only after the steps that can throw, so a failed calculation leaves the earlier list
    // in place.
    enchantMateials.emplace(materials.begin(), materials.end());
    // There is no grade below 1, so the down share is added to staying: without materials 0.37 +
    // 0.35 = 0.72, against 0.28 for grade 2.
    if (q == 1) {
        rates.Add(1, (stay - moved) + (down - moved));
        rates.Add(2, up + 2.0f * moved);
    } else {
        rates.Add(q - 1, down - moved);
        rates.Add(q, stay - moved);
        rates.Add(q + 1, up + 2.0f * moved);
    }
    return rates;
}

// At quality 3 the factor is 0.15; a minimum of 25 materials and a multiplier of 3 give 11.25,
// rounded up to 12 and added to the recipe's base cost.
int32_t UserEquipmentComponent::CalcZuvirurirCost(int32_t itemID) const {
    const auto item = GetEquipmentItem(itemID);
    const auto recipe = item->GetRecipe();
    if (!recipe) {
        throw InvalidOperationException("Equipment " + std::to_string(itemID) + " has an unknown recipe " +
                                        std::to_string(item->Recipe()) + ".");
    }
    const auto& quality = RequireQuality(item->Quality());
    const int64_t base =
        recipe->EnhancingCost() ? recipe->EnhancingCost()->GetSubCurrency(ItemCurrencyTrait::Zuvirurir) : 0;
    // The floor applies from quality 8 on, where the first term drops to 0 or below.
    const float factor = std::max(0.01f, (8 - item->Quality()) * 0.03f);
    const float units =
        static_cast<float>(int64_t{recipe->MinimumMaterial()} * quality.Multiplier()) * factor;
    return MathHelper::ClampToInt32(base + static_cast<int64_t>(std::ceil(units)));
}

// Answers false until CalcReinforceRates has stored a list.
bool UserEquipmentComponent::IsReinforceMaterial(int32_t itemID) const {
    return enchantMateials && !enchantMateials->empty() &&
           std::find(enchantMateials->begin(), enchantMateials->end(), itemID) != enchantMateials->end();
}

// Replaces an owned item under the same id, so presets naming it stay valid. An empty pointer or
// an unknown id changes nothing.
void UserEquipmentComponent::ApplyReinforce(std::shared_ptr<EquipmentItem> item) {
    if (!item || !Exist(item->ID())) return;
    // Read out beforehand because the order in which arguments are evaluated is not fixed, and
    // `item` is moved in the same call.
    const int32_t id = item->ID();
    equipments->Set(id, std::move(item));
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
