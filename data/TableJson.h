#pragma once

// JSON form of the design table rows, generated from the same field lists as the binary codec
// (TableCodec.h): the readable sources under assets/ and the client's JSON resources. This header brings
// the JSON library: include it from .cpp files only.
//
// A row is an object with the field names of its list; an absent record, string or list is null; enums
// are numbers; a float is a number, or "NaN", "Infinity" or "-Infinity"; an int -> int map is an array of
// [key, value] pairs (which keeps insertion order and lets a repeated key be caught); a translated field
// holds its localisation key; Gold is {"paid": .., "free": ..}. In the strict form (the table builder) every
// field must be there; in the lenient one (JSON resources) a field missing from an object keeps the row
// type's constructor value.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/InvalidDataException.h"
#include "data/TableCodec.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model::TableJson {

using Json = nlohmann::ordered_json;

// A JSON number as a 32-bit integer; nothing for a fraction, a number past int32's range (which a plain
// conversion would turn into undefined behaviour) or anything that is not a number. Any JSON flavour.
template <class J> std::optional<int32_t> Int32Of(const J& value) {
    if (value.is_number_unsigned()) {
        const auto wide = value.template get<uint64_t>();
        if (wide <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            return static_cast<int32_t>(wide);
    } else if (value.is_number_integer()) {
        const auto wide = value.template get<int64_t>();
        if (wide >= std::numeric_limits<int32_t>::min() && wide <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(wide);
    }
    return std::nullopt;
}

// Strict: names match exactly and an unknown name fails (the table builder, to catch typos). Lenient:
// an exact match first, then one ignoring ASCII case; unknown names are ignored (JSON resources).
enum class Names { Strict, Lenient };

// A value that does not fit its field: "Rows[3].Cost.items: expected an array of [key, value] pairs".
class JsonFieldError : public InvalidDataException {
public:
    JsonFieldError(std::string path, std::string reason)
        : InvalidDataException(path + ": " + reason), path_(std::move(path)), reason_(std::move(reason)) {}
    const std::string& Path() const { return path_; }
    const std::string& Reason() const { return reason_; }

private:
    std::string path_;
    std::string reason_;
};

// Parses a JSON text with nesting at most `maxDepth` deep and no repeated name within an object;
// InvalidDataException otherwise (and for a syntax error).
Json Parse(std::string_view text, int maxDepth = 64);
// The text of the first array in `text`, at whatever depth it stands (through its closing bracket, or to
// the end when it is not closed); nothing when the text holds no array.
std::optional<std::string_view> FindFirstArray(std::string_view text);
// An array of rows, one compact row per line.
std::string DumpRows(const Json& rows);
// The 1-based line in `text` (a JSON array of rows) where the value a JsonFieldError path names starts:
// the row of "row 3...", and within it the first field of the path when it can be found; nothing when the
// path names no row of the text.
std::optional<std::size_t> LineOf(std::string_view text, std::string_view path);
// A float as its shortest decimal form, which reads back to the same bits; the values JSON numbers cannot
// hold as texts: "NaN" (the quiet NaN 0x7FC00000), "NaN:0x7FC00001" (any other NaN, by its bits),
// "Infinity" and "-Infinity".
Json FloatToJson(float value);
// The float of a JSON value written by FloatToJson (or any number within float range); JsonFieldError
// otherwise.
float FloatFromJson(const Json& value);

template <class F> struct JsonField;

template <class T> void RecordFromJson(const Json& object, T& record, Names names);
template <class T> Json RecordToJson(const T& record);

namespace Detail {

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

inline const Json* FindMember(const Json& object, std::string_view name, Names names) {
    if (auto it = object.find(std::string(name)); it != object.end()) return &*it;
    if (names == Names::Lenient) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (EqualsIgnoreCase(it.key(), name)) return &*it;
        }
    }
    return nullptr;
}

[[noreturn]] inline void Expected(const char* what, const Json& value) {
    throw JsonFieldError("", std::string("expected ") + what + ", found " + value.dump());
}

inline int64_t IntegerOf(const Json& value, int64_t min, int64_t max) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(max)) Expected("a smaller integer", value);
        return static_cast<int64_t>(number);
    }
    if (!value.is_number_integer()) Expected("an integer", value);
    const auto number = value.get<int64_t>();
    if (number < min || number > max) Expected("an integer in range", value);
    return number;
}

struct FromJsonVisitor {
    const Json& object;
    Names names;
    std::size_t matched = 0;

    template <class F> void operator()(const char* name, F& field) {
        const Json* value = FindMember(object, name, names);
        if (value == nullptr) return;
        ++matched;
        try {
            JsonField<F>::FromJson(*value, field, names);
        } catch (const JsonFieldError& error) {
            throw JsonFieldError(error.Path().empty() ? name : std::string(name) + "." + error.Path(),
                                 error.Reason());
        } catch (const std::exception& error) {
            throw JsonFieldError(name, error.what());
        }
    }
};

struct ToJsonVisitor {
    Json& object;
    template <class F> void operator()(const char* name, const F& field) {
        object[name] = JsonField<F>::ToJson(field);
    }
};

struct MissingVisitor {
    const Json& object;
    const char* name = nullptr;
    template <class F> void operator()(const char* fieldName, const F&) {
        if (!name && !object.contains(fieldName)) name = fieldName;
    }
};

struct NameVisitor {
    std::string_view name;
    bool found = false;
    template <class F> void operator()(const char* fieldName, const F&) {
        found = found || name == fieldName;
    }
};

} // namespace Detail

template <class T> void RecordFromJson(const Json& object, T& record, Names names) {
    if (!object.is_object()) Detail::Expected("an object", object);
    if (names == Names::Strict) {
        // Strict sources name every field, and only fields: a typo or a forgotten field is an error
        // rather than a silent default.
        for (auto it = object.begin(); it != object.end(); ++it) {
            Detail::NameVisitor probe{it.key()};
            T::Fields(std::as_const(record), probe);
            if (!probe.found)
                throw JsonFieldError(it.key(), std::string("no such field in ") + std::string(T::TypeName));
        }
        Detail::MissingVisitor missing{object};
        T::Fields(std::as_const(record), missing);
        if (missing.name) {
            throw JsonFieldError(missing.name, std::string("the field is missing (every field of ") +
                                                   std::string(T::TypeName) +
                                                   " is written, null when absent)");
        }
    }
    Detail::FromJsonVisitor visitor{object, names};
    T::Fields(record, visitor);
    if constexpr (requires { record.AfterRead(); }) record.AfterRead();
}

template <class T> Json RecordToJson(const T& record) {
    Json object = Json::object();
    Detail::ToJsonVisitor visitor{object};
    T::Fields(record, visitor);
    return object;
}

template <class T> std::vector<std::shared_ptr<T>> RowsFromJson(const Json& rows, Names names) {
    if (!rows.is_array())
        throw JsonFieldError("", "expected an array of rows, found " + std::string(rows.type_name()));
    std::vector<std::shared_ptr<T>> result;
    result.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        try {
            std::shared_ptr<T> row;
            JsonField<std::shared_ptr<T>>::FromJson(rows[i], row, names);
            result.push_back(std::move(row));
        } catch (const JsonFieldError& error) {
            const std::string at = "row " + std::to_string(i);
            throw JsonFieldError(error.Path().empty() ? at : at + "." + error.Path(), error.Reason());
        }
    }
    return result;
}

template <class T> Json RowsToJson(const std::vector<std::shared_ptr<T>>& rows) {
    Json array = Json::array();
    for (const auto& row : rows)
        array.push_back(row ? RecordToJson<std::remove_const_t<T>>(*row) : Json(nullptr));
    return array;
}

template <class F>
requires(std::is_same_v<F, int32_t> || std::is_same_v<F, int64_t>) struct JsonField<F> {
    static void FromJson(const Json& value, F& field, Names) {
        field = static_cast<F>(
            Detail::IntegerOf(value, std::numeric_limits<F>::min(), std::numeric_limits<F>::max()));
    }
    static Json ToJson(F field) { return field; }
};

template <> struct JsonField<bool> {
    static void FromJson(const Json& value, bool& field, Names) {
        if (!value.is_boolean()) Detail::Expected("true or false", value);
        field = value.get<bool>();
    }
    static Json ToJson(bool field) { return field; }
};

template <> struct JsonField<float> {
    static void FromJson(const Json& value, float& field, Names) { field = FloatFromJson(value); }
    static Json ToJson(float field) { return FloatToJson(field); }
};

template <class E>
requires std::is_enum_v<E>
struct JsonField<E> {
    static void FromJson(const Json& value, E& field, Names) {
        field = static_cast<E>(static_cast<int32_t>(Detail::IntegerOf(value, INT32_MIN, INT32_MAX)));
    }
    static Json ToJson(E field) { return static_cast<int32_t>(field); }
};

// Plain strings serve JSON resources only (table rows keep absent strings with std::optional, which the
// binary codec requires): null leaves the field's constructor value.
template <> struct JsonField<std::string> {
    static void FromJson(const Json& value, std::string& field, Names) {
        if (value.is_null()) return;
        if (!value.is_string()) Detail::Expected("a string or null", value);
        field = value.get<std::string>();
    }
    static Json ToJson(const std::string& field) { return field; }
};

template <> struct JsonField<std::optional<std::string>> {
    static void FromJson(const Json& value, std::optional<std::string>& field, Names) {
        if (value.is_null()) {
            field.reset();
            return;
        }
        if (!value.is_string()) Detail::Expected("a string or null", value);
        field = value.get<std::string>();
    }
    static Json ToJson(const std::optional<std::string>& field) {
        return field ? Json(*field) : Json(nullptr);
    }
};

template <> struct JsonField<TableText> {
    static void FromJson(const Json& value, TableText& field, Names) {
        if (value.is_null()) {
            field.reset();
            return;
        }
        if (!value.is_string()) Detail::Expected("a string or null", value);
        field = TableText(value.get_ref<const std::string&>());
    }
    static Json ToJson(const TableText& field) { return field ? Json(std::string(*field)) : Json(nullptr); }
};

template <> struct JsonField<TranslatedText> {
    static void FromJson(const Json& value, TranslatedText& field, Names names) {
        TableText key;
        JsonField<TableText>::FromJson(value, key, names);
        field = TranslatedText::FromKey(std::move(key));
    }
    static Json ToJson(const TranslatedText& field) { return JsonField<TableText>::ToJson(field.Key()); }
};

template <class T>
requires FieldRecord<std::remove_const_t<T>>
struct JsonField<std::shared_ptr<T>> {
    using Record = std::remove_const_t<T>;
    static void FromJson(const Json& value, std::shared_ptr<T>& field, Names names) {
        if (value.is_null()) {
            field = nullptr;
            return;
        }
        auto record = std::make_shared<Record>();
        RecordFromJson(value, *record, names);
        field = std::move(record);
    }
    static Json ToJson(const std::shared_ptr<T>& field) {
        return field ? RecordToJson<Record>(*field) : Json(nullptr);
    }
};

template <ValueRecord T> struct JsonField<T> {
    static void FromJson(const Json& value, T& field, Names names) { RecordFromJson(value, field, names); }
    static Json ToJson(const T& field) { return RecordToJson(field); }
};

template <class E> struct JsonField<std::vector<E>> {
    static std::vector<E> Elements(const Json& value, Names names) {
        if (!value.is_array()) Detail::Expected("an array or null", value);
        std::vector<E> items;
        items.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            E item{};
            try {
                JsonField<E>::FromJson(value[i], item, names);
            } catch (const JsonFieldError& error) {
                const std::string at = "[" + std::to_string(i) + "]";
                throw JsonFieldError(error.Path().empty() ? at : at + "." + error.Path(), error.Reason());
            }
            items.push_back(std::move(item));
        }
        return items;
    }
    static void FromJson(const Json& value, std::vector<E>& field, Names names) {
        if (value.is_null()) return;
        field = Elements(value, names);
    }
    static Json ToJson(const std::vector<E>& field) {
        Json array = Json::array();
        for (const auto& item : field)
            array.push_back(JsonField<E>::ToJson(item));
        return array;
    }
};

template <class E> struct JsonField<std::optional<std::vector<E>>> {
    static void FromJson(const Json& value, std::optional<std::vector<E>>& field, Names names) {
        if (value.is_null()) {
            field.reset();
            return;
        }
        field = JsonField<std::vector<E>>::Elements(value, names);
    }
    static Json ToJson(const std::optional<std::vector<E>>& field) {
        return field ? JsonField<std::vector<E>>::ToJson(*field) : Json(nullptr);
    }
};

template <IntMap M> struct JsonMap {
    static void Fill(const Json& value, M& map) {
        if (!value.is_array()) Detail::Expected("an array of [key, value] pairs", value);
        for (const auto& pair : value) {
            if (!pair.is_array() || pair.size() != 2) Detail::Expected("a [key, value] pair", pair);
            map.Add(static_cast<int32_t>(Detail::IntegerOf(pair[0], INT32_MIN, INT32_MAX)),
                    static_cast<int32_t>(Detail::IntegerOf(pair[1], INT32_MIN, INT32_MAX)));
        }
    }
    static Json Pairs(const M& map) {
        Json array = Json::array();
        for (const auto& [key, value] : map)
            array.push_back(Json::array({key, value}));
        return array;
    }
};

template <IntMap M> struct JsonField<M> {
    static void FromJson(const Json& value, M& field, Names) {
        if (value.is_null()) return;
        M map;
        JsonMap<M>::Fill(value, map);
        field = std::move(map);
    }
    static Json ToJson(const M& field) { return JsonMap<M>::Pairs(field); }
};

template <class M>
requires IntMap<std::remove_const_t<M>>
struct JsonField<std::shared_ptr<M>> {
    using Map = std::remove_const_t<M>;
    static void FromJson(const Json& value, std::shared_ptr<M>& field, Names) {
        if (value.is_null()) return;
        auto map = std::make_shared<Map>();
        JsonMap<Map>::Fill(value, *map);
        field = std::move(map);
    }
    static Json ToJson(const std::shared_ptr<M>& field) {
        return field ? JsonMap<Map>::Pairs(*field) : Json(nullptr);
    }
};

} // namespace Tarnwick::Skarvo::Model::TableJson
