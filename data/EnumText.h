#pragma once

// Names of the design enumerations, as the data and the texts know them: rules pass a trait's name as a text
// key, toasts and guidance name kinds by their names, error messages name currency kinds. A value without a
// name prints as its number, as the platform prints an undefined enumeration value.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model::Detail {

// The (value, name) pairs of an enumeration's one list (core/EnumList.h).
template <class E> using EnumName = EnumMember<E>;

template <class E> std::string EnumToString(std::span<const EnumName<E>> names, E value) {
    // Most tables are dense from 0, so try the slot of the number first.
    const auto number = static_cast<std::underlying_type_t<E>>(value);
    if (number >= 0 && static_cast<std::size_t>(number) < names.size() &&
        names[static_cast<std::size_t>(number)].value == value) {
        return std::string(names[static_cast<std::size_t>(number)].name);
    }
    for (const auto& entry : names) {
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(number);
}

template <class E> std::optional<E> EnumParse(std::span<const EnumName<E>> names, std::string_view name) {
    for (const auto& entry : names) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

} // namespace Tarnwick::Skarvo::Model::Detail
