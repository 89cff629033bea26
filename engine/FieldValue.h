#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Motor {

// One field value of a template or data asset, as read from its JSON text: nothing, a flag, an integer, a
// number, a text or a list of numbers (vectors and colours); a template keeps an object, and a list of
// anything but numbers, as its JSON text. Kept free of the JSON library so that headers stay light.
using FieldValue = std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<double>>;

} // namespace Motor
