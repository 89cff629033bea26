#pragma once

// Length-prefixed values, the top-level form of every route name, argument, result, error code and notice
// argument: a base-128 byte count, then the value's message body. A contract type travels as its fields, any
// other value (a text, a number, a flag, an enumeration without a codec of its own) as field 1, always
// written. No type key travels; the reading side knows the type it expects.

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "core/DateTime.h"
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

// The wire form of one top-level value of type T. Specialised below for texts, numbers, flags and dates;
// records go through their codec (RecordCodec), value records through ValueCodec, enumerations with a
// codec of their own through EnumCodec.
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
