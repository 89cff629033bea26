#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/FormatArg.h"
#include "core/scene/Prefs.h"

namespace Tarnwick::Skarvo::Client {

// The client's access to the engine's device preferences. Keys are a Prefs name ("BGM") or, with a
// suffix, "{name}_{suffix}" ("UserModel_1234"); the suffix is any format argument (a user id, a guide
// name, "1234_Count"). Values are texts; a flag is stored as "True" or "False" and read back with the
// platform's parse (either word in any letter case, surrounding white space allowed). Main thread only.
//
// The flag forms take exactly bool (a template), so a text literal never turns into a flag.
class PrefsAssistor {
public:
    PrefsAssistor() = delete;

    static void Write(Prefs key, std::string_view value);
    static void Write(Prefs key, const FormatArg& addedKey, std::string_view value);
    template <std::same_as<bool> B> static void Write(Prefs key, B value) { Write(key, BoolText(value)); }
    template <std::same_as<bool> B> static void Write(Prefs key, const FormatArg& addedKey, B value) {
        Write(key, addedKey, BoolText(value));
    }

    // The stored text, or defaultValue when the key is absent.
    static std::string Read(Prefs key, std::string_view defaultValue);
    static std::string Read(Prefs key, const FormatArg& addedKey, std::string_view defaultValue);
    // The stored text parsed as a flag; when absent, defaultValue. A stored text that is not a flag
    // throws FormatException.
    template <std::same_as<bool> B> static bool Read(Prefs key, B defaultValue) {
        return ParseBool(Read(key, BoolText(defaultValue)));
    }
    template <std::same_as<bool> B> static bool Read(Prefs key, const FormatArg& addedKey, B defaultValue) {
        return ParseBool(Read(key, addedKey, BoolText(defaultValue)));
    }

    // A switch the player sets (the music, the sound effects, the world layer): the stored flag, or
    // defaultValue when the key is absent or its text is no flag (that one logged as a warning), so that a
    // damaged preference never stops the game.
    static bool ReadSwitch(Prefs key, bool defaultValue);

    // No effect for an absent key.
    static void Delete(Prefs key);
    static void Delete(Prefs key, const FormatArg& addedKey);
    // Removes every preference of the application, not only the keys above.
    static void Clear();
    // Writes pending changes to storage now.
    static void Save();

    // Removes a user's local records kept by other parts of the client: the inventory marks, the list of
    // users who have seen the intro and the VIP finder's search history, in that order. Their owners live
    // in higher layers, so each registers its handler here (AddUserResetHandler); Reset calls the
    // handlers by their order, then by registration. A user with no records is left as it is.
    static void Reset(int64_t userID);

    // Where a reset handler runs in Reset.
    enum class ResetOrder : int32_t { InventoryMarks = 0, IntroList = 1, VipFinderHistory = 2 };
    using UserResetHandler = std::function<void(int64_t userID)>;
    // Returns an id for RemoveUserResetHandler. An absent handler is refused (0).
    static int64_t AddUserResetHandler(ResetOrder order, UserResetHandler handler);
    // False when no handler has that id.
    static bool RemoveUserResetHandler(int64_t id);

    // The stored key of a Prefs name, alone or with a suffix.
    static std::string Key(Prefs key);
    static std::string Key(Prefs key, const FormatArg& addedKey);

    // "True" or "False".
    static std::string_view BoolText(bool value) { return value ? "True" : "False"; }
    // The platform's flag parse; FormatException for anything else.
    static bool ParseBool(std::string_view text);
};

} // namespace Tarnwick::Skarvo::Client
