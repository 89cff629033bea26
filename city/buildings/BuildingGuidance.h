#pragma once

// The marker by which the guidance finds what it points at: a node carries a tracker named by a target
// kind and a value ("Building" and a building key, "Slot" and a slot id). The tracker is the HUD's one
// (hud/GuidanceTracker.h), the type the guidance processor looks for. Main thread only.

#include <cstdint>
#include <string>

#include "hud/GuidanceTracker.h"

namespace Tarnwick::Skarvo::Client {

enum class GuidanceTargetTrait : std::int32_t { Building = 1, Slot = 2 };

struct GuidanceTarget {
    // The tracker name of a target: the kind's name followed by the value.
    static std::string GetName(GuidanceTargetTrait trait, std::int32_t value) {
        return std::string(trait == GuidanceTargetTrait::Building ? "Building" : "Slot") +
               std::to_string(value);
    }
};

} // namespace Tarnwick::Skarvo::Client
