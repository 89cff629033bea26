#pragma once

// Length-prefixed values, the top-level form of every route name, argument, result, error code and notice
// argument: a base-128 byte count, then the value's message body. A contract type travels as its fields, any
// other value (a text, a number, a flag, an enumeration without a codec of its own) as field 1, always
// written. No type key travels; the reading side knows the type it expects.

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "core/DateTime.h"
#include "core/Dictionary.h"
#include "core/SortedDictionary.h"
#include "net/codec/Codec.h"
#include "net/codec/ProtoReader.h"
#include "net/codec/ProtoWriter.h"
#include "net/codec/ProtocolException.h"
#include "net/codec/WireTime.h"

namespace Tarnwick::Skarvo::Model::Net {

using Skarvo::Net::ProtocolException;
using Skarvo::Net::ProtoReader;
using Skarvo::Net::ProtoWriter;

// Reads a received body front to back: presence bytes and length-prefixed values. Every length is checked
// against the bytes left.
class BodyReader {
public:
    explicit BodyReader(std::span<const uint8_t> body) : body(body) {}
    // The next byte, or none at the end of the body.
    std::optional<uint8_t> ReadByte() {
        if (position >= body.size()) return std::nullopt;
        return body[position++];
    }
    // The body of the next length-prefixed value.
    std::span<const uint8_t> ReadLengthPrefixed();
    bool AtEnd() const { return position >= body.size(); }
    std::size_t Position() const { return position; }

private:
    std::span<const uint8_t> body;
    std::size_t position = 0;
};

// The wire form of one top-level value of type T. Specialised below for texts, numbers, flags, dates, byte
// arrays and arrays; records go through their codec (RecordCodec), value records through ValueCodec,
// enumerations with a codec of their own through EnumCodec.
template <class T, class = void> struct TopLevel;

namespace Detail {
[[noreturn]] void FailUnexpected(std::string_view typeName);
// Reads field 1 of a scalar body with `readField`; other fields are skipped; an empty body gives
// `empty`, a non-empty one without field 1 fails.
template <class T, class F>
T ReadField1(std::span<const uint8_t> body, T empty, F readField, std::string_view name) {
    ProtoReader reader(body);
    bool seen = false;
    T value = empty;
    while (int32_t field = reader.ReadFieldHeader()) {
        if (field == 1) {
            value = readField(reader);
            seen = true;
        } else {
            reader.Skip();
        }
    }
    if (!seen && !body.empty()) FailUnexpected(name);
    return value;
}
} // namespace Detail

template <> struct TopLevel<int32_t> {
    static void Write(int32_t value, ProtoWriter& w) {
        w.WriteTag(1, Skarvo::Net::WireType::Varint);
        w.WriteInt32(value);
    }
    static int32_t Read(std::span<const uint8_t> body) {
        return Detail::ReadField1<int32_t>(
            body, 0, [](ProtoReader& r) { return r.ReadInt32(); }, "System.Int32");
    }
};

template <> struct TopLevel<int64_t> {
    static void Write(int64_t value, ProtoWriter& w) {
        w.WriteTag(1, Skarvo::Net::WireType::Varint);
        w.WriteInt64(value);
    }
    static int64_t Read(std::span<const uint8_t> body) {
        return Detail::ReadField1<int64_t>(
            body, 0, [](ProtoReader& r) { return r.ReadInt64(); }, "System.Int64");
    }
};

template <> struct TopLevel<bool> {
    static void Write(bool value, ProtoWriter& w) {
        w.WriteTag(1, Skarvo::Net::WireType::Varint);
        w.WriteBool(value);
    }
    static bool Read(std::span<const uint8_t> body) {
        return Detail::ReadField1<bool>(
            body, false, [](ProtoReader& r) { return r.ReadBool(); }, "System.Boolean");
    }
};

// A text: present or absent (an empty value reads as absent; an empty text is field 1 of length 0).
template <> struct TopLevel<std::optional<std::string>> {
    static void Write(const std::optional<std::string>& value, ProtoWriter& w) {
        w.WriteTag(1, Skarvo::Net::WireType::LengthDelimited);
        w.WriteString(value ? *value : std::string());
    }
    static std::optional<std::string> Read(std::span<const uint8_t> body) {
        return Detail::ReadField1<std::optional<std::string>>(
            body, std::nullopt, [](ProtoReader& r) { return std::optional<std::string>(r.ReadString()); },
            "System.String");
    }
};

template <> struct TopLevel<std::string> {
    static void Write(const std::string& value, ProtoWriter& w) {
        TopLevel<std::optional<std::string>>::Write(value, w);
    }
    static std::string Read(std::span<const uint8_t> body) {
        return TopLevel<std::optional<std::string>>::Read(body).value_or(std::string());
    }
};

// A record with a codec: its fields; reading an empty body gives a fresh record, never null.
template <class R> struct TopLevel<std::shared_ptr<R>> {
    static void Write(const std::shared_ptr<R>& value, ProtoWriter& w) {
        if (!value) throw ProtocolException("A null record cannot be written as a value");
        Skarvo::Net::RecordCodec<R>::Write(*value, w);
    }
    static std::shared_ptr<R> Read(std::span<const uint8_t> body) {
        ProtoReader reader(body);
        return Skarvo::Net::RecordCodec<R>::Read(nullptr, reader);
    }
};

namespace Detail {
// The time message in a length-delimited field whose key is written.
inline void WriteDateTimeField(DateTime value, ProtoWriter& w) {
    const std::size_t scope = w.BeginScope();
    Skarvo::Net::WireTime::WriteDateTime(value, w);
    w.EndScope(scope);
}

// One element of a top-level array: its field 1 and its value.
template <class E> struct Element {
    static_assert(!std::is_same_v<E, E>, "No array form for this element type");
};
template <class E>
requires(std::is_same_v<E, int32_t> || std::is_same_v<E, int64_t> ||
         std::is_same_v<E, bool>) struct Element<E> {
    static void Write(E value, ProtoWriter& w) {
        w.WriteTag(1, Skarvo::Net::WireType::Varint);
        if constexpr (std::is_same_v<E, int32_t>)
            w.WriteInt32(value);
        else if constexpr (std::is_same_v<E, int64_t>)
            w.WriteInt64(value);
        else
            w.WriteBool(value);
    }
    static E Read(ProtoReader& r) {
        if constexpr (std::is_same_v<E, int32_t>)
            return r.ReadInt32();
        else if constexpr (std::is_same_v<E, int64_t>)
            return r.ReadInt64();
        else
            return r.ReadBool();
    }
};
template <class E>
requires(std::is_same_v<E, std::string> || std::is_same_v<E, std::optional<std::string>>) struct Element<E> {
    static void Write(const E& value, ProtoWriter& w) {
        if constexpr (std::is_same_v<E, std::optional<std::string>>) {
            if (!value) throw ProtocolException("A null text cannot be written as an array element");
            TopLevel<std::string>::Write(*value, w);
        } else {
            TopLevel<std::string>::Write(value, w);
        }
    }
    static E Read(ProtoReader& r) { return E(r.ReadString()); }
};
template <> struct Element<DateTime> {
    static void Write(DateTime value, ProtoWriter& w) {
        w.WriteTag(1, Skarvo::Net::WireType::LengthDelimited);
        WriteDateTimeField(value, w);
    }
    static DateTime Read(ProtoReader& r) { return Skarvo::Net::WireTime::ReadDateTime(r); }
};
template <class R> struct Element<std::shared_ptr<R>> {
    static void Write(const std::shared_ptr<R>& value, ProtoWriter& w) {
        if (!value) throw ProtocolException("A null record cannot be written as an array element");
        w.WriteTag(1, Skarvo::Net::WireType::LengthDelimited);
        const std::size_t scope = w.BeginScope();
        Skarvo::Net::RecordCodec<R>::Write(*value, w);
        w.EndScope(scope);
    }
    static std::shared_ptr<R> Read(ProtoReader& r) {
        if (r.Wire() != Skarvo::Net::WireType::LengthDelimited) FailUnexpected("an array of records");
        const auto scope = r.BeginScope();
        auto record = Skarvo::Net::RecordCodec<R>::Read(nullptr, r);
        r.EndScope(scope);
        return record;
    }
};
template <class V>
requires Skarvo::Net::IsValueRecord<V>
struct Element<V> {
    static void Write(const V& value, ProtoWriter& w) {
        w.WriteTag(1, Skarvo::Net::WireType::LengthDelimited);
        const std::size_t scope = w.BeginScope();
        Skarvo::Net::ValueCodec<V>::Write(value, w);
        w.EndScope(scope);
    }
    static V Read(ProtoReader& r) {
        if (r.Wire() != Skarvo::Net::WireType::LengthDelimited) FailUnexpected("an array of structures");
        const auto scope = r.BeginScope();
        V value = Skarvo::Net::ValueCodec<V>::Read(V{}, r);
        r.EndScope(scope);
        return value;
    }
};
template <class T> inline constexpr bool IsShared = false;
template <class T> inline constexpr bool IsShared<std::shared_ptr<T>> = true;
// A record held by value in the array (a craft material): a nested message, as a record; reading makes a
// fresh record and copies it out.
template <class R>
requires(std::is_class_v<R> && !Skarvo::Net::IsValueRecord<R> && !IsShared<R> &&
         !std::is_same_v<R, std::string> && !std::is_same_v<R, std::optional<std::string>> &&
         !std::is_same_v<R, DateTime>) struct Element<R> {
    static void Write(const R& value, ProtoWriter& w) {
        w.WriteTag(1, Skarvo::Net::WireType::LengthDelimited);
        const std::size_t scope = w.BeginScope();
        Skarvo::Net::RecordCodec<R>::Write(value, w);
        w.EndScope(scope);
    }
    static R Read(ProtoReader& r) {
        if (r.Wire() != Skarvo::Net::WireType::LengthDelimited) FailUnexpected("an array of records");
        const auto scope = r.BeginScope();
        auto record = Skarvo::Net::RecordCodec<R>::Read(nullptr, r);
        r.EndScope(scope);
        return *record;
    }
};

// A number of a map entry: a varint field of the entry message.
template <class N> void WriteNumber(ProtoWriter& w, int32_t field, N value) {
    w.WriteTag(field, Skarvo::Net::WireType::Varint);
    if constexpr (std::is_same_v<N, int64_t>)
        w.WriteInt64(value);
    else if constexpr (std::is_same_v<N, bool>)
        w.WriteBool(value);
    else
        w.WriteInt32(value);
}
template <class N> N ReadNumber(ProtoReader& r) {
    if (r.Wire() != Skarvo::Net::WireType::Varint) FailUnexpected("a map of numbers");
    if constexpr (std::is_same_v<N, int64_t>)
        return r.ReadInt64();
    else if constexpr (std::is_same_v<N, bool>)
        return r.ReadBool();
    else
        return r.ReadInt32();
}
template <class N>
inline constexpr bool IsWireNumber =
    std::is_same_v<N, int32_t> || std::is_same_v<N, int64_t> || std::is_same_v<N, bool>;

// A map of numbers to numbers: each entry its own field 1, the entry message {1 key, 2 value}; a repeated
// key is refused (the map's Add); an empty body is an empty map.
template <class M, class K, class V> struct NumberMap {
    static void Write(const M& map, ProtoWriter& w) {
        for (const auto& [key, value] : map) {
            w.WriteTag(1, Skarvo::Net::WireType::LengthDelimited);
            const std::size_t scope = w.BeginScope();
            WriteNumber<K>(w, 1, key);
            WriteNumber<V>(w, 2, value);
            w.EndScope(scope);
        }
    }
    static M Read(std::span<const uint8_t> body) {
        ProtoReader reader(body);
        M map;
        while (int32_t field = reader.ReadFieldHeader()) {
            if (field != 1) {
                reader.Skip();
                continue;
            }
            if (reader.Wire() != Skarvo::Net::WireType::LengthDelimited) FailUnexpected("a map entry");
            K key{};
            V value{};
            const auto scope = reader.BeginScope();
            while (int32_t entryField = reader.ReadFieldHeader()) {
                if (entryField == 1)
                    key = ReadNumber<K>(reader);
                else if (entryField == 2)
                    value = ReadNumber<V>(reader);
                else
                    reader.Skip();
            }
            reader.EndScope(scope);
            map.Add(key, value);
        }
        return map;
    }
};
} // namespace Detail

// A date-time: field 1, the time message.
template <> struct TopLevel<DateTime> {
    static void Write(DateTime value, ProtoWriter& w) {
        w.WriteTag(1, Skarvo::Net::WireType::LengthDelimited);
        Detail::WriteDateTimeField(value, w);
    }
    static DateTime Read(std::span<const uint8_t> body) {
        return Detail::ReadField1<DateTime>(
            body, DateTime{}, [](ProtoReader& r) { return Skarvo::Net::WireTime::ReadDateTime(r); },
            "System.DateTime");
    }
};

// A byte array: field 1, length-delimited, like a text.
template <> struct TopLevel<std::vector<uint8_t>> {
    static void Write(const std::vector<uint8_t>& value, ProtoWriter& w) {
        TopLevel<std::string>::Write(std::string(value.begin(), value.end()), w);
    }
    static std::vector<uint8_t> Read(std::span<const uint8_t> body) {
        const auto text = TopLevel<std::optional<std::string>>::Read(body);
        return text ? std::vector<uint8_t>(text->begin(), text->end()) : std::vector<uint8_t>();
    }
};

// An array: each element as its own field 1 (records and structures as nested messages, numbers as
// varints, texts and dates in their own form); a null element is refused. Reading adds one element per
// field 1; an empty body is an empty array.
template <class E> struct TopLevel<std::vector<E>, std::enable_if_t<!std::is_same_v<E, uint8_t>>> {
    static void Write(const std::vector<E>& value, ProtoWriter& w) {
        for (const auto& element : value)
            Detail::Element<E>::Write(element, w);
    }
    static std::vector<E> Read(std::span<const uint8_t> body) {
        ProtoReader reader(body);
        std::vector<E> list;
        bool seen = false;
        while (int32_t field = reader.ReadFieldHeader()) {
            if (field == 1) {
                list.push_back(Detail::Element<E>::Read(reader));
                seen = true;
            } else {
                reader.Skip();
            }
        }
        if (!seen && !body.empty()) Detail::FailUnexpected("System.Array");
        return list;
    }
};

// A map of numbers to numbers (the captors of a captured hero): its entries.
template <class K, class V, class C>
struct TopLevel<SortedDictionary<K, V, C>,
                std::enable_if_t<Detail::IsWireNumber<K> && Detail::IsWireNumber<V>>>
    : Detail::NumberMap<SortedDictionary<K, V, C>, K, V> {};
template <class K, class V, class H, class E>
struct TopLevel<Dictionary<K, V, H, E>, std::enable_if_t<Detail::IsWireNumber<K> && Detail::IsWireNumber<V>>>
    : Detail::NumberMap<Dictionary<K, V, H, E>, K, V> {};

// A map of texts to lists of texts (the chat channels' tokens): each entry its own field 1, the entry
// message {1 the key, 2 each text of the list}; a repeated key is refused.
template <> struct TopLevel<std::map<std::string, std::vector<std::string>>> {
    using Map = std::map<std::string, std::vector<std::string>>;
    static void Write(const Map& map, ProtoWriter& w) {
        for (const auto& [key, texts] : map) {
            w.WriteTag(1, Skarvo::Net::WireType::LengthDelimited);
            const std::size_t scope = w.BeginScope();
            w.WriteTag(1, Skarvo::Net::WireType::LengthDelimited);
            w.WriteString(key);
            for (const auto& text : texts) {
                w.WriteTag(2, Skarvo::Net::WireType::LengthDelimited);
                w.WriteString(text);
            }
            w.EndScope(scope);
        }
    }
    static Map Read(std::span<const uint8_t> body) {
        ProtoReader reader(body);
        Map map;
        while (int32_t field = reader.ReadFieldHeader()) {
            if (field != 1) {
                reader.Skip();
                continue;
            }
            if (reader.Wire() != Skarvo::Net::WireType::LengthDelimited)
                Detail::FailUnexpected("a map entry");
            std::string key;
            std::vector<std::string> texts;
            const auto scope = reader.BeginScope();
            while (int32_t entryField = reader.ReadFieldHeader()) {
                if (entryField == 1 && reader.Wire() == Skarvo::Net::WireType::LengthDelimited)
                    key = reader.ReadString();
                else if (entryField == 2 && reader.Wire() == Skarvo::Net::WireType::LengthDelimited)
                    texts.push_back(reader.ReadString());
                else
                    reader.Skip();
            }
            reader.EndScope(scope);
            if (!map.emplace(std::move(key), std::move(texts)).second)
                throw ProtocolException("A map of texts repeats a key");
        }
        return map;
    }
};

// A shared array travels as the array; reading gives a list, never null.
template <class E> struct TopLevel<std::shared_ptr<std::vector<E>>> {
    static void Write(const std::shared_ptr<std::vector<E>>& value, ProtoWriter& w) {
        if (!value) throw ProtocolException("A null list cannot be written as a value");
        TopLevel<std::vector<E>>::Write(*value, w);
    }
    static std::shared_ptr<std::vector<E>> Read(std::span<const uint8_t> body) {
        return std::make_shared<std::vector<E>>(TopLevel<std::vector<E>>::Read(body));
    }
};

// Any other optional value (a list that may be absent): the value itself; an absent one is sent as the
// presence byte 0 and never reaches the writer.
template <class T> struct TopLevel<std::optional<T>, std::enable_if_t<!std::is_same_v<T, std::string>>> {
    static void Write(const std::optional<T>& value, ProtoWriter& w) {
        if (!value) throw ProtocolException("An absent value cannot be written as a value");
        TopLevel<T>::Write(*value, w);
    }
    static std::optional<T> Read(std::span<const uint8_t> body) { return TopLevel<T>::Read(body); }
};

// A value record (Coordinate, Card): its fields, read from the zero value.
template <class V> struct TopLevel<V, std::enable_if_t<Skarvo::Net::IsValueRecord<V>>> {
    static void Write(const V& value, ProtoWriter& w) { Skarvo::Net::ValueCodec<V>::Write(value, w); }
    static V Read(std::span<const uint8_t> body) {
        ProtoReader reader(body);
        return Skarvo::Net::ValueCodec<V>::Read(V{}, reader);
    }
};

// Writes `value` as one length-prefixed value (the writer's scope keeps one byte for the length and
// moves the body only when the length needs more).
template <class T> void WriteValue(const T& value, ProtoWriter& w) {
    const std::size_t scope = w.BeginScope();
    TopLevel<T>::Write(value, w);
    w.EndScope(scope);
}

// Reads one length-prefixed value of type T.
template <class T> T ReadValue(BodyReader& reader) {
    return TopLevel<T>::Read(reader.ReadLengthPrefixed());
}

} // namespace Tarnwick::Skarvo::Model::Net
