#pragma once

// One list per enumeration: its members, numbers and names are written once, as a list macro whose entries
// are X(Member, number), or X(Member, number, "name") where the name differs from the member:
//
//     #define SKARVO_BATTLE_SIDE_MEMBERS(X) X(Invalid, 0) X(Attacker, 1) X(Defender, 2) X(All, 3)
//
// The list is expanded into the enumeration and into its (value, name) pairs, so no member goes without a
// name:
//
//     enum class BattleSide : int32_t { SKARVO_BATTLE_SIDE_MEMBERS(SKARVO_ENUM_MEMBER) };
//     SKARVO_ENUM_NAMES(BattleSide, SKARVO_BATTLE_SIDE_MEMBERS)
//
// SKARVO_ENUM_NAMES declares `constexpr std::span<const EnumMember<E>> EnumMembers(E)`, found by argument
// lookup: `EnumMembers(BattleSide{})` lists every member in list order, at compile time.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>

namespace Tarnwick::Skarvo {

template <class E> struct EnumMember {
    E value;
    std::string_view name;
};

// An enumeration declared with SKARVO_ENUM_NAMES.
template <class E>
concept ListedEnum = std::is_enum_v<E> && requires(E value) {
    { EnumMembers(value) } -> std::convertible_to<std::span<const EnumMember<E>>>;
};

// The name of a list entry: its own when it has one, else the member's.
constexpr std::string_view EnumMemberName(std::string_view member, std::string_view name = {}) {
    return name.empty() ? member : name;
}

// No two members share a number or a name (for a static_assert next to the functions that look them up).
template <class E> constexpr bool HasDistinctMembers(std::span<const EnumMember<E>> members) {
    for (std::size_t i = 0; i < members.size(); ++i) {
        for (std::size_t j = i + 1; j < members.size(); ++j) {
            if (members[i].value == members[j].value || members[i].name == members[j].name) return false;
        }
    }
    return true;
}

} // namespace Tarnwick::Skarvo

#define SKARVO_ENUM_MEMBER(member, number, ...) member = number,

#define SKARVO_ENUM_DETAIL_ENTRY(member, number, ...)                                                        \
    ::Tarnwick::Skarvo::EnumMember<SkarvoListedEnum>{                                                        \
        SkarvoListedEnum::member, ::Tarnwick::Skarvo::EnumMemberName(#member __VA_OPT__(, ) __VA_ARGS__)},

#define SKARVO_ENUM_NAMES(Enum, LIST)                                                                        \
    inline constexpr auto Enum##Members = [] {                                                               \
        using SkarvoListedEnum = Enum;                                                                       \
        return std::array{LIST(SKARVO_ENUM_DETAIL_ENTRY)};                                                   \
    }();                                                                                                     \
    constexpr std::span<const ::Tarnwick::Skarvo::EnumMember<Enum>> EnumMembers(Enum) {                      \
        return Enum##Members;                                                                                \
    }
