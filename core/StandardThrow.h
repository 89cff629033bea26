#pragma once

// Raising the general-purpose errors of StandardExceptions.h without including it: the collections and
// views are included nearly everywhere, and only the few units that catch these errors need their classes.
// Each function throws the error class its name gives, with the same message as that class's constructor.

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tarnwick::Skarvo::Detail {

template <class T>
concept HasToStringMember = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

template <class T> constexpr bool IsTextLike = std::is_convertible_v<const T&, std::string_view>;

// Whether an error message can name a key of this type.
template <class T>
constexpr bool IsDescribable =
    IsTextLike<T> || std::is_arithmetic_v<T> || std::is_enum_v<T> || HasToStringMember<T>;

// The text by which an error message names a key; only called when IsDescribable<T>.
template <class T> std::string DescribeKey(const T& key) {
    if constexpr (IsTextLike<T>) {
        return std::string(std::string_view(key));
    } else if constexpr (std::is_same_v<T, bool>) {
        return key ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
        return std::to_string(key);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(key));
    } else {
        return std::string(key.ToString());
    }
}

// ArgumentException.
[[noreturn]] void ThrowArgument(const std::string& message);
// ArgumentOutOfRangeException, with its default message or the one given.
[[noreturn]] void ThrowArgumentOutOfRange();
[[noreturn]] void ThrowArgumentOutOfRange(const std::string& message);
// InvalidOperationException, with the message given, or the one of CollectionModified() or
// EnumerationOutside().
[[noreturn]] void ThrowInvalidOperation(const std::string& message);
[[noreturn]] void ThrowCollectionModified();
[[noreturn]] void ThrowEnumerationOutside();
// NotSupportedException, NullReferenceException and InvalidCastException with their default messages.
[[noreturn]] void ThrowNotSupported();
[[noreturn]] void ThrowNullReference();
[[noreturn]] void ThrowInvalidCast();
// The errors of Detail::DestinationTooShort(), Detail::KeyNotFound(key) and Detail::DuplicateKey(key).
[[noreturn]] void ThrowDestinationTooShort();
// A key the message cannot name is given as nullptr.
[[noreturn]] void ThrowKeyNotFoundNamed(const std::string* keyText);
[[noreturn]] void ThrowDuplicateKeyNamed(const std::string* keyText);

template <class K> [[noreturn]] void ThrowKeyNotFound(const K& key) {
    if constexpr (IsDescribable<K>) {
        const std::string text = DescribeKey(key);
        ThrowKeyNotFoundNamed(&text);
    } else {
        ThrowKeyNotFoundNamed(nullptr);
    }
}

template <class K> [[noreturn]] void ThrowDuplicateKey(const K& key) {
    if constexpr (IsDescribable<K>) {
        const std::string text = DescribeKey(key);
        ThrowDuplicateKeyNamed(&text);
    } else {
        ThrowDuplicateKeyNamed(nullptr);
    }
}

} // namespace Tarnwick::Skarvo::Detail
