#pragma once

#include <cstdint>
#include <string_view>

#include "core/DateTime.h"
#include "data/TrackedObject.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// The last use of one divine-power skill: when its cool-down ends and how many active chances are left.
// Kept after the cool-down so a later use replaces it in place.
class DivinePowerSkillUsedInfo : public TrackedObject<DivinePowerSkillUsedInfo> {
public:
    static constexpr std::string_view TypeName = "DivinePowerSkillUsedInfo";

    // The earliest date-time and no chances (the codec fills it).
    DivinePowerSkillUsedInfo() = default;

    DateTime EndTime() const { return endTime; }
    void SetEndTime(DateTime value) { endTime = value; }
    int32_t ActiveChance() const { return activeChance; }
    void SetActiveChance(int32_t value) { activeChance = value; }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("endTime", self.endTime);
        v("activeChance", self.activeChance);
    }

    DateTime endTime;
    int32_t activeChance = 0;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
