/*
 * Holds the one localisation table of the process and turns keys into shown texts. LoadTable
 * builds a map from trimmed key to raw text in one language; FindKey trims the key, looks it up
 * and resolves the escapes, and Get then uses the result as a composite format. With a table
 * loaded, an unknown key stands for its own text, and a format that throws a std::exception gives
 * ReturnDefault. Keys go through the same Trim on loading and on lookup, which is what makes them
 * meet.
 */
#include "data/Translator.h"

#include <memory>

#include "core/Dictionary.h"
#include "core/StringFormat.h"
#include "data/DataLoader.h"
#include "data/InvalidDataException.h"
#include "data/LocalComponent.h"

namespace Tarnwick::Skarvo::Localization {

namespace {

using Table = Dictionary<std::string, std::string>;

// The language changes only in SetNationalCode; LoadTable and Clear touch the table alone.
struct State {
    std::unique_ptr<Table> table;
    LanguageCode language = LanguageCode::None;
};

State& Current() {
    static State state;
    return state;
}

// The length of the white-space character at the start of `text`, 0 when it starts with none.
std::size_t LeadingSpace(std::string_view text) {
    if (text.empty()) return 0;
    const auto c0 = static_cast<unsigned char>(text[0]);
    if (c0 == ' ' || (c0 >= 0x09 && c0 <= 0x0D)) return 1;
    if (text.size() >= 2 && c0 == 0xC2) {
        const auto c1 = static_cast<unsigned char>(text[1]);
        if (c1 == 0x85 || c1 == 0xA0) return 2; // NEL, no-break space
    }
    if (text.size() >= 3) {
        const auto c1 = static_cast<unsigned char>(text[1]);
        const auto c2 = static_cast<unsigned char>(text[2]);
        if (c0 == 0xE1 && c1 == 0x9A && c2 == 0x80) return 3; // U+1680
        // In well-formed UTF-8 the third byte is at least 0x80, so the upper bound alone covers
        // U+2000 to U+200A.
        if (c0 == 0xE2 && c1 == 0x80 && (c2 <= 0x8A || c2 == 0xA8 || c2 == 0xA9 || c2 == 0xAF)) {
            return 3; // U+2000..200A, U+2028, U+2029, U+202F
        }
        if (c0 == 0xE2 && c1 == 0x81 && c2 == 0x9F) return 3; // U+205F
        if (c0 == 0xE3 && c1 == 0x80 && c2 == 0x80) return 3; // U+3000
    }
    return 0;
}

// The length of the white-space character that ends `text`, 0 when it ends with none.
std::size_t TrailingSpace(std::string_view text) {
    for (std::size_t length = 1; length <= 3 && length <= text.size(); ++length) {
        const std::string_view tail = text.substr(text.size() - length);
        // The space must fill the whole tail: for a tail of a blank and a two-byte letter
        // LeadingSpace gives 1, not 3, so the letter stays.
        if (LeadingSpace(tail) == length) return length;
    }
    return 0;
}

// Every `from` (left to right, not overlapping) replaced by `to`.
std::string ReplaceAll(std::string_view text, std::string_view from, char to) {
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    while (true) {
        const std::size_t found = text.find(from, at);
        if (found == std::string_view::npos) break;
        result.append(text.substr(at, found - at));
        result.push_back(to);
        // `from` must not be empty, or the search would find the same place forever.
        at = found + from.size();
    }
    result.append(text.substr(at));
    return result;
}

} // namespace

void Translator::SetNationalCode(LanguageCode language) {
    // Loaded first: if this throws, both the old table and the old language stay.
    LoadTable(language);
    Current().language = language;
}

LanguageCode Translator::NationalCode() {
    return Current().language;
}

void Translator::LoadTable(LanguageCode language) {
    const std::string fileName = LocalComponent::GetFileName(language);
    auto rows = Model::DataLoader::Load<LocalComponent>(fileName);
    auto table = std::make_unique<Table>();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        if (!row || !row->key) {
            throw Model::InvalidDataException("Localisation file \"" + fileName +
                                              "\" has a row without a key (row " + std::to_string(i) + ").");
        }
        std::string key(Trim(*row->key));
        // The first row with a text wins: for one key with the texts "", "x" and "y" the table
        // holds "x".
        if (table->ContainsKey(key)) continue;
        const auto& text = row->TextOf(language);
        // An empty text leaves the key open for a later row.
        if (!text || text->empty()) continue;
        table->Add(std::move(key), std::string(*text));
    }
    // Swapped in only once complete, so a throw above keeps the previous table.
    Current().table = std::move(table);
}

void Translator::Clear() {
    Current().table.reset();
}

bool Translator::IsLoaded() {
    return Current().table != nullptr;
}

std::string Translator::FindKey(std::string_view key) {
    const auto& table = Current().table;
    // Without a table the key comes back untouched, neither trimmed nor unescaped.
    if (!table) return std::string(key);
    const std::string trimmed(Trim(key));
    const std::string* text = table->TryGet(trimmed);
    return Unescape(text ? *text : trimmed);
}

std::optional<std::string> Translator::TranslateIfDifferent(std::string_view key) {
    if (!Current().table) return std::nullopt;
    std::string text = FindKey(key);
    // Compared with the key as given: with a table loaded, an unknown " A " becomes "A" and counts
    // as different.
    if (text == key) return std::nullopt;
    return text;
}

std::optional<std::string> Translator::FindKeyNullable(const std::optional<std::string>& key) {
    if (!key) return std::nullopt;
    return FindKey(*key);
}

std::string Translator::Get(std::string_view key, std::span<const FormatArg> args) {
    // An unknown key is itself the format here, so braces in it are read as placeholders.
    return FormatOrDefault(FindKey(key), args);
}

std::optional<std::string> Translator::GetNullable(const std::optional<std::string>& key,
                                                   std::span<const FormatArg> args) {
    if (!key) return std::nullopt;
    return Get(*key, args);
}

std::string_view Translator::Trim(std::string_view text) {
    while (std::size_t length = LeadingSpace(text))
        text.remove_prefix(length);
    while (std::size_t length = TrailingSpace(text))
        text.remove_suffix(length);
    return text;
}

std::string Translator::Unescape(std::string_view text) {
    // Both escapes start with a backslash, so a text without one needs no replacing.
    if (text.find('\\') == std::string_view::npos) return std::string(text);
    // In this order: a line break first, then a doubled backslash.
    return ReplaceAll(ReplaceAll(text, "\\n", '\n'), "\\\\", '\\');
}

std::string Translator::FormatOrDefault(std::string_view format, std::span<const FormatArg> args) {
    try {
        return StringFormat::Format(format, args);
    } catch (const std::exception&) {
        return std::string(ReturnDefault);
    }
}

} // namespace Tarnwick::Skarvo::Localization
