#pragma once

// A text form of a message record for the log. A record is "{name:value, ...}" over the members its
// contract puts on the wire, in the contract's order, leaving out the null ones. The names come from the
// record's own field list (`T::Fields` with v("name", member)), matched to the contract's members by their
// address; a member that list does not name is shown by its field number. Values: null is "null"; numbers
// and flags are their usual text ("True"); an enumeration is its name where it has a ToString, else its
// number; texts, dates and time spans stand between double quotes; a map is "{key:value, ...}" without its
// null values; any other collection is "[a, b]".
//
// Only what includes the contract headers of a record and of the records nested in it can render it: a
// type that is neither a value this header knows nor a record with a contract in sight does not compile.

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "core/FormatArg.h"
#include "core/TimeSpan.h"

namespace Tarnwick::Skarvo::Net {

// The contract parts a record's member list is made of (net/codec/ContractCodec.h and the contract
// headers hold their definitions).
template <class T> struct Contract;
template <int32_t N> struct F;
template <class M> struct NullableValues;
template <class L> struct Replacing;
template <class R> struct InlineRecord;
template <class P> struct InlineRecordList;
template <class P> struct SkippingNulls;
namespace Codec {
template <class T> struct AlwaysWritten;
}

namespace MessageText {

template <class T> void Append(std::string& out, const T& value);

namespace Detail {

// Hides every outer ToString, so that an enumeration's own is found by its namespace alone.
void ToString() = delete;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    { ToString(value) } -> std::convertible_to<std::string>;
};

template <class E> void AppendEnum(std::string& out, E value) {
    if constexpr (NamedEnum<E>) {
        out += ToString(value);
    } else {
        out += std::to_string(static_cast<int64_t>(value));
    }
}

template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsPair : std::false_type {};
template <class K, class V> struct IsPair<std::pair<K, V>> : std::true_type {};

template <class T>
concept Text = std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>;

template <class T>
concept Map = requires {
    typename T::key_type;
    typename T::mapped_type;
}
&&std::ranges::range<const T>;

template <class T>
concept Collection = std::ranges::range<const T> && !Text<T> && !Map<T>;

// Stands for a visitor where only a contract's presence is asked.
struct AnyVisitor {};

template <class T>
concept Record = requires(const T& record, AnyVisitor& visitor) {
    Contract<T>::Fields(record, visitor);
};

template <class T> bool IsNull(const T& value) {
    if constexpr (IsSharedPtr<T>::value) {
        return value == nullptr;
    } else if constexpr (IsOptional<T>::value) {
        return !value.has_value();
    } else {
        return false;
    }
}

// The names a record's own field list gives its members, by the member's address.
struct MemberNames {
    std::vector<std::pair<const void*, std::string_view>> names;
    template <class M> void operator()(std::string_view name, const M& member) {
        names.emplace_back(static_cast<const void*>(&member), name);
    }
    std::optional<std::string_view> Find(const void* member) const {
        for (const auto& [address, name] : names)
            if (address == member) return name;
        return std::nullopt;
    }
};

template <class T>
concept OwnNames = requires(const T& record, MemberNames& names) {
    T::Fields(record, names);
};

// Walks the contract's members, unwrapping the forms a contract wraps a member in.
struct RecordFields {
    std::string& out;
    const MemberNames& names;
    bool first = true;

    template <class M> void Field(int32_t number, const M& member) {
        if (IsNull(member)) return;
        if (!first) out += ", ";
        first = false;
        if (const auto name = names.Find(&member))
            out += *name;
        else
            out += std::to_string(number);
        out += ':';
        Append(out, member);
    }

    template <int32_t N, class M> void operator()(F<N>, const M& member) { Field(N, member); }
    template <int32_t N, class M> void operator()(F<N>, const NullableValues<M>& member) {
        Field(N, member.map);
    }
    template <int32_t N, class L> void operator()(F<N>, const Replacing<L>& member) { Field(N, member.list); }
    template <int32_t N, class R> void operator()(F<N>, const InlineRecord<R>& member) {
        Field(N, member.record);
    }
    template <int32_t N, class P> void operator()(F<N>, const InlineRecordList<P>& member) {
        Field(N, member.list);
    }
    template <int32_t N, class P> void operator()(F<N>, const SkippingNulls<P>& member) {
        Field(N, member.array);
    }
    template <int32_t N, class T> void operator()(F<N>, const Codec::AlwaysWritten<T>& member) {
        Field(N, member.value);
    }
};

template <class K> void AppendKey(std::string& out, const K& key) {
    if constexpr (IsOptional<K>::value) {
        if (!key) {
            out += "null";
        } else {
            AppendKey(out, *key);
        }
    } else if constexpr (Text<K>) {
        out += key;
    } else {
        Append(out, key);
    }
}

} // namespace Detail

// Appends the text form of `value` to `out`.
template <class T> void Append(std::string& out, const T& value) {
    using namespace Detail;
    if constexpr (IsSharedPtr<T>::value || IsOptional<T>::value) {
        if (IsNull(value)) {
            out += "null";
        } else {
            Append(out, *value);
        }
    } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T>) {
        FormatArg(value).AppendTo(out, {});
    } else if constexpr (std::is_enum_v<T>) {
        AppendEnum(out, value);
    } else if constexpr (Text<T>) {
        out += '"';
        out += value;
        out += '"';
    } else if constexpr (std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan>) {
        out += '"';
        FormatArg(value).AppendTo(out, {});
        out += '"';
    } else if constexpr (Record<T>) {
        MemberNames names;
        if constexpr (OwnNames<T>) T::Fields(value, names);
        RecordFields fields{out, names};
        out += '{';
        Contract<T>::Fields(value, fields);
        out += '}';
    } else if constexpr (Map<T>) {
        out += '{';
        bool first = true;
        for (const auto& [key, entry] : value) {
            if (IsNull(entry)) continue;
            if (!first) out += ", ";
            first = false;
            AppendKey(out, key);
            out += ':';
            Append(out, entry);
        }
        out += '}';
    } else if constexpr (IsPair<T>::value) {
        out += '{';
        AppendKey(out, value.first);
        out += ':';
        Append(out, value.second);
        out += '}';
    } else if constexpr (Collection<T>) {
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first) out += ", ";
            first = false;
            Append(out, element);
        }
        out += ']';
    } else {
        static_assert(Record<T>, "no text form for this type: include the record's contract header");
    }
}

template <class T> std::string Aggregate(const T& value) {
    std::string out;
    Append(out, value);
    return out;
}

} // namespace MessageText
} // namespace Tarnwick::Skarvo::Net
