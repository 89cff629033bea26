#pragma once

// A server route or notice declared once: its name on the wire and the types it carries. `Route<R(P...)>`
// is a route taking the arguments P... and answered with R (void: a route that is only sent); a
// `Notice<P...>` is a server notice carrying the parameters P.... The declarations themselves are in
// net/connection/Routes.h; the typed sends, requests and registrations take them, so that an argument, a
// reply or a handler of the wrong type does not compile.

#include <concepts>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Tarnwick::Skarvo::Model::Net {

class NetRequest;

template <class Signature> struct Route;
template <class R, class... P> struct Route<R(P...)> {
    using Reply = R;
    // The name exactly as it travels.
    std::string_view Name;
};

template <class... P> struct Notice { std::string_view Name; };

// A request sent by its declaration: the request itself, tagged with the type its reply is read as.
template <class R> class TypedRequest : public std::shared_ptr<NetRequest> {
public:
    using Reply = R;
    TypedRequest() = default;
    explicit TypedRequest(std::shared_ptr<NetRequest> request)
        : std::shared_ptr<NetRequest>(std::move(request)) {}
};

namespace Detail {
// An argument given as A may stand for a parameter of type P: an implicit conversion that does not narrow
// a number.
template <class P, class A>
inline constexpr bool ArgumentFits = std::convertible_to<A, P> &&
                                     (!std::is_arithmetic_v<P> ||
                                      requires(A && a) { P{std::forward<A>(a)}; });

template <class... P> struct ArgumentsOf {
    template <class... A> static constexpr bool Fit() {
        if constexpr (sizeof...(A) != sizeof...(P))
            return false;
        else
            return (ArgumentFits<P, A> && ...);
    }
};
} // namespace Detail

// Holds when the arguments A... may be given to `Route<R(P...)>`.
template <class Signature, class... A> inline constexpr bool RouteTakes = false;
template <class R, class... P, class... A>
inline constexpr bool RouteTakes<Route<R(P...)>, A...> = Detail::ArgumentsOf<P...>::template Fit<A...>();

// The argument converted to the parameter's type, so that it is sent and kept as that type.
template <class P, class A> P AsParameter(A&& argument) {
    return std::forward<A>(argument);
}

} // namespace Tarnwick::Skarvo::Model::Net
