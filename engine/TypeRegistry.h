#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Color.h"
#include "engine/FieldValue.h"
#include "engine/GameObject.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Motor {

// One serialised field of a component type: its name in templates, how to write a value into a component
// (false when the value does not fit the field) and how to read it back.
struct FieldInfo {
    std::string name;
    std::function<bool(Component&, const FieldValue&)> set;
    std::function<FieldValue(const Component&)> get;
};

// A component type that templates may name: its type name, how to add it to an object and its fields.
struct TypeInfo {
    std::string name;
    std::function<Component*(GameObject&)> add;
    std::vector<FieldInfo> fields;

    const FieldInfo* FindField(std::string_view field) const;
};

// The one table from a template's type names to the component types of the code. Loading a template,
// checking a template against the code and writing one all read this table. Main thread only (types are
// registered at start-up).
//
//   TypeRegistry::Register<Windowboxing>("Windowboxing");
//   TypeRegistry::Register<Camera>("Camera", {TypeRegistry::Field("fieldOfView", &Camera::fieldOfView)});
class TypeRegistry {
public:
    template <class T> static void Register(std::string name, std::vector<FieldInfo> fields = {});
    // Nothing when the name is not registered.
    static const TypeInfo* Find(std::string_view name);
    static void Clear();
    static std::vector<std::string> Names();

    // A field bound to a data member of T: bool, integers, float, double, std::string, Vector2, Vector3
    // or Color.
    template <class T, class M> static FieldInfo Field(std::string name, M T::*member);

private:
    static void Add(TypeInfo info);
};

namespace Internal {

template <class M> bool AssignField(M& target, const FieldValue& value) {
    if constexpr (std::is_same_v<M, bool>) {
        if (auto* b = std::get_if<bool>(&value)) return target = *b, true;
        return false;
    } else if constexpr (std::is_integral_v<M>) {
        if (auto* i = std::get_if<std::int64_t>(&value)) {
            if (*i < static_cast<std::int64_t>(std::numeric_limits<M>::min()) ||
                (*i > 0 &&
                 static_cast<std::uint64_t>(*i) > static_cast<std::uint64_t>(std::numeric_limits<M>::max())))
                return false;
            return target = static_cast<M>(*i), true;
        }
        return false;
    } else if constexpr (std::is_floating_point_v<M>) {
        if (auto* d = std::get_if<double>(&value)) return target = static_cast<M>(*d), true;
        if (auto* i = std::get_if<std::int64_t>(&value)) return target = static_cast<M>(*i), true;
        return false;
    } else if constexpr (std::is_same_v<M, std::string>) {
        if (auto* s = std::get_if<std::string>(&value)) return target = *s, true;
        return false;
    } else {
        auto* list = std::get_if<std::vector<double>>(&value);
        if (list == nullptr) return false;
        auto at = [&](std::size_t i, double fallback) {
            return static_cast<float>(i < list->size() ? (*list)[i] : fallback);
        };
        if constexpr (std::is_same_v<M, Vector2>) {
            if (list->size() != 2) return false;
            target = Vector2(at(0, 0), at(1, 0));
        } else if constexpr (std::is_same_v<M, Vector3>) {
            if (list->size() != 3) return false;
            target = Vector3(at(0, 0), at(1, 0), at(2, 0));
        } else if constexpr (std::is_same_v<M, Color>) {
            if (list->size() != 3 && list->size() != 4) return false;
            target = Color(at(0, 0), at(1, 0), at(2, 0), at(3, 1));
        } else {
            static_assert(sizeof(M) == 0, "TypeRegistry::Field: unsupported member type");
        }
        return true;
    }
}

template <class M> FieldValue ReadField(const M& source) {
    if constexpr (std::is_same_v<M, bool>) {
        return source;
    } else if constexpr (std::is_integral_v<M>) {
        return static_cast<std::int64_t>(source);
    } else if constexpr (std::is_floating_point_v<M>) {
        return static_cast<double>(source);
    } else if constexpr (std::is_same_v<M, std::string>) {
        return source;
    } else if constexpr (std::is_same_v<M, Vector2>) {
        return std::vector<double>{source.x, source.y};
    } else if constexpr (std::is_same_v<M, Vector3>) {
        return std::vector<double>{source.x, source.y, source.z};
    } else {
        return std::vector<double>{source.r, source.g, source.b, source.a};
    }
}

} // namespace Internal

template <class T> void TypeRegistry::Register(std::string name, std::vector<FieldInfo> fields) {
    static_assert(std::is_base_of_v<Component, T>, "TypeRegistry::Register: T must be a component");
    TypeInfo info;
    info.name = std::move(name);
    info.add = [](GameObject& g) -> Component* { return g.AddComponent<T>(); };
    info.fields = std::move(fields);
    Add(std::move(info));
}

template <class T, class M> FieldInfo TypeRegistry::Field(std::string name, M T::*member) {
    FieldInfo info;
    info.name = std::move(name);
    info.set = [member](Component& c, const FieldValue& value) {
        auto* typed = dynamic_cast<T*>(&c);
        return typed != nullptr && Internal::AssignField(typed->*member, value);
    };
    info.get = [member](const Component& c) -> FieldValue {
        auto* typed = dynamic_cast<const T*>(&c);
        return typed != nullptr ? Internal::ReadField(typed->*member) : FieldValue{};
    };
    return info;
}

} // namespace Motor
