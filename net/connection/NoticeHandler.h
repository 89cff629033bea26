#pragma once

// A server notice's handler with its ordered parameter types: the dispatcher reads one value per
// parameter (a presence byte, then the value when present) and the handler runs with the values.

#include <any>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "net/connection/WireValue.h"

namespace Tarnwick::Skarvo::Model::Net {

struct NoticeHandler {
    // One reader per parameter; an absent value is the parameter type's zero value (null for records).
    std::vector<std::function<std::any(std::span<const uint8_t>)>> parameters;
    std::vector<std::function<std::any()>> absent;
    std::function<void(const std::vector<std::any>&)> invoke;

    template <class... A> static NoticeHandler Make(std::function<void(A...)> handler) {
        NoticeHandler made;
        (made.parameters.push_back([](std::span<const uint8_t> body) -> std::any {
            return std::any(TopLevel<std::decay_t<A>>::Read(body));
        }),
         ...);
        (made.absent.push_back([]() -> std::any { return std::any(std::decay_t<A>{}); }), ...);
        made.invoke = [handler = std::move(handler)](const std::vector<std::any>& values) {
            Call<A...>(handler, values, std::index_sequence_for<A...>{});
        };
        return made;
    }

private:
    template <class... A, std::size_t... I>
    static void Call(const std::function<void(A...)>& handler, const std::vector<std::any>& values,
                     std::index_sequence<I...>) {
        handler(std::any_cast<const std::decay_t<A>&>(values[I])...);
    }
};

} // namespace Tarnwick::Skarvo::Model::Net
