#pragma once

#include <cstdint>

namespace Tarnwick::Skarvo::Model {

// The id scheme of rows that are one level of a family (research, castle skins, troops, buildings): the id
// is family id + level, with level = id % 100 and family id = id / 100 x 100 (integer division, so both
// keep the sign of a negative id). Sums are taken in 64 bits and wrap back to 32 bits the way the rules'
// own arithmetic does, so no id from the data can overflow.
struct LevelledId {
    static constexpr int32_t LevelSpan = 100;

    static constexpr int32_t FamilyOf(int32_t id) { return id / LevelSpan * LevelSpan; }
    static constexpr int32_t LevelOf(int32_t id) { return id % LevelSpan; }
    static constexpr int32_t Compose(int32_t familyId, int32_t level) {
        return Wrap(int64_t{familyId} + level);
    }

    // The low 32 bits of a sum, as two's complement.
    static constexpr int32_t Wrap(int64_t value) {
        return static_cast<int32_t>(static_cast<uint32_t>(value));
    }
};

} // namespace Tarnwick::Skarvo::Model
