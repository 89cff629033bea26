#pragma once

// The message codec generated from each contract's one field list.
//
// A contract lists its fields once, in ascending field-number order:
//     template <> struct Contract<Model::Resource> {
//         static constexpr const char* Name = "Resource";
//         template <class Self, class V> static void Fields(Self& self, V& v) {
//             v(F<1>{}, self.food);
//             ...
//         }
//     };
// (Self is the record or its const form, so one list serves the writer, the reader, the test fixtures and
// the cross-check.) The member's C++ type picks its encoding and the rule for when it is written:
//     int32_t, int64_t, uint32_t   varint, when not 0 (a negative number takes ten bytes)
//     bool                         varint 1, when true; reading any number but 0 or 1 fails
//     float, double                fixed32 / fixed64, when not 0.0
//     enumerations                 varint, when not 0; only the members of EnumWire<E> are written or read
//     std::optional<std::string>   length-delimited, when present; "" is written with length 0 (a plain
//                                  std::string is refused as a member: it cannot tell null from empty; it
//                                  serves list elements and map keys and values, which are always written)
//     DateTime                     the time message, always;  TimeSpan  the time message, when not zero
//     std::shared_ptr<R>           R's message, when not null; read by merging into the present record
//     a value record V             V's message, always; read from V's zero value, so that what arrives is
//                                  what was sent (the member's preset is kept only when the field is absent)
//     List<E>, std::vector<E>      one field per element (never packed); integer lists read packed runs too
//     Dictionary / SortedDictionary<K, V>
//                                  one entry message per element: field 1 the key (always), field 2 the
//                                  value; a repeated key fails; an entry without its record value gives
//                                  the key with a null record (and a null record is written as the key
//                                  alone), so every reader of such a map skips or handles null values
//     any of the containers behind std::shared_ptr: written when not null, made when the first element
//     arrives
// The list expands at compile time into straight-line code: no schema or name is looked up at run time.

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "core/Dictionary.h"
#include "core/List.h"
#include "core/SortedDictionary.h"
#include "core/TimeSpan.h"
#include "core/TypeName.h"
#include "net/codec/Codec.h"
#include "net/codec/EnumWire.h"
#include "net/codec/ProtoReader.h"
#include "net/codec/ProtoWriter.h"
#include "net/codec/ProtocolException.h"
#include "net/codec/ReadArena.h"
#include "net/codec/WireTime.h"

namespace Tarnwick::Skarvo::Net {

// The field list of one contract; specialised per contract.
template <class T> struct Contract;

// A value record, marked with IsValueRecord beside its codec's declaration.
template <class T>
concept ValueContract = IsValueRecord<T>;

// A field number, carried in the type so that every test on it is a constant.
template <int32_t N> struct F { static constexpr int32_t Number = N; };

// A map where a null record has a meaning of its own (a removed tile, a table slot without data). Every map
// reads an entry without its value as the key with a null record; this mark only tells the test fixtures
// which maps to fill with null values, as the cross-check's entry messages can carry them there.
template <class M> struct NullableValues { M& map; };
template <class M> NullableValues(M&) -> NullableValues<M>;

// A list whose every run of its field replaces the list read so far (a few lists are sent whole each time).
template <class L> struct Replacing { L& list; };
template <class L> Replacing(L&) -> Replacing<L>;

namespace Codec {

// "Tarnwick.Skarvo.Model.Alliance" for a type's full name in messages.
std::string DottedName(std::string_view qualified);
std::string DynamicTypeName(const std::type_info& type);
[[noreturn]] void FailSubType(const std::type_info& type);
[[noreturn]] void FailNull(std::string_view what);
[[noreturn]] void FailEnumWrite(std::string_view enumName, int64_t value, std::size_t position);
[[noreturn]] void FailEnumRead(ProtoReader& reader, std::string_view enumName, int64_t value);

template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

template <class L> struct ListTraits { static constexpr bool IsList = false; };
template <class E> struct ListTraits<List<E>> {
    static constexpr bool IsList = true;
    using Element = E;
    static void Append(List<E>& list, E element) { list.Add(std::move(element)); }
    static bool Empty(const List<E>& list) { return list.IsEmpty(); }
    static void Reserve(List<E>& list, int32_t count) { list.Reserve(count); }
};
template <class E, class A> struct ListTraits<std::vector<E, A>> {
    static constexpr bool IsList = true;
    using Element = E;
    static void Append(std::vector<E, A>& list, E element) { list.push_back(std::move(element)); }
    static bool Empty(const std::vector<E, A>& list) { return list.empty(); }
    static void Reserve(std::vector<E, A>& list, int32_t count) {
        list.reserve(static_cast<std::size_t>(count));
    }
};

template <class M> struct MapTraits { static constexpr bool IsMap = false; };
template <class K, class V, class H, class E> struct MapTraits<Dictionary<K, V, H, E>> {
    static constexpr bool IsMap = true;
    using Key = K;
    using Value = V;
};
template <class K, class V, class C> struct MapTraits<SortedDictionary<K, V, C>> {
    static constexpr bool IsMap = true;
    using Key = K;
    using Value = V;
};

template <class V> constexpr bool IsPtrToList = false;
template <class L>
constexpr bool IsPtrToList<std::shared_ptr<L>> = ListTraits<std::remove_const_t<L>>::IsList;
template <class V> constexpr bool IsPtrToMap = false;
template <class M> constexpr bool IsPtrToMap<std::shared_ptr<M>> = MapTraits<std::remove_const_t<M>>::IsMap;
template <class V> constexpr bool IsPtrToRecord = IsSharedPtr<V>::value && !IsPtrToList<V> && !IsPtrToMap<V>;

template <class T> struct Item;

// Scalars: the value after the key, and whether a member holding it is written.
template <class T>
requires(std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, uint32_t> ||
         std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, double>) struct Item<T> {
    static constexpr bool Packable = true;
    static constexpr WireType Wire = std::is_same_v<T, float>    ? WireType::Fixed32
                                     : std::is_same_v<T, double> ? WireType::Fixed64
                                                                 : WireType::Varint;
    static bool Present(T value) { return value != T{}; }
    static void WriteValue(ProtoWriter& writer, T value) {
        if constexpr (std::is_same_v<T, int32_t>) {
            writer.WriteInt32(value);
        } else if constexpr (std::is_same_v<T, int64_t>) {
            writer.WriteInt64(value);
        } else if constexpr (std::is_same_v<T, uint32_t>) {
            writer.WriteUInt32(value);
        } else if constexpr (std::is_same_v<T, bool>) {
            writer.WriteBool(value);
        } else if constexpr (std::is_same_v<T, float>) {
            writer.WriteFloat(value);
        } else {
            writer.WriteDouble(value);
        }
    }
    static void ReadValue(ProtoReader& reader, T& value) {
        if constexpr (std::is_same_v<T, int32_t>) {
            value = reader.ReadInt32();
        } else if constexpr (std::is_same_v<T, int64_t>) {
            value = reader.ReadInt64();
        } else if constexpr (std::is_same_v<T, uint32_t>) {
            value = reader.ReadUInt32();
        } else if constexpr (std::is_same_v<T, bool>) {
            value = reader.ReadBool();
        } else if constexpr (std::is_same_v<T, float>) {
            value = reader.ReadFloat();
        } else {
            value = reader.ReadDouble();
        }
    }
};

template <class E>
requires std::is_enum_v<E>
struct Item<E> {
    static constexpr bool Packable = true;
    static constexpr WireType Wire = WireType::Varint;
    static bool Present(E value) { return static_cast<int64_t>(value) != 0; }
    static void WriteValue(ProtoWriter& writer, E value) {
        const auto number = static_cast<std::underlying_type_t<E>>(value);
        if (!EnumWire<E>::Accepts(static_cast<int64_t>(number)))
            FailEnumWrite(EnumWire<E>::FullName, number, writer.Position());
        writer.WriteInt32(static_cast<int32_t>(number));
    }
    static void ReadValue(ProtoReader& reader, E& value) {
        const int32_t number = reader.ReadInt32();
        if (!EnumWire<E>::Accepts(number)) FailEnumRead(reader, EnumWire<E>::FullName, number);
        value = static_cast<E>(number);
    }
};

template <> struct Item<std::string> {
    static constexpr bool Packable = false;
    static constexpr WireType Wire = WireType::LengthDelimited;
    static bool Present(const std::string& value) { return !value.empty(); }
    static void WriteValue(ProtoWriter& writer, const std::string& value) { writer.WriteString(value); }
    static void ReadValue(ProtoReader& reader, std::string& value) { value = reader.ReadString(); }
};

template <> struct Item<std::optional<std::string>> {
    static constexpr bool Packable = false;
    static constexpr WireType Wire = WireType::LengthDelimited;
    static bool Present(const std::optional<std::string>& value) { return value.has_value(); }
    static void WriteValue(ProtoWriter& writer, const std::optional<std::string>& value) {
        if (!value) FailNull("string");
        writer.WriteString(*value);
    }
    static void ReadValue(ProtoReader& reader, std::optional<std::string>& value) {
        value = reader.ReadString();
    }
};

template <> struct Item<DateTime> {
    static constexpr bool Packable = false;
    static constexpr WireType Wire = WireType::LengthDelimited;
    static bool Present(DateTime) { return true; }
    static void WriteValue(ProtoWriter& writer, DateTime value) {
        const auto scope = writer.BeginScope();
        WireTime::WriteDateTime(value, writer);
        writer.EndScope(scope);
    }
    static void ReadValue(ProtoReader& reader, DateTime& value) { value = WireTime::ReadDateTime(reader); }
};

template <> struct Item<TimeSpan> {
    static constexpr bool Packable = false;
    static constexpr WireType Wire = WireType::LengthDelimited;
    static bool Present(TimeSpan value) { return value.Ticks() != 0; }
    static void WriteValue(ProtoWriter& writer, TimeSpan value) {
        const auto scope = writer.BeginScope();
        WireTime::WriteTimeSpan(value, writer);
        writer.EndScope(scope);
    }
    static void ReadValue(ProtoReader& reader, TimeSpan& value) { value = WireTime::ReadTimeSpan(reader); }
};

// A nested record; a list element or a map value is read into a new record.
template <class R>
requires(!ListTraits<R>::IsList && !MapTraits<R>::IsMap) struct Item<std::shared_ptr<R>> {
    static constexpr bool Packable = false;
    static constexpr WireType Wire = WireType::LengthDelimited;
    static bool Present(const std::shared_ptr<R>& value) { return value != nullptr; }
    static void WriteValue(ProtoWriter& writer, const std::shared_ptr<R>& value) {
        if (!value) FailNull("record");
        const auto scope = writer.BeginScope();
        RecordCodec<std::remove_const_t<R>>::Write(*value, writer);
        writer.EndScope(scope);
    }
    static void ReadValue(ProtoReader& reader, std::shared_ptr<R>& value) {
        using Plain = std::remove_const_t<R>;
        const auto scope = reader.BeginScope();
        if constexpr (std::is_const_v<R>) {
            // A read-only record may be shared (a design-table row): merge into a copy of it, never into it.
            value = RecordCodec<Plain>::Read(value ? std::make_shared<Plain>(*value) : nullptr, reader);
        } else {
            value = RecordCodec<Plain>::Read(value, reader);
        }
        reader.EndScope(scope);
    }
};

template <ValueContract V> struct Item<V> {
    static constexpr bool Packable = false;
    static constexpr WireType Wire = WireType::LengthDelimited;
    static bool Present(const V&) { return true; }
    static void WriteValue(ProtoWriter& writer, const V& value) {
        const auto scope = writer.BeginScope();
        ValueCodec<V>::Write(value, writer);
        writer.EndScope(scope);
    }
    static void ReadValue(ProtoReader& reader, V& value) {
        const auto scope = reader.BeginScope();
        value = ValueCodec<V>::Read(V{}, reader);
        reader.EndScope(scope);
    }
};

template <class K, class V> struct Entry;

// A single map entry held as a member: always written, as one entry message; read from the zero pair.
template <class K, class V> struct Item<std::pair<K, V>> {
    static constexpr bool Packable = false;
    static constexpr WireType Wire = WireType::LengthDelimited;
    static bool Present(const std::pair<K, V>&) { return true; }
    static void WriteValue(ProtoWriter& writer, const std::pair<K, V>& value) {
        const auto scope = writer.BeginScope();
        Entry<K, V>::Write(writer, value.first, value.second);
        writer.EndScope(scope);
    }
    static void ReadValue(ProtoReader& reader, std::pair<K, V>& value) {
        const auto scope = reader.BeginScope();
        std::pair<K, V> read{};
        Entry<K, V>::Read(reader, read.first, read.second);
        reader.EndScope(scope);
        value = read;
    }
};

// An element that is a member of its own: written whatever its value, read into a fresh value.
template <class E> void WriteElement(ProtoWriter& writer, int32_t field, const E& element) {
    writer.WriteTag(field, Item<E>::Wire);
    Item<E>::WriteValue(writer, element);
}

template <class E> E ReadElement(ProtoReader& reader) {
    E element{};
    Item<E>::ReadValue(reader, element);
    return element;
}

template <class L> void WriteList(ProtoWriter& writer, int32_t field, const L& list) {
    using E = typename ListTraits<L>::Element;
    for (const auto& element : list) {
        if constexpr (IsSharedPtr<E>::value) {
            if (!element) FailNull("list element");
        }
        WriteElement(writer, field, element);
    }
}

// A record, or a container held by pointer, made while reading: cut from the read's arena when it has one
// (its own storage, a list's or a map's elements, still comes from the heap).
template <class T> std::shared_ptr<T> NewRecord(ProtoReader& reader) {
    if (ReadArena* arena = reader.Arena()) return std::allocate_shared<T>(ArenaAllocator<T>(arena));
    return std::make_shared<T>();
}

// The room a container is given for the run of entries that starts at the first one read into it. Counting
// the run costs a walk over its keys and lengths; it spares the regrowths (and, for hash maps, the rehashes)
// of filling one by one. The cap keeps a hostile run of empty entries from reserving far more than it holds.
constexpr int32_t MaxReservedRun = 4096;

inline int32_t ReservedRun(ProtoReader& reader) {
    return std::min(reader.CountLengthDelimitedRun(), MaxReservedRun);
}

template <class L> void ReadListOccurrence(ProtoReader& reader, L& list) {
    using E = typename ListTraits<L>::Element;
    if constexpr (!Item<E>::Packable) {
        if (ListTraits<L>::Empty(list)) {
            if (const int32_t run = ReservedRun(reader); run > 1) ListTraits<L>::Reserve(list, run);
        }
    }
    if constexpr (Item<E>::Packable) {
        if (reader.Wire() == WireType::LengthDelimited) {
            const auto scope = reader.BeginScope();
            // Each value takes at least one byte, so the run holds no more values than bytes.
            while (reader.HasMoreInScope()) {
                reader.AssumeWire(Item<E>::Wire);
                ListTraits<L>::Append(list, ReadElement<E>(reader));
            }
            reader.EndScope(scope);
            return;
        }
    }
    ListTraits<L>::Append(list, ReadElement<E>(reader));
}

// Map keys are always written (a string key when not null); values by their own rule for entries.
template <class K> void WriteKey(ProtoWriter& writer, const K& key) {
    if constexpr (std::is_same_v<K, std::optional<std::string>>) {
        if (!key) return;
    }
    WriteElement(writer, 1, key);
}

template <class V> void WriteEntryValue(ProtoWriter& writer, const V& value) {
    if constexpr (IsPtrToRecord<V>) {
        if (value) WriteElement(writer, 2, value);
    } else if constexpr (IsPtrToList<V>) {
        if (value) WriteList(writer, 2, *value);
    } else if constexpr (ListTraits<V>::IsList) {
        WriteList(writer, 2, value);
    } else if constexpr (std::is_same_v<V, std::optional<std::string>>) {
        if (value) WriteElement(writer, 2, value);
    } else {
        WriteElement(writer, 2, value);
    }
}

template <class V> void ReadEntryValue(ProtoReader& reader, V& value) {
    if constexpr (IsPtrToList<V>) {
        if (!value) value = NewRecord<std::remove_const_t<typename V::element_type>>(reader);
        ReadListOccurrence(reader, *value);
    } else if constexpr (ListTraits<V>::IsList) {
        ReadListOccurrence(reader, value);
    } else {
        Item<V>::ReadValue(reader, value);
    }
}

template <class V> V EntryStart() {
    if constexpr (std::is_same_v<V, DateTime>) {
        return DateTime::MinValue;
    } else {
        return V{};
    }
}

// One entry message: field 1 the key, field 2 the value; other fields are skipped.
template <class K, class V> struct Entry {
    static void Write(ProtoWriter& writer, const K& key, const V& value) {
        WriteKey(writer, key);
        WriteEntryValue(writer, value);
    }
    // Starts from the given pair; returns whether field 2 came.
    static bool Read(ProtoReader& reader, K& key, V& value) {
        bool valueSeen = false;
        while (int32_t field = reader.ReadFieldHeader()) {
            if (field == 1) {
                Item<K>::ReadValue(reader, key);
            } else if (field == 2) {
                ReadEntryValue(reader, value);
                valueSeen = true;
            } else {
                reader.Skip();
            }
        }
        return valueSeen;
    }
};

template <class M> void WriteMap(ProtoWriter& writer, int32_t field, const M& map) {
    using K = typename MapTraits<M>::Key;
    using V = typename MapTraits<M>::Value;
    for (const auto& [key, value] : map) {
        writer.WriteTag(field, WireType::LengthDelimited);
        const auto scope = writer.BeginScope();
        Entry<K, V>::Write(writer, key, value);
        writer.EndScope(scope);
    }
}

// An entry without field 2 adds its key with the value it started from (a null record, an empty list).
template <class M> void ReadMapOccurrence(ProtoReader& reader, M& map) {
    using K = typename MapTraits<M>::Key;
    using V = typename MapTraits<M>::Value;
    if (map.IsEmpty()) {
        if (const int32_t run = ReservedRun(reader); run > 1) map.EnsureCapacity(run);
    }
    K key = EntryStart<K>();
    V value = EntryStart<V>();
    const auto scope = reader.BeginScope();
    Entry<K, V>::Read(reader, key, value);
    reader.EndScope(scope);
    map.Add(key, std::move(value));
}

// A contract member: the rule for when it is written, and how it is read.
template <class M> struct Member {
    static_assert(!std::is_same_v<M, std::string>,
                  "a string member is written when not null, also when empty: hold it as std::optional");
    static void Write(ProtoWriter& writer, int32_t field, const M& member) {
        if constexpr (ListTraits<M>::IsList) {
            WriteList(writer, field, member);
        } else if constexpr (MapTraits<M>::IsMap) {
            WriteMap(writer, field, member);
        } else if constexpr (IsSharedPtr<M>::value) {
            using Held = std::remove_const_t<typename M::element_type>;
            if (!member) return;
            if constexpr (ListTraits<Held>::IsList) {
                WriteList(writer, field, *member);
            } else if constexpr (MapTraits<Held>::IsMap) {
                WriteMap(writer, field, *member);
            } else {
                WriteElement(writer, field, member);
            }
        } else {
            if (Item<M>::Present(member)) WriteElement(writer, field, member);
        }
    }
    static void Read(ProtoReader& reader, M& member) {
        if constexpr (ListTraits<M>::IsList) {
            ReadListOccurrence(reader, member);
        } else if constexpr (MapTraits<M>::IsMap) {
            ReadMapOccurrence(reader, member);
        } else if constexpr (IsSharedPtr<M>::value) {
            using Held = std::remove_const_t<typename M::element_type>;
            if constexpr (ListTraits<Held>::IsList) {
                if (!member) member = NewRecord<Held>(reader);
                ReadListOccurrence(reader, *member);
            } else if constexpr (MapTraits<Held>::IsMap) {
                if (!member) member = NewRecord<Held>(reader);
                ReadMapOccurrence(reader, *member);
            } else {
                Item<M>::ReadValue(reader, member);
            }
        } else {
            Item<M>::ReadValue(reader, member);
        }
    }
};

template <class M> struct Member<NullableValues<M>> {
    static void Write(ProtoWriter& writer, int32_t field, const NullableValues<M>& member) {
        Member<std::remove_const_t<M>>::Write(writer, field, member.map);
    }
    static void Read(ProtoReader& reader, NullableValues<M>& member) { Member<M>::Read(reader, member.map); }
};

struct WriteVisitor {
    ProtoWriter& writer;
    template <int32_t N, class M> void operator()(F<N>, const M& member) {
        Member<std::remove_cvref_t<M>>::Write(writer, N, member);
    }
    template <int32_t N, class M> void operator()(F<N>, NullableValues<M> member) {
        Member<NullableValues<M>>::Write(writer, N, member);
    }
    template <int32_t N, class L> void operator()(F<N>, Replacing<L> member) {
        WriteList(writer, N, member.list);
    }
};

struct ReadVisitor {
    ProtoReader& reader;
    int32_t field;
    bool handled = false;
    template <int32_t N, class L> void operator()(F<N>, Replacing<L> member) {
        if (field == N && !handled) {
            handled = true;
            L fresh{};
            ReadListOccurrence(reader, fresh);
            while (reader.TryReadFieldHeader(N))
                ReadListOccurrence(reader, fresh);
            member.list = std::move(fresh);
        }
    }
    template <int32_t N, class M> void operator()(F<N>, M& member) {
        if (field == N && !handled) {
            handled = true;
            Member<M>::Read(reader, member);
        }
    }
    template <int32_t N, class M> void operator()(F<N>, NullableValues<M> member) {
        if (field == N && !handled) {
            handled = true;
            Member<NullableValues<M>>::Read(reader, member);
        }
    }
};

// A contract whose reply is read into one arena (Contract<T>::ReadsIntoArena): its records, and the records
// nested in them, are cut from the arena that its outermost read opens.
template <class T>
concept ArenaContract = requires {
    requires Contract<T>::ReadsIntoArena;
};

// Opens the arena of a read and closes it when the read ends, also by an exception (the records made so far
// then go as the exception unwinds, and with them the arena).
class ArenaRead {
public:
    explicit ArenaRead(ProtoReader& reader) : reader(reader), arena(ReadArena::Open()) {
        reader.UseArena(arena);
    }
    ArenaRead(const ArenaRead&) = delete;
    ArenaRead& operator=(const ArenaRead&) = delete;
    ~ArenaRead() {
        reader.UseArena(nullptr);
        arena->Close();
    }

private:
    ProtoReader& reader;
    ReadArena* arena;
};

template <class T> void ReadFields(ProtoReader& reader, T& target) {
    while (int32_t field = reader.ReadFieldHeader()) {
        ReadVisitor visitor{reader, field};
        Contract<T>::Fields(target, visitor);
        if (!visitor.handled) reader.Skip();
    }
}

} // namespace Codec

template <class T> void RecordCodec<T>::Write(const T& value, ProtoWriter& writer) {
    if constexpr (std::is_polymorphic_v<T>) {
        if (typeid(value) != typeid(T)) Codec::FailSubType(typeid(value));
    }
    writer.EnterRecord(&value, Contract<T>::Name);
    Codec::WriteVisitor visitor{writer};
    Contract<T>::Fields(value, visitor);
    writer.LeaveRecord();
}

template <class T> std::shared_ptr<T> RecordCodec<T>::Read(std::shared_ptr<T> existing, ProtoReader& reader) {
    if constexpr (Codec::ArenaContract<T>) {
        if (reader.Arena() == nullptr) {
            Codec::ArenaRead read(reader);
            return Read(std::move(existing), reader);
        }
    }
    if (!existing) existing = Codec::NewRecord<T>(reader);
    reader.EnterContract(Contract<T>::Name);
    Codec::ReadFields(reader, *existing);
    if constexpr (requires(T & record) { Contract<T>::AfterRead(record); }) Contract<T>::AfterRead(*existing);
    reader.LeaveContract();
    return existing;
}

template <class T> void ValueCodec<T>::Write(const T& value, ProtoWriter& writer) {
    Codec::WriteVisitor visitor{writer};
    Contract<T>::Fields(value, visitor);
}

template <class T> T ValueCodec<T>::Read(T start, ProtoReader& reader) {
    reader.EnterContract(Contract<T>::Name);
    Codec::ReadFields(reader, start);
    reader.LeaveContract();
    return start;
}

template <class E> void EnumCodec<E>::Write(E value, ProtoWriter& writer) {
    Codec::WriteElement(writer, 1, value);
}

template <class E> E EnumCodec<E>::Read(ProtoReader& reader) {
    return Codec::ReadElement<E>(reader);
}

} // namespace Tarnwick::Skarvo::Net
