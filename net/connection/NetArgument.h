#pragma once

// One argument of a request: absent (sent as the presence byte 0) or a value written as one
// length-prefixed value of its type when the frame is encoded.

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "net/connection/WireValue.h"

namespace Tarnwick::Skarvo::Model::Net {

struct NetArgument {
    // Writes the value's body (no length); empty for an absent argument.
    std::function<void(ProtoWriter&)> write;
    // The value itself, kept so that a recording front can show what was sent.
    std::any value{};
    bool Present() const { return static_cast<bool>(write); }
    static NetArgument Null() { return {}; }
};

using NetArguments = std::vector<NetArgument>;

namespace Detail {
template <class T> constexpr bool Nullable = false;
template <class T> constexpr bool Nullable<std::shared_ptr<T>> = true;
template <class T> constexpr bool Nullable<std::optional<T>> = true;
} // namespace Detail

// A null record or an absent text is sent as the presence byte 0.
template <class T> NetArgument Arg(T value) {
    if constexpr (Detail::Nullable<T>) {
        if (!value) return NetArgument::Null();
    }
    std::any kept(value);
    return NetArgument{[v = std::move(value)](ProtoWriter& w) { TopLevel<T>::Write(v, w); }, std::move(kept)};
}

inline NetArgument Arg(const char* text) {
    return Arg(std::string(text));
}

template <class... A> NetArguments Args(A&&... args) {
    NetArguments list;
    list.reserve(sizeof...(A));
    (list.push_back(Arg(std::forward<A>(args))), ...);
    return list;
}

} // namespace Tarnwick::Skarvo::Model::Net
