#pragma once

// The screens one feature opens for another. A feature folder never includes another feature: the feature
// that owns a screen registers an opener under the screen's name here, the client's composition root wires
// the features to one `ScreenOpeners`, and a feature that must show that screen asks for it by name.
// Main thread only.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Client {

// Screens opened by name across features: the castle skin items' buy and use popups of the shop (the argument
// is the selected skin family's id).
inline constexpr std::string_view CastleSkinBuyScreen = "CastleSkinBuy";
inline constexpr std::string_view CastleSkinUseScreen = "CastleSkinUse";
// The alliance's territory screen and its battle briefing, opened from the world map.
inline constexpr std::string_view AllianceTerritoryScreen = "AllianceTerritory";
inline constexpr std::string_view AllianceBriefingScreen = "AllianceBriefing";
// The members of a rally (the argument: the rally's march id).
inline constexpr std::string_view AllianceBattleMemberListScreen = "AllianceBattleMemberList";
// The alliance's recent battles with their replays (no argument).
inline constexpr std::string_view AllianceBattleLogScreen = "AllianceBattleLog";
// The world's monster popup: the stamina items' slider (no argument; its OK runs StaminaRecharge's pending
// use with the chosen item and amount), and the finder of the next huntable monster ("monster:{level}").
inline constexpr std::string_view StaminaRechargeScreen = "StaminaRecharge";
inline constexpr std::string_view VipFinderScreen = "VipFinder";
// The newest scout report the player keeps of a tile ("{x},{y}"), opened from the world map.
inline constexpr std::string_view ScoutReportScreen = "ScoutReport";

// The chat's list of blocked players (no argument), opened from the lord's settings.
inline constexpr std::string_view ChatBlockListScreen = "ChatBlockList";

// The jail's gem extraction (the argument is the captive id); AfterExtraction is the jail detail's refresh,
// run when the result is dismissed.
inline constexpr std::string_view JailGemExtractionScreen = "JailGemExtraction";

struct JailGemExtraction {
    static std::function<void()>& AfterExtraction() {
        static std::function<void()> refresh;
        return refresh;
    }
};

struct StaminaRecharge {
    // What the slider's OK does with (item id, amount); set by the screen that asked for the slider.
    static std::function<void(int, int)>& PendingUse() {
        static std::function<void(int, int)> use;
        return use;
    }
};

class ScreenOpeners {
public:
    // Opens the screen; the argument is the screen's own (an id, a tab name), "" for none.
    using Opener = std::function<void(const std::string& argument)>;

    // Registers the opener of a screen. A name registered twice is a wiring fault: std::logic_error.
    void Register(std::string_view screen, Opener opener);
    // Removes a screen's opener (its feature went away); an unknown name is ignored.
    void Unregister(std::string_view screen);
    bool Has(std::string_view screen) const;
    // Opens the screen; false when no feature registered it (nothing is opened).
    bool Open(std::string_view screen, const std::string& argument = {}) const;

    // The client's one set, which the features register their openers in.
    static ScreenOpeners& Current();

private:
    std::map<std::string, Opener, std::less<>> openers_;
};

} // namespace Tarnwick::Skarvo::Client
