#pragma once

// The device's record of the users who have seen the introduction ("ThroughIntro"): a compact JSON object
// {"Version":0,"ReadUserIDs":[...]}. The stored text is untrusted: one that cannot be read, is too long or
// carries another version gives a fresh record, and the list keeps at most MaxUsers ids (the oldest go).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"
#include "hud/CityOnboarding.h"

namespace Tarnwick::Skarvo::Client {

class IntroPreferences {
public:
    static constexpr int ValidVersion = 0;
    static constexpr std::size_t MaxUsers = 64;
    static constexpr std::size_t MaxStoredLength = 4096;
    static constexpr std::string_view Key = "ThroughIntro";

    int Version = ValidVersion;
    std::vector<std::int64_t> ReadUserIDs;

    static IntroPreferences Load();
    // The record read from a stored text (the same rules as Load).
    static IntroPreferences Parse(std::string_view stored);
    std::string ToJson() const;
    // Writes the record and flushes the device preferences at once.
    void Save() const;

    bool Exist(std::int64_t userID) const;
    void Through(std::int64_t userID);
    void DeleteUser(std::int64_t userID);
    static void ResetUser(std::int64_t userID);
    // Makes a new account's login clear its id from the record (once, however often it is called).
    static void ConnectUserReset();
};

// The introduction's decisions from the player's tutorial phase, and the flow the city's start runs: the
// prologue once at phase 0 (the device record keeps who saw it), then the first-time tutorial at the
// phase the server keeps, in the light its story needs.
struct IntroductionHelper {
    enum class Light { Clock, Sunset, Midnight, Morning };
    // Phase 0: the prologue plays.
    static bool HasIntro(std::int32_t tutorialPhase) { return tutorialPhase == 0; }
    // Phase 7 or below: the first-time tutorial runs.
    static bool HasTutorial(std::int32_t tutorialPhase) { return tutorialPhase <= 7; }
    // The city's light when the tutorial starts: the story's time of day, else the clock's.
    static Light TutorialLight(std::int32_t tutorialPhase) {
        if (!HasTutorial(tutorialPhase)) return Light::Clock;
        if (tutorialPhase >= 7) return Light::Morning;
        return tutorialPhase == 0 ? Light::Sunset : Light::Midnight;
    }

    // Makes the city's start run Start (CityOnboarding) and the tutorial's completion end the emcee.
    static void Install();
    static void Uninstall();
    static Motor::Routine Start(CityOnboarding city);
    static Motor::Routine Intro(CityOnboarding city);
    static void StartTutorial(const CityOnboarding& city);
    // The scene's end of the tutorial (after the server's answer): the emcee goes, the idle finger may
    // show at once.
    static void CompleteTutorial();
    static bool Check() { return true; }
};

} // namespace Tarnwick::Skarvo::Client
