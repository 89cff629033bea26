/*
 * Serves display texts by key from a table held in one process-wide index. A load builds a new
 * index and swaps it in only when every row has been accepted, so a failed load keeps the old one.
 * Lookups go through FindKey, which separates an unknown key from a known key with no text; the
 * Get overloads turn only the former into a fallback message.
 */
#include "data/TextKey.h"

#include "core/Dictionary.h"
#include "core/Logger.h"
#include "core/StringFormat.h"
#include "data/DataLoader.h"
#include "data/InvalidDataException.h"
#include "data/TableCodec.h"
#include "data/Translator.h"

using Tarnwick::Skarvo::Dictionary;
using Tarnwick::Skarvo::FormatArg;
using Tarnwick::Skarvo::Logger;
using Tarnwick::Skarvo::StringFormat;
using Tarnwick::Skarvo::Localization::Translator;
namespace Model = Tarnwick::Skarvo::Model;

namespace {

// Both members share the same row objects: the list keeps file order for GetExtracts, the map
// serves single lookups.
struct Index {
    std::vector<std::shared_ptr<const TextKey>> all;
    Dictionary<std::string, std::shared_ptr<const TextKey>> byKey;
};

// Null until the first successful load, so each reader tests it before use.
std::unique_ptr<Index>& Current() {
    static std::unique_ptr<Index> index;
    return index;
}

// Builds the message for an unknown key: the text stored under textKeyError, or that constant
// itself when no such row is loaded, then " : " and the key as the caller passed it.
std::string Fallback(std::string_view key) {
    std::string intro(TextKey::textKeyError);
    if (const auto& index = Current()) {
        if (const auto* row = index->byKey.TryGet(std::string(TextKey::textKeyError))) {
            intro = (*row)->Desc().value_or("");
        }
    }
    return StringFormat::Format("{0} : {1}", intro, key);
}

} // namespace

// Pairs the desc's key, kept as the file wrote it, with the translation found under its trimmed
// form. A desc without a key stays as read.
void TextKey::AfterRead() {
    const auto& fileKey = desc.Key();
    if (!fileKey) return;
    desc = Model::TranslatedText::Of(fileKey, Translator::Get(Translator::Trim(*fileKey)));
}

std::shared_ptr<TextKey> TextKey::DeserializeFrom(Model::BinaryReader& reader) {
    return Model::TableCodec::ReadRecord<TextKey>(reader);
}

void TextKey::LoadData(std::string_view fileName) {
    auto rows = Model::DataLoader::Load<TextKey>(fileName);
    auto index = std::make_unique<Index>();
    index->all.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i] || !rows[i]->key) {
            throw Model::InvalidDataException("The text key table \"" + std::string(fileName) +
                                              "\" has a row without a key (row " + std::to_string(i) + ").");
        }
        std::shared_ptr<const TextKey> row = std::move(rows[i]);
        // The map takes its copy of the pointer first, because the next line moves the row away.
        index->byKey.Add(std::string(*row->key), row); // a repeated key throws the map's duplicate-key error
        index->all.push_back(std::move(row));
    }
    Current() = std::move(index);
}

// Nothing means no table or no such key. A row whose text is missing or empty gives an empty
// string and a logged warning, so callers treat it as found.
std::optional<std::string> TextKey::FindKey(std::string_view key) {
    const auto& index = Current();
    if (!index) return std::nullopt;
    const std::string trimmed(Translator::Trim(key));
    const auto* row = index->byKey.TryGet(trimmed);
    if (!row) return std::nullopt;
    const auto& text = (*row)->Desc();
    if (!text || text->empty()) {
        Logger::Warning("found value is null or empty string. try checking text key table (KEY : {0}).",
                        {trimmed});
        return std::string();
    }
    return Translator::Unescape(*text);
}

std::string TextKey::Get(std::string_view key) {
    if (auto text = FindKey(key)) return std::move(*text);
    return Fallback(key);
}

std::string TextKey::Get(std::string_view key, std::span<const FormatArg> args) {
    auto text = FindKey(key);
    if (!text) return Fallback(key);
    // Only a text that was found is formatted; the fallback message above ignores the arguments.
    return Translator::FormatOrDefault(*text, args);
}

// True also for a key whose text is empty, and that case logs FindKey's warning here too.
bool TextKey::Contains(std::string_view key) {
    return FindKey(key).has_value();
}

std::vector<std::string> TextKey::GetExtracts(std::string_view keyword) {
    std::vector<std::string> extracts;
    const auto& index = Current();
    if (!index) return extracts;
    for (const auto& row : index->all) {
        // Matches the keyword anywhere in the key, case-sensitively, so an empty keyword selects
        // every row. The texts are returned without the unescaping that FindKey applies, and a row
        // without one adds "".
        if (row->key->find(keyword) != std::string::npos) extracts.push_back(row->Desc().value_or(""));
    }
    return extracts;
}
