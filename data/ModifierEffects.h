#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "core/List.h"
#include "core/ReadOnlyList.h"
#include "data/ModifierTrait.h"
#include "data/ModifierValue.h"

namespace Tarnwick::Skarvo::Model {

// The effects of a level row's modifier slots: each (trait, value) pair whose trait is not None, in slot
// order, as the trait's Modifier row with the value. The list is kept in `cache` only once every trait has
// found its row, so a row read before the modifier table loads does not keep a list without modifiers.
ReadOnlyList<ModifierValue> CachedEffects(std::span<const std::pair<ModifierTrait, int32_t>> pairs,
                                          std::shared_ptr<List<ModifierValue>>& cache);

} // namespace Tarnwick::Skarvo::Model
