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

namespace Tarnwick::Skarvo::Model::World {
class March;
}

namespace Tarnwick::Skarvo::Model::Net {

// A value that no notice can do without: one that is absent is an error of the notice, never a null handed
// to its handler (every notice carrying a march is about that march).
template <class T> inline constexpr bool RequiredInNotice = false;
template <> inline constexpr bool RequiredInNotice<std::shared_ptr<World::March>> = true;

struct NoticeHandler {
    // One reader per parameter; an absent value is the parameter type's zero value (null for records), or
    // an error for a value that is required.
    std::vector<std::function<std::any(std::span<const uint8_t>)>> parameters;
    std::vector<std::function<std::any()>> absent;
    std::function<void(const std::vector<std::any>&)> invoke;

    template <class... A> static NoticeHandler Make(std::function<void(A...)> handler) {
        NoticeHandler made;
        (made.parameters.push_back([](std::span<const uint8_t> body) -> std::any {
            return std::any(TopLevel<std::decay_t<A>>::Read(body));
        }),
         ...);
        (made.absent.push_back(&Absent<std::decay_t<A>>), ...);
        made.invoke = [handler = std::move(handler)](const std::vector<std::any>& values) {
            Call<A...>(handler, values, std::index_sequence_for<A...>{});
        };
        return made;
    }

private:
    template <class T> static std::any Absent() {
        if constexpr (RequiredInNotice<T>) {
            throw ProtocolException("The notice lacks its march");
        } else {
            return std::any(T{});
        }
    }

    template <class... A, std::size_t... I>
    static void Call(const std::function<void(A...)>& handler, const std::vector<std::any>& values,
                     std::index_sequence<I...>) {
        handler(std::any_cast<const std::decay_t<A>&>(values[I])...);
    }
};

} // namespace Tarnwick::Skarvo::Model::Net
