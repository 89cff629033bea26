#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "core/List.h"
#include "core/ReadOnlyList.h"
#include "data/ModifierTrait.h"
#include "data/ModifierValue.h"

namespace Tarnwick::Skarvo::Model {

// One modifier slot of a level row (Modifier01 / Modifier01Value, ...): its trait, None when the slot is
// empty, and its value.
using ModifierSlot = std::pair<ModifierTrait, int32_t>;

// The slots that name a trait, in slot order.
std::vector<ModifierSlot> FilledSlots(std::span<const ModifierSlot> slots);

// The effects of a level row's modifier slots: each (trait, value) pair whose trait is not None, in slot
// order, as the trait's Modifier row with the value. The list is kept in `cache` only once every trait has
// found its row, so a row read before the modifier table loads does not keep a list without modifiers.
ReadOnlyList<ModifierValue> CachedEffects(std::span<const ModifierSlot> pairs,
                                          std::shared_ptr<List<ModifierValue>>& cache);

} // namespace Tarnwick::Skarvo::Model
