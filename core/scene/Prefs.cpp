/*
 * Turns a preference constant into the text that PrefsAssistor uses as its storage key, so
 * changing a string here makes values stored under the old one unreachable.
 */
#include "core/scene/Prefs.h"

#include <array>
#include <string>

namespace Tarnwick::Skarvo::Client {

std::string ToString(Prefs key) {
    // Position is the enum value, so the order must match Prefs and a new constant needs both an
    // entry and a larger array size. BGM is 12 and names[12] is "BGM".
    static constexpr std::array<std::string_view, 15> names{"AccountToken",
                                                            "LastJailOpenTimeTicks",
                                                            "LastBailListSavedTime",
                                                            "LastBailList",
                                                            "LastHUDChannelTrait",
                                                            "AlliancePreferences",
                                                            "ScoutReportPreferences",
                                                            "ThroughIntro",
                                                            "AccountKvEmail",
                                                            "ContentGuide",
                                                            "BattleReplayOption",
                                                            "UserModel",
                                                            "BGM",
                                                            "SoundEffect",
                                                            "WorldLayer"};
    // Kept signed so that the range check also catches negative values: 15 gives "15" and -1 gives
    // "-1".
    const auto index = static_cast<int32_t>(key);
    if (index >= 0 && index < static_cast<int32_t>(names.size()))
        return std::string(names[static_cast<size_t>(index)]);
    return std::to_string(index);
}

} // namespace Tarnwick::Skarvo::Client
