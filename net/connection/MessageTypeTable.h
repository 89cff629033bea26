#pragma once

// The message type table: each of the protocol's 252 contract types has a small key, an in-process index
// that never travels (a value on the wire is known by its place in the frame and the type the reader
// expects). A type is looked up by its exact name: a record's TypeName, an enumeration's name, a nested
// type as "Outer.Inner" ("Card.RankTrait") and a map entry as "entry(key type, value type)".

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tarnwick::Skarvo::Model::Net {

class MessageTypeTable {
public:
    static constexpr int32_t Count = 252;
    enum class Kind { Contract, Structure, Enumeration, MapEntry };

    // The key of a type name, or -1.
    static int32_t GetKey(std::string_view typeName);
    static std::optional<std::string_view> NameOf(int32_t key);
    static std::optional<Kind> KindOf(int32_t key);

    // The key of a type by its TypeName (-1 for a type without one).
    template <class T> static int32_t KeyOf() {
        if constexpr (requires { T::TypeName; })
            return GetKey(T::TypeName);
        else
            return -1;
    }
};

} // namespace Tarnwick::Skarvo::Model::Net
