#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/MathHelper.h"
#include "data/BinaryReader.h"

namespace Tarnwick::Skarvo::Model {

// The per-level value line of the equipment value rows: for equipment whose recipe has level `Level`, the
// bonus at quality q is InitialValue + Interval x (q - 1).
class LevelValue {
public:
    static constexpr std::string_view TypeName = "LevelValue";

    // The bonus at a quality, computed in 64 bits and saturated to 32.
    int32_t GetValue(int32_t quality) const {
        return MathHelper::ClampToInt32(int64_t{initialValue} + int64_t{interval} * (int64_t{quality} - 1));
    }

    static std::shared_ptr<LevelValue> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Level", self.level);
        v("InitialValue", self.initialValue);
        v("Interval", self.interval);
    }

    int32_t Level() const { return level; }
    int32_t InitialValue() const { return initialValue; }
    int32_t Interval() const { return interval; }

    int32_t level = 0;
    int32_t initialValue = 0;
    int32_t interval = 0;
};

} // namespace Tarnwick::Skarvo::Model
