/*
 * Loads dialogue rows indexed by id, and translates a step's name and description by their keys
 * without surrounding blanks.
 */
#include "data/Dialogue.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

std::optional<std::string> Trimmed(const std::optional<std::string>& key) {
    if (!key) return std::nullopt;
    constexpr const char* blanks = " \t\r\n\f\v";
    const auto first = key->find_first_not_of(blanks);
    // A key of blanks only becomes an empty string, while an absent key stays absent.
    if (first == std::string::npos) return std::string();
    const auto last = key->find_last_not_of(blanks);
    // For " npc_1 " first is 1 and last is 5, so five characters remain.
    return key->substr(first, last - first + 1);
}

// The key as the file has it, the translation of its trimmed form.
TranslatedText TranslateTrimmed(const TranslatedText& read) {
    const auto& key = read.Key();
    const auto trimmed = Trimmed(key);
    // A key without outer blanks, or an absent one, keeps the text already read and needs no
    // second translation.
    if (trimmed == key) return read;
    return TranslatedText::Of(key, TranslatedText::FromKey(trimmed).NullableText());
}

} // namespace

void DialogueStep::AfterRead() {
    name = TranslateTrimmed(name);
    desc = TranslateTrimmed(desc);
}

void Dialogue::LoadData(std::string_view fileName) {
    GameData<Dialogue>::LoadData(fileName, [](const Dialogue& row) { return row.id; });
}

std::shared_ptr<Dialogue> Dialogue::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<Dialogue>(reader);
}

} // namespace Tarnwick::Skarvo::Model
