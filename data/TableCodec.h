#pragma once

// The record encoding of the design tables, generated from each row type's one field list.
//
// A row type lists its fields once, in file order, as
//     template <class Self, class V> static void Fields(Self& self, V& v) { v("Key", self.key); ... }
// (Self is the row type or its const form, so one list serves readers and writers). The field's C++ type
// picks its encoding:
//
// clang-format off
//   int32_t, every enumeration       4 bytes, little-endian
//   int64_t                          8 bytes, little-endian
//   float                            4 bytes
//   bool                             1 byte (non-zero is true)
//   std::optional<std::string>       presence byte, 7-bit encoded length, UTF-8 bytes; absent is nullopt,
//                                    length 0 is "" (a plain std::string has no codec: it could not keep
//                                    the absence)
//   TableText                        the same, kept as a view into the table's content (absent is
//                                    null); the form row fields take
//   TranslatedText                   a string holding a localisation key, translated while read
//   std::shared_ptr<[const] R>       a nested record: presence byte (absent is null), then R's fields
//   R with IsValueRecord             R's fields only, no presence byte (Gold)
//   std::vector<E>                   presence byte, signed 32-bit count, the elements; absent keeps the
//                                    constructor's value
//   std::optional<std::vector<E>>    the same; absent is nullopt
//   int -> int maps                  presence byte, count, key/value pairs; absent keeps the constructor's
//   (Dictionary, SortedDictionary,   map; a repeated key fails with the map's duplicate-key error
//   by value or shared_ptr)
// clang-format on
//
// A row type may add `void AfterRead()`, run once its fields are read (derived fields, caches).

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "data/BinaryReader.h"
#include "data/BinaryWriter.h"
#include "data/TableArena.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

namespace Detail {

// A visitor that accepts any field, used only to ask whether a type lists its fields.
struct AnyFieldVisitor {
    template <class F> void operator()(const char*, F&) {}
};

template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

} // namespace Detail

// A type with a field list.
template <class T>
concept FieldRecord = requires(T& record, Detail::AnyFieldVisitor& visitor) {
    T::Fields(record, visitor);
};

// A record stored inline (no presence byte), like Gold.
template <class T>
concept ValueRecord = FieldRecord<T> && requires {
    requires T::IsValueRecord;
};

// A map from 32-bit integers to 32-bit integers.
template <class M>
concept IntMap = requires(M& map, const M& constMap, int32_t key) {
    requires std::same_as<typename M::key_type, int32_t>;
    requires std::same_as<typename M::mapped_type, int32_t>;
    map.Add(key, key);
    { constMap.Count() } -> std::convertible_to<int32_t>;
    constMap.begin();
    constMap.end();
};

namespace TableCodec {

template <class F> struct Field;

// The fewest bytes one encoded value of F takes; counts are checked against it before allocating.
template <class F> std::size_t MinSize() {
    return Field<F>::MinSize();
}

template <class T> void ReadFields(BinaryReader& reader, T& record);

// What one std::make_shared<T> takes, with its control block, for the decoder's memory budget.
template <class T> constexpr std::size_t SharedSize() {
    return sizeof(T) + 2 * sizeof(void*) + sizeof(long) * 2;
}
// What one pair of a decoded int -> int map takes (its node or slot and bookkeeping), for the budget.
constexpr std::size_t MapPairSize = 64;
template <class T> void WriteFields(BinaryWriter& writer, const T& record);

// A record made from `args` (value-initialised without) nested in a row: in the reader's row arena when it
// has one.
template <class T, class... Args> std::shared_ptr<T> MakeNested(const BinaryReader& reader, Args&&... args) {
    return reader.RowArena() ? TableArena::MakeNested<T>(reader.RowArena(), std::forward<Args>(args)...)
                             : std::make_shared<T>(std::forward<Args>(args)...);
}

// A record about to be read: made from UnreadRecord when the type takes it (its default parts are left to
// the read), else value-initialised.
template <class T> std::shared_ptr<T> MakeUnread(BinaryReader& reader, bool isRow) {
    if constexpr (std::is_constructible_v<T, UnreadRecord>) {
        return isRow ? TableArena::Make<T>(reader.RowArena(), UnreadRecord{})
                     : MakeNested<T>(reader, UnreadRecord{});
    } else {
        return isRow ? TableArena::Make<T>(reader.RowArena()) : MakeNested<T>(reader);
    }
}

// A record with its presence byte: null when absent. Rows and the records nested in them go into the
// reader's row arena when it has one.
template <class T> std::shared_ptr<T> ReadRecord(BinaryReader& reader) {
    if (reader.ReadByte() == 0) return nullptr;
    const bool isRow = reader.Depth() == 0 && reader.RowArena();
    BinaryReader::Nesting nesting(reader);
    reader.Charge(1, SharedSize<T>(), "record");
    auto record = MakeUnread<T>(reader, isRow);
    ReadFields(reader, *record);
    return record;
}

template <class T> void WriteRecord(BinaryWriter& writer, const T* record) {
    if (record == nullptr) {
        writer.WriteByte(0);
        return;
    }
    writer.WriteByte(1);
    WriteFields(writer, *record);
}

struct ReadVisitor {
    BinaryReader& reader;
    template <class F> void operator()(const char*, F& field) { Field<F>::Read(reader, field); }
};

struct WriteVisitor {
    BinaryWriter& writer;
    template <class F> void operator()(const char*, const F& field) { Field<F>::Write(writer, field); }
};

struct MinSizeVisitor {
    std::size_t size = 0;
    template <class F> void operator()(const char*, const F&) { size += Field<F>::MinSize(); }
};

template <class T> void ReadFields(BinaryReader& reader, T& record) {
    ReadVisitor visitor{reader};
    T::Fields(record, visitor);
    if constexpr (requires { record.AfterRead(); }) record.AfterRead();
}

template <class T> void WriteFields(BinaryWriter& writer, const T& record) {
    WriteVisitor visitor{writer};
    T::Fields(record, visitor);
}

// Reserving for a count taken from the data is capped: the container still grows to the real size, but
// only as elements actually decode.
constexpr int32_t MaxReserve = 4096;

template <class F>
requires(std::is_same_v<F, int32_t> || std::is_same_v<F, int64_t> || std::is_same_v<F, float> ||
         std::is_same_v<F, bool>) struct Field<F> {
    static std::size_t MinSize() { return std::is_same_v<F, bool> ? 1 : sizeof(F); }
    static void Read(BinaryReader& reader, F& field) {
        if constexpr (std::is_same_v<F, int32_t>) {
            field = reader.ReadInt32();
        } else if constexpr (std::is_same_v<F, int64_t>) {
            field = reader.ReadInt64();
        } else if constexpr (std::is_same_v<F, float>) {
            field = reader.ReadSingle();
        } else {
            field = reader.ReadBoolean();
        }
    }
    static void Write(BinaryWriter& writer, F field) {
        if constexpr (std::is_same_v<F, int32_t>) {
            writer.WriteInt32(field);
        } else if constexpr (std::is_same_v<F, int64_t>) {
            writer.WriteInt64(field);
        } else if constexpr (std::is_same_v<F, float>) {
            writer.WriteSingle(field);
        } else {
            writer.WriteBoolean(field);
        }
    }
};

// Enumerations are stored as their 32-bit number; numbers without a name are kept as they come.
template <class E>
requires std::is_enum_v<E>
struct Field<E> {
    static_assert(sizeof(E) == 4, "table enumerations are 32-bit");
    static std::size_t MinSize() { return 4; }
    static void Read(BinaryReader& reader, E& field) { field = static_cast<E>(reader.ReadInt32()); }
    static void Write(BinaryWriter& writer, E field) {
        writer.WriteInt32(static_cast<int32_t>(static_cast<std::underlying_type_t<E>>(field)));
    }
};

template <> struct Field<std::optional<std::string>> {
    static std::size_t MinSize() { return 1; }
    static void Read(BinaryReader& reader, std::optional<std::string>& field) { field = reader.ReadString(); }
    static void Write(BinaryWriter& writer, const std::optional<std::string>& field) {
        if (field) {
            writer.WriteString(*field);
        } else {
            writer.WriteString(std::nullopt);
        }
    }
};

template <> struct Field<TableText> {
    static std::size_t MinSize() { return 1; }
    static void Read(BinaryReader& reader, TableText& field) { field = reader.ReadText(); }
    static void Write(BinaryWriter& writer, const TableText& field) {
        if (field) {
            writer.WriteString(std::string_view(*field));
        } else {
            writer.WriteString(std::nullopt);
        }
    }
};

template <> struct Field<TranslatedText> {
    static std::size_t MinSize() { return 1; }
    static void Read(BinaryReader& reader, TranslatedText& field) { field = TranslatedText::Read(reader); }
    static void Write(BinaryWriter& writer, const TranslatedText& field) {
        Field<TableText>::Write(writer, field.Key());
    }
};

template <class T>
requires FieldRecord<std::remove_const_t<T>>
struct Field<std::shared_ptr<T>> {
    using Record = std::remove_const_t<T>;
    static std::size_t MinSize() { return 1; }
    static void Read(BinaryReader& reader, std::shared_ptr<T>& field) { field = ReadRecord<Record>(reader); }
    static void Write(BinaryWriter& writer, const std::shared_ptr<T>& field) {
        WriteRecord<Record>(writer, field.get());
    }
};

template <ValueRecord T> struct Field<T> {
    static std::size_t MinSize() {
        static const std::size_t size = [] {
            MinSizeVisitor visitor;
            const T probe{};
            T::Fields(probe, visitor);
            return visitor.size;
        }();
        return size;
    }
    static void Read(BinaryReader& reader, T& field) {
        BinaryReader::Nesting nesting(reader);
        ReadFields(reader, field);
    }
    static void Write(BinaryWriter& writer, const T& field) { WriteFields(writer, field); }
};

template <class E> struct Field<std::vector<E>> {
    static std::size_t MinSize() { return 1; }
    static std::vector<E> ReadElements(BinaryReader& reader) {
        const int32_t count = reader.ReadCount(Field<E>::MinSize(), "array element");
        reader.Charge(static_cast<std::size_t>(count), sizeof(E), "array element");
        std::vector<E> items;
        items.reserve(static_cast<std::size_t>(std::min(count, MaxReserve)));
        for (int32_t i = 0; i < count; ++i) {
            E item{};
            Field<E>::Read(reader, item);
            items.push_back(std::move(item));
        }
        return items;
    }
    static void Read(BinaryReader& reader, std::vector<E>& field) {
        if (reader.ReadByte() == 0) return;
        field = ReadElements(reader);
    }
    static void WriteElements(BinaryWriter& writer, const std::vector<E>& items) {
        writer.WriteByte(1);
        writer.WriteInt32(static_cast<int32_t>(items.size()));
        for (const auto& item : items)
            Field<E>::Write(writer, item);
    }
    static void Write(BinaryWriter& writer, const std::vector<E>& field) { WriteElements(writer, field); }
};

template <class E> struct Field<std::optional<std::vector<E>>> {
    static std::size_t MinSize() { return 1; }
    static void Read(BinaryReader& reader, std::optional<std::vector<E>>& field) {
        if (reader.ReadByte() == 0) {
            field.reset();
            return;
        }
        field = Field<std::vector<E>>::ReadElements(reader);
    }
    static void Write(BinaryWriter& writer, const std::optional<std::vector<E>>& field) {
        if (!field) {
            writer.WriteByte(0);
            return;
        }
        Field<std::vector<E>>::WriteElements(writer, *field);
    }
};

template <IntMap M> struct MapCodec {
    static void ReadPairs(BinaryReader& reader, M& map) {
        const int32_t count = reader.ReadCount(8, "map pair");
        reader.Charge(static_cast<std::size_t>(count), MapPairSize, "map pair");
        // The count fits the bytes left and the budget (both checked above): room for it at once.
        if constexpr (requires { map.EnsureCapacity(count); }) map.EnsureCapacity(count);
        for (int32_t i = 0; i < count; ++i) {
            const int32_t key = reader.ReadInt32();
            const int32_t value = reader.ReadInt32();
            map.Add(key, value); // a repeated key throws the map's duplicate-key error
        }
    }
    static void WritePairs(BinaryWriter& writer, const M& map) {
        writer.WriteByte(1);
        writer.WriteInt32(map.Count());
        for (const auto& [key, value] : map) {
            writer.WriteInt32(key);
            writer.WriteInt32(value);
        }
    }
};

template <IntMap M> struct Field<M> {
    static std::size_t MinSize() { return 1; }
    static void Read(BinaryReader& reader, M& field) {
        if (reader.ReadByte() == 0) return;
        M map;
        MapCodec<M>::ReadPairs(reader, map);
        field = std::move(map);
    }
    static void Write(BinaryWriter& writer, const M& field) { MapCodec<M>::WritePairs(writer, field); }
};

template <class M>
requires IntMap<std::remove_const_t<M>>
struct Field<std::shared_ptr<M>> {
    using Map = std::remove_const_t<M>;
    static std::size_t MinSize() { return 1; }
    static void Read(BinaryReader& reader, std::shared_ptr<M>& field) {
        if (reader.ReadByte() == 0) return;
        reader.Charge(1, SharedSize<Map>(), "map");
        auto map = MakeNested<Map>(reader);
        MapCodec<Map>::ReadPairs(reader, *map);
        field = std::move(map);
    }
    static void Write(BinaryWriter& writer, const std::shared_ptr<M>& field) {
        if (!field) {
            writer.WriteByte(0);
            return;
        }
        MapCodec<Map>::WritePairs(writer, *field);
    }
};

} // namespace TableCodec
} // namespace Tarnwick::Skarvo::Model
