#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/FormatArg.h"
#include "data/LanguageCode.h"

namespace Tarnwick::Skarvo::Localization {

// The texts of the selected language, by trimmed text key. Until a language is selected (and after Clear)
// every lookup gives its key back unchanged. Main thread only; read-only after start-up.
class Translator {
public:
    // What a lookup with arguments gives when the text does not fit them.
    static constexpr std::string_view ReturnDefault = "Arguments Error!";

    Translator() = delete;

    // Selects a language and loads its table (LoadTable). Start-up selects English.
    static void SetNationalCode(LanguageCode language);
    static LanguageCode NationalCode();

    // Reads the localisation file of `language` (DataLoader) and keeps, per trimmed key, the first row that
    // has a non-empty text in the language's column. A row without a key fails, and the previous table stays.
    // None names no column: its table holds no texts.
    static void LoadTable(LanguageCode language);
    static void Clear();
    static bool IsLoaded();

    // The text of the trimmed key, or the trimmed key itself when the table has none; with no table loaded,
    // the key exactly as given. In the result "\n" (backslash, n) becomes a line break, then "\\" one
    // backslash.
    static std::string FindKey(std::string_view key);
    // The same for a key that may be absent: an absent key gives an absent result.
    static std::optional<std::string> FindKeyNullable(const std::optional<std::string>& key);

    static std::string Get(std::string_view key) { return FindKey(key); }
    static std::optional<std::string> GetNullable(const std::optional<std::string>& key) {
        return FindKeyNullable(key);
    }
    // FindKey used as a composite format ("{0}", "{1:N0}", "{0,-5}", "{{"); "Arguments Error!" when the
    // text does not fit the arguments.
    static std::string Get(std::string_view key, std::span<const FormatArg> args);
    static std::string Get(std::string_view key, std::initializer_list<FormatArg> args) {
        return Get(key, std::span<const FormatArg>(args.begin(), args.size()));
    }
    static std::optional<std::string> GetNullable(const std::optional<std::string>& key,
                                                  std::span<const FormatArg> args);
    // FindKey when it differs from the key as given, nothing when it is the key itself (rows read while
    // no language is loaded then keep one copy of the text).
    static std::optional<std::string> TranslateIfDifferent(std::string_view key);

    // Helpers shared with TextKey: white space trimmed off both ends (Unicode white space included), and
    // the two escapes above.
    static std::string_view Trim(std::string_view text);
    static std::string Unescape(std::string_view text);
    // Formats `format`; ReturnDefault on any formatting failure.
    static std::string FormatOrDefault(std::string_view format, std::span<const FormatArg> args);
};

} // namespace Tarnwick::Skarvo::Localization
