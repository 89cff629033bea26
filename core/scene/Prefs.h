#pragma once

#include <cstdint>
#include <string>

namespace Tarnwick::Skarvo::Client {

// The device preference keys the client keeps. The name is the stored key (or its first part).
enum class Prefs : int32_t {
    AccountToken = 0,
    LastJailOpenTimeTicks = 1,
    LastBailListSavedTime = 2,
    LastBailList = 3,
    LastHUDChannelTrait = 4,
    AlliancePreferences = 5,
    ScoutReportPreferences = 6,
    ThroughIntro = 7,
    AccountKvEmail = 8,
    ContentGuide = 9,
    BattleReplayOption = 10,
    UserModel = 11,
    BGM = 12,
    SoundEffect = 13,
    WorldLayer = 14,
};

// The constant's name ("BGM"); the decimal number for a value that is not a constant, as the platform
// prints such values.
std::string ToString(Prefs key);

} // namespace Tarnwick::Skarvo::Client
