#pragma once

// KvResult::GenerateObject: maps a JSON node of an answer onto a record by member name. A record type
// describes itself the way every record of the code base does, with a field list
// `template <class Self, class V> static void Fields(Self&, V&)`; texts, integers, flags, floats,
// enumerations, lists, text-keyed maps, optional values and nested records are filled, a missing member
// leaves its field at its default, and fields of any other kind stay as they are. The game itself reads
// its answers member by member; this is there for answers that map onto a whole record.

#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Dictionary.h"
#include "platform/KvResult.h"
#include "platform/kvajson/JSONArray.h"
#include "platform/kvajson/JSONObject.h"

namespace Tarnwick::Skarvo::Client {

namespace KvResultObject {

template <class T> struct IsVector : std::false_type {};
template <class E, class A> struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T> struct IsTextMap : std::false_type {};
template <class V, class C, class A> struct IsTextMap<std::map<std::string, V, C, A>> : std::true_type {};
template <class V> struct IsTextMap<Dictionary<std::string, V>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class E> struct IsOptional<std::optional<E>> : std::true_type {};

struct FieldProbe {
    template <class F> void operator()(std::string_view, F&) {}
};
template <class T>
concept Described = requires(T& t, FieldProbe& probe) {
    T::Fields(t, probe);
};

// One line on the standard output: three blanks per depth level and three more, then the text.
inline void CustomIndentLog(int depth, std::string_view text) {
    std::cout << std::string(static_cast<std::size_t>(depth) * 3 + 3, ' ') << text << '\n';
}

template <class T> void Fill(T& out, const KvAJson::JSONValue& node, int depth);

template <class T> struct MemberFiller {
    const KvAJson::JSONObject& object;
    int depth;
    template <class F> void operator()(std::string_view name, F& field) {
        const KvAJson::JSONValue* member = object.Find(name);
        if (member == nullptr) {
            CustomIndentLog(depth, std::string(name) + " : no member");
            return;
        }
        CustomIndentLog(depth, std::string(name));
        Fill(field, *member, depth + 3);
    }
};

template <class T> void Fill(T& out, const KvAJson::JSONValue& node, int depth) {
    if constexpr (std::is_same_v<T, std::string>) {
        out = node.Text();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (node.Is<bool>())
            out = std::get<bool>(node.storage());
        else
            out = node.Text() == "true" || node.Text() == "True";
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(static_cast<int32_t>(node.AsInteger().value_or(0)));
    } else if constexpr (std::is_integral_v<T>) {
        out = static_cast<T>(node.AsInteger().value_or(0));
    } else if constexpr (std::is_floating_point_v<T>) {
        if (node.Is<double>())
            out = static_cast<T>(std::get<double>(node.storage()));
        else
            out = static_cast<T>(node.AsInteger().value_or(0));
    } else if constexpr (IsOptional<T>::value) {
        typename T::value_type value{};
        Fill(value, node, depth);
        out = std::move(value);
    } else if constexpr (IsVector<T>::value) {
        out.clear();
        if (auto array = node.AsArray())
            for (const auto& child : array->Elements()) {
                typename T::value_type element{};
                Fill(element, child, depth + 3);
                out.push_back(std::move(element));
            }
    } else if constexpr (IsTextMap<T>::value) {
        out = T();
        if (auto object = node.AsObject())
            for (const auto& [entryKey, child] : object->Entries()) {
                // A plain reference: clang 14 refuses a structured binding inside the requires-expression.
                const auto& key = entryKey;
                std::remove_cvref_t<decltype(out[key])> value{};
                Fill(value, child, depth + 3);
                if constexpr (requires { out.Set(key, value); })
                    out.Set(key, std::move(value));
                else
                    out[key] = std::move(value);
            }
    } else if constexpr (Described<T>) {
        CustomIndentLog(depth, "object");
        if (auto object = node.AsObject()) {
            MemberFiller<T> filler{*object, depth};
            T::Fields(out, filler);
        }
    } else {
        // Any other kind keeps its default.
    }
}

} // namespace KvResultObject

// The record of type T that the node describes; nothing for a missing node.
template <class T> std::shared_ptr<T> GenerateObject(const KvAJson::JSONValue* node, int depth = 0) {
    if (node == nullptr || node->IsEmptySlot()) return nullptr;
    auto record = std::make_shared<T>();
    KvResultObject::Fill(*record, *node, depth);
    return record;
}

} // namespace Tarnwick::Skarvo::Client
