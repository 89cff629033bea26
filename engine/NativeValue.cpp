/*
 * Converts a stored value to the kind a caller asks for, widening numbers where allowed and
 * otherwise throwing through one helper.
 */
#include "engine/NativeValue.h"

#include <limits>
#include <stdexcept>

namespace Motor {

namespace {
[[noreturn]] void Wrong(const char* wanted) {
    throw std::invalid_argument(std::string("NativeValue: the value is not ") + wanted);
}
} // namespace

// No truth conversion: an integer 1 is refused.
bool NativeValue::ToBool() const {
    if (const bool* b = std::get_if<bool>(&value_)) return *b;
    Wrong("a flag");
}

int64_t NativeValue::ToLong() const {
    if (const int32_t* i = std::get_if<int32_t>(&value_)) return *i;
    if (const int64_t* l = std::get_if<int64_t>(&value_)) return *l;
    Wrong("an integer");
}

int32_t NativeValue::ToInt() const {
    int64_t v = ToLong();
    // The check must precede the cast: 3000000000 exceeds 2147483647 and throws instead of
    // wrapping to a negative number.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw std::out_of_range("NativeValue: the integer does not fit 32 bits");
    return static_cast<int32_t>(v);
}

double NativeValue::ToDouble() const {
    if (const double* d = std::get_if<double>(&value_)) return *d;
    if (const float* f = std::get_if<float>(&value_)) return *f;
    // 64-bit integers beyond 2^53 may be rounded, as a double cannot hold them all.
    if (Is<int32_t>() || Is<int64_t>()) return static_cast<double>(ToLong());
    Wrong("a number");
}

// The reference points into this value and lasts only while it lives unchanged.
const std::string& NativeValue::ToText() const {
    if (const std::string* s = std::get_if<std::string>(&value_)) return *s;
    Wrong("a text");
}

NativeHandle NativeValue::ToObject() const {
    if (const NativeHandle* h = std::get_if<NativeHandle>(&value_)) return *h;
    // None counts as a null object, so a null result covers both an empty value and a stored null
    // handle.
    if (IsNone()) return nullptr;
    Wrong("an object");
}

} // namespace Motor
