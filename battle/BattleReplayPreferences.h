#pragma once

// The player's options of the battle replay, kept on the device under the preferences key
// "BattleReplayOption" as one compact JSON object {"Version":0,"IsActiveSkillDirection":true}. Loading never
// fails: a missing, unreadable or foreign-version value gives the defaults.

#include <cstdint>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Client {

class BattleReplayPreferences {
public:
    static constexpr std::string_view Key = "BattleReplayOption";
    static constexpr int32_t ValidVersion = 0;

    int32_t Version = 0;
    bool IsActiveSkillDirection = true;

    static BattleReplayPreferences Load();
    // Writes the object and flushes the player preferences.
    void Save() const;
    void SetActiveSkillDirection(bool isActive) { IsActiveSkillDirection = isActive; }

    std::string ToJson() const;
};

} // namespace Tarnwick::Skarvo::Client
