#pragma once

#include <cstdint>

#include "data/SkillCategory.h"
#include "data/TrackedObject.h"

namespace Tarnwick::Skarvo::Model {

enum class GemState : int32_t { Invalid = 0, Installed = 1, Damaged = 2 };

// Stand-in: the gem rules arrive with the equipment change.
class Gem : public TrackedObject<Gem> {
public:
    Gem() = default;
    int32_t ItemID() const { return itemID; }
    GemState State() const { return state; }
    SkillCategory GetGemType() const;

    int32_t itemID = 0;
    GemState state = GemState::Invalid;
};

} // namespace Tarnwick::Skarvo::Model
