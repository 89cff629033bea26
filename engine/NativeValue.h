#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Motor {

class NativeObject;
using NativeHandle = std::shared_ptr<NativeObject>;

// One value crossing the native-object interface: nothing, a flag, a 32- or 64-bit integer, a single or
// double float, a text or a native object (arrays and runnables are native objects too, see NativeObject.h).
class NativeValue {
public:
    using Storage =
        std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, NativeHandle>;

    NativeValue() = default;
    NativeValue(bool v) : value_(v) {}
    NativeValue(int32_t v) : value_(v) {}
    NativeValue(int64_t v) : value_(v) {}
    NativeValue(float v) : value_(v) {}
    NativeValue(double v) : value_(v) {}
    NativeValue(std::string v) : value_(std::move(v)) {}
    NativeValue(const char* v) : value_(std::string(v)) {}
    NativeValue(NativeHandle v) : value_(std::move(v)) {}
    // Any native object kind (an array, a runnable, ...).
    template <class T>
    requires(!std::is_same_v<T, NativeObject> && std::is_convertible_v<T*, NativeObject*>)
        NativeValue(std::shared_ptr<T> v)
        : value_(NativeHandle(std::move(v))) {}

    bool IsNone() const noexcept { return std::holds_alternative<std::monostate>(value_); }
    template <class T> bool Is() const noexcept { return std::holds_alternative<T>(value_); }
    // The value as T; std::bad_variant_access when it holds another kind.
    template <class T> const T& As() const { return std::get<T>(value_); }
    const Storage& storage() const noexcept { return value_; }

    // Conversions the interface's callers need: a flag, a 32-bit integer (from either integer kind; a
    // 64-bit one that does not fit throws std::out_of_range), a text, an object. Any other kind throws
    // std::invalid_argument naming what was wanted.
    bool ToBool() const;
    int32_t ToInt() const;
    int64_t ToLong() const;
    double ToDouble() const;
    const std::string& ToText() const;
    NativeHandle ToObject() const;

private:
    Storage value_;
};

using NativeArgs = std::vector<NativeValue>;

} // namespace Motor
