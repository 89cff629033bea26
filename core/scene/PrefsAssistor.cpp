/*
 * Builds storage keys from Prefs names and passes texts to and from the engine's preferences, with
 * flags going through the text forms. Separately, it keeps a process-wide table of reset handlers
 * that Reset runs for one user; Clear and Delete do not touch that table.
 */
#include "core/scene/PrefsAssistor.h"

#include <algorithm>
#include <vector>

#include "core/FormatException.h"
#include "core/Logger.h"
#include "core/StringFormat.h"
#include "core/Utf16.h"
#include "engine/PlayerPrefs.h"

namespace Tarnwick::Skarvo::Client {

namespace {

struct ResetEntry {
    int64_t id;
    PrefsAssistor::ResetOrder order;
    PrefsAssistor::UserResetHandler handler;
};

// A function-local table, so owners may register from their own static set-up.
std::vector<ResetEntry>& ResetHandlers() {
    static std::vector<ResetEntry> handlers;
    return handlers;
}
// Starts at 1 because 0 is the answer for a refused handler. Ids are not reused after removal.
int64_t nextResetHandlerId = 1;

// The platform's white space (and the null character, which its flag parse trims as well).
bool IsTrimmed(char32_t c) {
    switch (c) {
    case 0x00:
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
        return true;
    default:
        return (c >= 0x09 && c <= 0x0D) || c == 0x20 || (c >= 0x2000 && c <= 0x200A);
    }
}

// Steps by whole characters, since white space such as U+3000 takes several bytes. end follows the
// last kept character, so inner spaces survive: " True " gives begin 1, end 5 and "True". Text of
// white space alone gives an empty view.
std::string_view Trim(std::string_view text) {
    size_t begin = 0;
    size_t end = begin;
    size_t position = 0;
    bool seen = false;
    while (position < text.size()) {
        const size_t start = position;
        const char32_t c = Utf16::DecodeNext(text, position);
        if (IsTrimmed(c)) continue;
        if (!seen) begin = start;
        seen = true;
        end = position;
    }
    return seen ? text.substr(begin, end - begin) : std::string_view();
}

// Folds ASCII letters only, independent of locale. The size check comes first because std::equal
// reads as many characters from word as text has.
bool EqualsIgnoreCase(std::string_view text, std::string_view word) {
    return text.size() == word.size() &&
           std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
               return lower(a) == lower(b);
           });
}

} // namespace

std::string PrefsAssistor::Key(Prefs key) {
    return ToString(key);
}

std::string PrefsAssistor::Key(Prefs key, const FormatArg& addedKey) {
    const FormatArg args[] = {FormatArg(ToString(key)), addedKey};
    return StringFormat::Format("{0}_{1}", std::span<const FormatArg>(args));
}

void PrefsAssistor::Write(Prefs key, std::string_view value) {
    Motor::PlayerPrefs::SetString(Key(key), value);
}

void PrefsAssistor::Write(Prefs key, const FormatArg& addedKey, std::string_view value) {
    Motor::PlayerPrefs::SetString(Key(key, addedKey), value);
}

std::string PrefsAssistor::Read(Prefs key, std::string_view defaultValue) {
    return Motor::PlayerPrefs::GetString(Key(key), defaultValue);
}

std::string PrefsAssistor::Read(Prefs key, const FormatArg& addedKey, std::string_view defaultValue) {
    return Motor::PlayerPrefs::GetString(Key(key, addedKey), defaultValue);
}

// Only the exact key goes: deleting UserModel leaves "UserModel_1234" in place.
void PrefsAssistor::Delete(Prefs key) {
    Motor::PlayerPrefs::DeleteKey(Key(key));
}

void PrefsAssistor::Delete(Prefs key, const FormatArg& addedKey) {
    Motor::PlayerPrefs::DeleteKey(Key(key, addedKey));
}

void PrefsAssistor::Clear() {
    Motor::PlayerPrefs::DeleteAll();
}

void PrefsAssistor::Save() {
    Motor::PlayerPrefs::Save();
}

bool PrefsAssistor::ReadSwitch(Prefs key, bool defaultValue) {
    // An absent key yields the default's own text, which parses cleanly, so the catch is reached
    // only by a stored text such as "1". That text is not overwritten, and each later read warns
    // again.
    const std::string stored = Read(key, BoolText(defaultValue));
    try {
        return ParseBool(stored);
    } catch (const FormatException&) {
        Logger::Warning(
            "The preference {0} holds \"{1}\", which is no switch: it reads as {2}",
            {FormatArg(Key(key)), FormatArg(stored), FormatArg(std::string(BoolText(defaultValue)))});
        return defaultValue;
    }
}

bool PrefsAssistor::ParseBool(std::string_view text) {
    const std::string_view word = Trim(text);
    if (EqualsIgnoreCase(word, "True")) return true;
    if (EqualsIgnoreCase(word, "False")) return false;
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
}

void PrefsAssistor::Reset(int64_t userID) {
    // A snapshot, ordered: a handler may register or remove handlers while it runs.
    std::vector<ResetEntry> handlers = ResetHandlers();
    // Stability keeps registration order among equals: handlers registered with orders 2, 0, 1, 0
    // run as 0, 0, 1, 2, the earlier 0 first.
    std::stable_sort(handlers.begin(), handlers.end(),
                     [](const ResetEntry& a, const ResetEntry& b) { return a.order < b.order; });
    // A handler removed during this loop still runs in it, and one added waits for the next Reset.
    // An exception from a handler leaves the remaining ones uncalled.
    for (const ResetEntry& entry : handlers)
        entry.handler(userID);
}

int64_t PrefsAssistor::AddUserResetHandler(ResetOrder order, UserResetHandler handler) {
    // Calling an empty std::function throws, which would cut Reset short.
    if (!handler) return 0;
    const int64_t id = nextResetHandlerId++;
    ResetHandlers().push_back({id, order, std::move(handler)});
    return id;
}

bool PrefsAssistor::RemoveUserResetHandler(int64_t id) {
    return std::erase_if(ResetHandlers(), [id](const ResetEntry& entry) { return entry.id == id; }) > 0;
}

} // namespace Tarnwick::Skarvo::Client
