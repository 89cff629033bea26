#pragma once

// Free operations on sequences: anything with begin()/end() that can be walked once, in its own order (our
// lists, maps and views, std containers, lazily computed std::views). Nothing is copied before a walk, and
// nothing raised by a callback is caught: it ends the walk at that element and reaches the caller. A
// required callback that is absent (an empty std::function or Delegate, a null function pointer) throws
// NullReferenceException when the walk first needs it.

#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/Delegate.h"
#include "core/SortedDictionary.h"
#include "core/StandardThrow.h"

namespace Tarnwick::Skarvo {

namespace Detail {

template <class T> struct IsSharedPointer : std::false_type {};
template <class T> struct IsSharedPointer<std::shared_ptr<T>> : std::true_type {};

template <class Range> using ElementOf = decltype(*std::begin(std::declval<Range&>()));

template <class F> void RequirePresent(const F& callable) {
    if (IsAbsentCallable(callable)) Detail::ThrowNullReference();
}

// The clone of a map value: `value->Clone()` for a shared record, `value.Clone()` for a value with a Clone
// member. The copy must be of the value type.
template <class V> V CloneValue(const V& value) {
    if constexpr (IsSharedPointer<V>::value) {
        if (!value) Detail::ThrowNullReference();
        auto copy = value->Clone();
        if constexpr (std::is_convertible_v<decltype(copy), V>) {
            return copy;
        } else {
            auto typed = std::dynamic_pointer_cast<typename V::element_type>(copy);
            if (copy && !typed) Detail::ThrowInvalidCast();
            return typed;
        }
    } else {
        static_assert(
            requires { value.Clone(); }, "DeepCopy needs values with a Clone() member");
        return static_cast<V>(value.Clone());
    }
}

} // namespace Detail

class EnumerableExtension {
public:
    EnumerableExtension() = delete;

    // Calls `action` with every element, in order, on the live sequence.
    template <class Range, class Action>
    requires(!Detail::IsSharedPointer<std::remove_cvref_t<Range>>::value) static void ForEach(
        Range&& enumerable, Action&& action) {
        bool checked = false;
        for (auto&& element : enumerable) {
            if (!checked) {
                Detail::RequirePresent(action);
                checked = true;
            }
            std::invoke(action, element);
        }
    }
    template <class T, class Action>
    static void ForEach(const std::shared_ptr<T>& enumerable, Action&& action) {
        if (!enumerable) Detail::ThrowNullReference();
        ForEach(*enumerable, std::forward<Action>(action));
    }

    // `converter` of the first element that `predicate` accepts (the walk stops there), or `defaultValue`.
    template <class Range, class Predicate, class Converter,
              class U = std::remove_cvref_t<std::invoke_result_t<Converter&, Detail::ElementOf<Range>>>>
    static U FirstOrDefault(Range&& enumerable, Predicate&& predicate, Converter&& converter,
                            std::type_identity_t<U> defaultValue) {
        bool checked = false;
        for (auto&& element : enumerable) {
            if (!checked) {
                Detail::RequirePresent(predicate);
                checked = true;
            }
            if (std::invoke(predicate, element)) {
                Detail::RequirePresent(converter);
                return std::invoke(converter, element);
            }
        }
        return defaultValue;
    }

    // A new sorted dictionary with one pair per element (key first, then value); a key produced twice throws
    // the duplicate-key ArgumentException.
    template <class Range, class KeyConverter, class ValueConverter>
    static auto ToSortedDictionary(Range&& enumerable, KeyConverter&& keyConverter,
                                   ValueConverter&& valueConverter) {
        using Element = Detail::ElementOf<Range>;
        using K = std::remove_cvref_t<std::invoke_result_t<KeyConverter&, Element>>;
        using V = std::remove_cvref_t<std::invoke_result_t<ValueConverter&, Element>>;
        SortedDictionary<K, V> result;
        for (auto&& element : enumerable) {
            Detail::RequirePresent(keyConverter);
            Detail::RequirePresent(valueConverter);
            K key = std::invoke(keyConverter, element);
            V value = std::invoke(valueConverter, element);
            result.Add(key, std::move(value));
        }
        return result;
    }

    // A new sorted dictionary with the same keys and every value replaced by its own clone.
    template <class Map> static auto DeepCopy(const Map& original) {
        using K = typename Map::key_type;
        using V = typename Map::mapped_type;
        SortedDictionary<K, V> result;
        for (const auto& [key, value] : original)
            result.Add(key, Detail::CloneValue(value));
        return result;
    }
};

} // namespace Tarnwick::Skarvo
