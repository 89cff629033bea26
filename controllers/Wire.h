#pragma once

// How the controllers hand values to the connection front: arguments, replies and notice parameters travel
// in their top-level form (net/connection/WireValue.h); each value is also kept as it is, so that a
// recording front sees what was sent.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "core/Logger.h"
#include "net/codec/ProtocolException.h"
#include "net/codec/SharedMessageCodecs.h"
#include "net/connection/NetArgument.h"
#include "net/connection/NetController.h"
#include "net/connection/NetRequest.h"
#include "net/connection/NoticeHandler.h"
#include "net/connection/Route.h"
#include "net/connection/Routes.h"
#include "net/connection/WireValue.h"

namespace Tarnwick::Skarvo::Model::Net::Detail {
// An (int, int) map entry as an array element (the items of "lord/RewardLevelup"): a nested message
// {1 key, 2 value}.
template <> struct Element<std::pair<int32_t, int32_t>> {
    static void Write(const std::pair<int32_t, int32_t>& entry, ProtoWriter& w) {
        w.WriteTag(1, Skarvo::Net::WireType::LengthDelimited);
        const std::size_t scope = w.BeginScope();
        Skarvo::Net::SkarvoSerializer::WriteKeyValuePair(entry, w);
        w.EndScope(scope);
    }
    static std::pair<int32_t, int32_t> Read(ProtoReader& r) {
        if (r.Wire() != Skarvo::Net::WireType::LengthDelimited) FailUnexpected("an array of map entries");
        const auto scope = r.BeginScope();
        auto entry = Skarvo::Net::SkarvoSerializer::ReadKeyValuePair(std::pair<int32_t, int32_t>{0, 0}, r);
        r.EndScope(scope);
        return entry;
    }
};
} // namespace Tarnwick::Skarvo::Model::Net::Detail

namespace Tarnwick::Skarvo::Client::Controller::Wire {

template <class... A> Model::Net::NetArguments Args(A&&... args) {
    return Model::Net::Args(std::forward<A>(args)...);
}

namespace Detail {
template <class T> std::function<std::any(std::span<const uint8_t>)> Reader() {
    return [](std::span<const uint8_t> body) -> std::any {
        return std::any(Model::Net::TopLevel<T>::Read(body));
    };
}
// An absent notice value: the type's zero value, or an error for a value no notice can do without.
template <class T> std::any Absent() {
    if constexpr (Model::Net::RequiredInNotice<T>) {
        throw Skarvo::Net::ProtocolException("The notice lacks its march");
    } else {
        return std::any(T{});
    }
}
template <class... A, std::size_t... I>
void Call(const std::function<void(A...)>& handler, const std::vector<std::any>& values,
          std::index_sequence<I...>) {
    handler(std::any_cast<const std::decay_t<A>&>(values[I])...);
}
} // namespace Detail

template <class T> std::shared_ptr<Model::Net::NetRequest> MakeRequest(std::string route) {
    return std::make_shared<Model::Net::NetRequest>(std::move(route), Detail::Reader<T>());
}

// Fire and forget.
template <class... A> void Send(NetController& net, std::string_view route, A&&... args) {
    net.SendWithParams(route, Args(std::forward<A>(args)...));
}

// A request whose reply is read as T.
template <class T, class... A>
std::shared_ptr<Model::Net::NetRequest> Request(NetController& net, std::string_view route, A&&... args) {
    return net.SendRequest(MakeRequest<T>(std::string(route)), Args(std::forward<A>(args)...));
}

// A declared route, fire and forget (a route that has a reply may be sent too; the reply is not waited for).
// The arguments take the route's parameter types.
template <class R, class... P, class... A>
void Send(NetController& net, const Model::Net::Route<R(P...)>& route, A&&... args) {
    static_assert(Model::Net::RouteTakes<Model::Net::Route<R(P...)>, A...>,
                  "The arguments do not fit the route's parameters");
    net.SendWithParams(route.Name, Args(Model::Net::AsParameter<P>(std::forward<A>(args))...));
}

// A declared route whose reply is read as the route's reply type.
template <class R, class... P, class... A>
Model::Net::TypedRequest<R> Request(NetController& net, const Model::Net::Route<R(P...)>& route,
                                    A&&... args) {
    static_assert(!std::is_void_v<R>, "A route without a reply is sent, not requested");
    static_assert(Model::Net::RouteTakes<Model::Net::Route<R(P...)>, A...>,
                  "The arguments do not fit the route's parameters");
    return Model::Net::TypedRequest<R>(net.SendRequest(
        MakeRequest<R>(std::string(route.Name)), Args(Model::Net::AsParameter<P>(std::forward<A>(args))...)));
}

// Adds the controller's handling of the reply, which receives it as T; a reply that carried no value gives
// T's zero value. A reply of another type is no success: the handling is not called and a
// ProtocolException naming the route ends the hand-over (the engine logs it). The handling is the
// request's apply step: it runs for a request that was let go too, so what the reply changes in the
// player's state always lands. The caller's own completion it calls goes through Caller (below).
template <class T>
void OnComplete(const std::shared_ptr<Model::Net::NetRequest>& request, std::function<void(T)> completion) {
    request->AddApply(
        [completion = std::move(completion)](Model::Net::NetRequest& sender, const std::any& result) {
            if (!result.has_value()) {
                completion(T{});
            } else if (const T* value = std::any_cast<T>(&result)) {
                completion(*value);
            } else {
                throw Skarvo::Net::ProtocolException("The reply of \"" + sender.Name() +
                                                     "\" is not of the type its completion reads");
            }
        });
}

// The completion of a request sent by its declaration: T must be the route's reply type.
template <class T, class R>
void OnComplete(const Model::Net::TypedRequest<R>& request, std::function<void(T)> completion) {
    static_assert(std::is_same_v<T, R>, "The completion does not take the route's reply type");
    OnComplete<T>(static_cast<const std::shared_ptr<Model::Net::NetRequest>&>(request),
                  std::move(completion));
}

// The caller's completion of a request, as the controller's handling calls it: it does nothing once the
// request was let go (the caller's scene ended), and it is empty when the completion is.
template <class... A>
std::function<void(A...)> Caller(const std::shared_ptr<Model::Net::NetRequest>& request,
                                 std::function<void(A...)> completion) {
    if (!completion) return {};
    return [weak = std::weak_ptr<Model::Net::NetRequest>(request),
            completion = std::move(completion)](A... args) {
        const auto held = weak.lock();
        if (held && held->LetGone()) return;
        completion(std::forward<A>(args)...);
    };
}

namespace Detail {
template <class... A>
Model::Net::NoticeHandler MakeNotice(std::type_identity_t<std::function<void(A...)>> handler) {
    Model::Net::NoticeHandler made;
    (made.parameters.push_back(Detail::Reader<std::decay_t<A>>()), ...);
    (made.absent.push_back(&Detail::Absent<std::decay_t<A>>), ...);
    made.invoke = [handler = std::move(handler)](const std::vector<std::any>& values) {
        Detail::Call<A...>(handler, values, std::index_sequence_for<A...>{});
    };
    return made;
}
} // namespace Detail

// Registers a player's notice whose parameters are read as A.... One that comes while no player is logged
// in (another server may tell a connection still logging in what the map shows) is dropped: its handler
// would look for the player.
template <class... A>
void Register(NetController& net, std::string_view name,
              std::type_identity_t<std::function<void(A...)>> handler) {
    Model::Net::NoticeHandler made = Detail::MakeNotice<A...>(std::move(handler));
    made.invoke = [&net, name = std::string(name),
                   told = std::move(made.invoke)](const std::vector<std::any>& values) {
        if (!net.PlayerLoggedIn()) {
            Logger::Debug("The notice {0} came before a player logged in; dropped", {FormatArg(name)});
            return;
        }
        told(values);
    };
    net.Register(name, std::move(made));
}

// Registers a declared player's notice, its parameters read as the notice's types.
template <class... P>
void Register(NetController& net, const Model::Net::Notice<P...>& notice,
              std::type_identity_t<std::function<void(P...)>> handler) {
    Register<P...>(net, notice.Name, std::move(handler));
}

// Registers a declared notice that is no player's (the server's error push, the news ticker): it is handled
// whether or not a player is logged in.
template <class... P>
void RegisterForAnyone(NetController& net, const Model::Net::Notice<P...>& notice,
                       std::type_identity_t<std::function<void(P...)>> handler) {
    net.Register(notice.Name, Detail::MakeNotice<P...>(std::move(handler)));
}

} // namespace Tarnwick::Skarvo::Client::Controller::Wire
