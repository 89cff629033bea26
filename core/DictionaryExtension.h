#pragma once

// Free operations on the game's key/value maps (Dictionary, SortedDictionary and their read-only views):
// a lookup with a fallback, counters kept under keys, sums, copies and the first pair of a map. Their
// contracts are relied on everywhere:
//  - GetDefault never inserts a missing key;
//  - IncreaseValue always stores (a missing key is created, also by an increment of 0) and never removes;
//  - counters add and sum wrapping around at 32 or 64 bits, without overflow checks;
//  - CopyTo adds pair by pair, so a key the target already holds stops the copy there with the pairs before
//    it kept, and the duplicate-key error passes to the caller;
//  - "first" is the smallest key for sorted maps and the first key in enumeration order for hash maps.
// Values are placed and taken as they are (shared pointers stay shared). Storing into a read-only view is
// refused by the view. A map must not be changed while one of these operations walks it (the walk throws).

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "core/SortedDictionary.h"

namespace Tarnwick::Skarvo {

namespace Detail {

template <class M>
concept ReadableMap = requires(const M& map, const typename M::key_type& key) {
    typename M::key_type;
    typename M::mapped_type;
    { map.TryGet(key) } -> std::convertible_to<const typename M::mapped_type*>;
    { map.Count() } -> std::convertible_to<int32_t>;
    map.begin();
    map.end();
};

template <class M>
concept WritableMap = ReadableMap<M> &&
    requires(M& map, const typename M::key_type& key, const typename M::mapped_type& value) {
    map.Set(key, value);
    map.Add(key, value);
};

template <class T>
concept Counter = std::same_as<T, int32_t> || std::same_as<T, int64_t>;

// Two's-complement wrap-around without signed overflow.
template <Counter T> constexpr T WrappingAdd(T left, T right) {
    using Unsigned = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<Unsigned>(left) + static_cast<Unsigned>(right));
}

} // namespace Detail

class DictionaryExtension {
public:
    DictionaryExtension() = delete;

    // The stored value (also when it is itself a default), or `defaultValue`; the map is never changed.
    template <Detail::ReadableMap M>
    static typename M::mapped_type GetDefault(const M& dictionary, const typename M::key_type& key,
                                              typename M::mapped_type defaultValue) {
        if (const auto* found = dictionary.TryGet(key)) return *found;
        return defaultValue;
    }

    // Stores the key's value (0 when absent) plus `increment`, wrapping, and returns it.
    template <Detail::WritableMap M>
    requires Detail::Counter<typename M::mapped_type>
    static typename M::mapped_type IncreaseValue(M& dictionary, const typename M::key_type& key,
                                                 typename M::mapped_type increment) {
        using Value = typename M::mapped_type;
        Value next = Detail::WrappingAdd(GetDefault(dictionary, key, Value(0)), increment);
        dictionary.Set(key, next);
        return next;
    }

    // Adds every counter of `addingDictionary` (in its order) to the same key of `dictionary`; keys only in
    // `addingDictionary` are created. The two maps must be distinct.
    template <Detail::WritableMap M, Detail::ReadableMap A>
    requires Detail::Counter<typename M::mapped_type> &&
        std::same_as<typename M::mapped_type, typename A::mapped_type> &&
        std::convertible_to<const typename A::key_type&, const typename M::key_type&>
    static void IncreaseValue(M& dictionary, const A& addingDictionary) {
        using Value = typename M::mapped_type;
        for (const auto& [key, value] : addingDictionary) {
            dictionary.Set(key, Detail::WrappingAdd(GetDefault(dictionary, key, Value(0)), value));
        }
    }

    // The wrapping sum of every value, in enumeration order; 0 for an empty map.
    template <Detail::ReadableMap M>
    requires Detail::Counter<typename M::mapped_type>
    static typename M::mapped_type SumValue(const M& dictionary) {
        typename M::mapped_type sum = 0;
        for (const auto& pair : dictionary)
            sum = Detail::WrappingAdd(sum, pair.second);
        return sum;
    }

    // Adds every pair of `dictionary`, in its order, to `targetDictionary` (not cleared first).
    template <Detail::ReadableMap S, Detail::WritableMap T>
    requires std::convertible_to<const typename S::key_type&, const typename T::key_type&> &&
        std::convertible_to<const typename S::mapped_type&, typename T::mapped_type>
    static void CopyTo(const S& dictionary, T& targetDictionary) {
        for (const auto& [key, value] : dictionary)
            targetDictionary.Add(key, value);
    }

    // The pair with the smallest key, or the default pair of an empty map.
    template <class K, class V, class Compare>
    static std::pair<K, V> First(const SortedDictionary<K, V, Compare>& dictionary) {
        auto first = dictionary.begin();
        if (first != dictionary.end()) return {first->first, first->second};
        return {K(), V()};
    }

    // The first key in the map's order, or `defaultValue` for an empty map.
    template <Detail::ReadableMap M>
    static typename M::key_type FirstKey(const M& dictionary, typename M::key_type defaultValue) {
        auto first = dictionary.begin();
        return first != dictionary.end() ? first->first : defaultValue;
    }

    // The value of the first key in the map's order, or `defaultValue` for an empty map.
    template <Detail::ReadableMap M>
    static typename M::mapped_type FirstValue(const M& dictionary, typename M::mapped_type defaultValue) {
        auto first = dictionary.begin();
        return first != dictionary.end() ? first->second : defaultValue;
    }
};

} // namespace Tarnwick::Skarvo
