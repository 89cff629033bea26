#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/FormatArg.h"

namespace Tarnwick::Skarvo::Client {

namespace Detail {

template <class T> struct BridgeShared : std::false_type {};
template <class T> struct BridgeShared<std::shared_ptr<T>> : std::true_type { using element = T; };

template <class T>
concept BridgeText = std::is_convertible_v<const T&, std::string_view>;

template <class T>
concept BridgePlain = BridgeText<T> || std::is_arithmetic_v<T> || std::is_enum_v<T> || requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};

template <class T> constexpr bool BridgeDescribable() {
    if constexpr (BridgeShared<T>::value)
        return BridgePlain<std::remove_cv_t<typename BridgeShared<T>::element>>;
    else
        return BridgePlain<T>;
}

template <class T> std::string BridgeDescribe(const T& value) {
    if constexpr (BridgeShared<T>::value) {
        return BridgeDescribe(*value);
    } else if constexpr (BridgeText<T>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<T>>(value)));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return FormatArg(value).ToString();
    } else {
        return std::string(value.ToString());
    }
}

} // namespace Detail

// An untyped value for the Bridge, with the text by which the log names it.
//
// Texts (stored as std::string), numbers and flags, enumerations (their number), types with a ToString()
// member, and shared pointers to those (the pointee's text) get their text by themselves; anything else
// takes a text function. A default value, a null C string and a null shared pointer are "none".
class BridgeValue {
public:
    using TextFunction = std::function<std::string(const std::any&)>;

    BridgeValue() = default;

    BridgeValue(const char* text) {
        if (text != nullptr) Store(std::string(text));
    }
    BridgeValue(std::string_view text) { Store(std::string(text)); }

    template <class T>
    requires(!std::same_as<std::remove_cvref_t<T>, BridgeValue> &&
             !std::same_as<std::remove_cvref_t<T>, std::any> && !std::is_pointer_v<std::remove_cvref_t<T>> &&
             !std::same_as<std::remove_cvref_t<T>, std::string_view> &&
             Detail::BridgeDescribable<std::remove_cvref_t<T>>()) BridgeValue(T&& value) {
        if constexpr (Detail::BridgeShared<std::remove_cvref_t<T>>::value) {
            if (!value) return;
        }
        Store(std::forward<T>(value));
    }

    // Any value with a text function of its own; an empty std::any is none.
    BridgeValue(std::any value, TextFunction text) : value_(std::move(value)), text_(std::move(text)) {
        if (!value_.has_value()) text_ = nullptr;
    }

    bool HasValue() const noexcept { return value_.has_value(); }
    explicit operator bool() const noexcept { return HasValue(); }

    const std::any& Value() const noexcept { return value_; }
    // The value as a T, or null when it holds something else (or nothing).
    template <class T> const T* Get() const noexcept { return std::any_cast<T>(&value_); }

    // The text for the log; empty for none (and for a value whose text function is empty).
    std::string ToString() const { return text_ ? text_(value_) : std::string(); }

private:
    template <class T> void Store(T&& value) {
        using V = std::remove_cvref_t<T>;
        value_ = std::forward<T>(value);
        text_ = [](const std::any& stored) {
            return Detail::BridgeDescribe(std::any_cast<const V&>(stored));
        };
    }

    std::any value_;
    TextFunction text_;
};

} // namespace Tarnwick::Skarvo::Client
