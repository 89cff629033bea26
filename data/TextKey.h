#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/FormatArg.h"
#include "data/BinaryReader.h"
#include "data/TranslatedText.h"

// The interface texts: a row of the "TextKey" table maps an interface key to a localisation key, translated
// once while the table is read. Unknown keys give a visible fallback naming the key, never an error.
class TextKey {
public:
    static constexpr std::string_view TypeName = "TextKey";
    // The key of the row whose text introduces the fallback for unknown keys.
    static constexpr std::string_view textKeyError = "TextKeyNotFound";

    // Reads the rows and builds the map by Key; a repeated or missing key fails and keeps the previous map.
    static void LoadData(std::string_view fileName);

    // The text of the trimmed key (escapes as in Translator), "" with a warning when its text is empty, or
    // nothing when the key is unknown or the table is not loaded.
    static std::optional<std::string> FindKey(std::string_view key);
    // FindKey, or "{0} : {1}" from the "TextKeyNotFound" text and the key as given.
    static std::string Get(std::string_view key);
    // The text used as a composite format; the fallback above for an unknown key (arguments unused), and
    // "Arguments Error!" when the text does not fit the arguments.
    static std::string Get(std::string_view key, std::span<const Tarnwick::Skarvo::FormatArg> args);
    static std::string Get(std::string_view key, std::initializer_list<Tarnwick::Skarvo::FormatArg> args) {
        return Get(key, std::span<const Tarnwick::Skarvo::FormatArg>(args.begin(), args.size()));
    }
    // Whether FindKey finds the key (an empty text counts, and logs its warning).
    static bool Contains(std::string_view key);
    // The Desc of every row whose Key contains `keyword` (exact substring), in file order; "" for an
    // absent Desc.
    static std::vector<std::string> GetExtracts(std::string_view keyword);

    static std::shared_ptr<TextKey> DeserializeFrom(Tarnwick::Skarvo::Model::BinaryReader& reader);

    // The file holds the localisation key; reading stores its translation, the key trimmed first.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Key", self.key);
        v("Desc", self.desc);
    }
    void AfterRead();

    const Tarnwick::Skarvo::Model::TableText& Key() const { return key; }
    // The translated text; absent when the file's field was absent.
    const Tarnwick::Skarvo::Model::TableText& Desc() const { return desc.NullableText(); }

    Tarnwick::Skarvo::Model::TableText key;
    Tarnwick::Skarvo::Model::TranslatedText desc;
};
