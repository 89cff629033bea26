#pragma once

// How the controllers hand values to the connection front. A type whose message body the codec writes and
// reads travels as it is; the world records whose bodies are not written yet are listed below: they are
// kept as values (so a recording front sees them) and writing or reading them on a real connection fails
// clearly instead of sending a wrong body.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "core/FormatArg.h"
#include "core/Logger.h"
#include "net/codec/ProtocolException.h"
#include "net/codec/SharedMessageCodecs.h"
#include "net/connection/NetArgument.h"
#include "net/connection/NetController.h"
#include "net/connection/NetRequest.h"
#include "net/connection/NoticeHandler.h"

namespace Tarnwick::Skarvo::Model {
class MarchAlert;
class PlayerInfo;
class UserAppearance;
class TroopFormation;
class Alliance;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Model::World {
class AreaHistory;
class AreaSubscription;
class BattleLog;
class BattleResult;
class DungeonEncounterLog;
class March;
class MarchAppearance;
class MarchExtraData;
struct MarchHistory;
class MarchParameter;
class MarchResultParameter;
class MarchTroopInfo;
class ThroneConqueror;
class ThronePrivilege;
class Tile;
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Client::Controller::Wire {

// False for the types whose message body has no codec yet.
template <class T> inline constexpr bool Ready = true;
template <class T> inline constexpr bool Ready<std::shared_ptr<T>> = Ready<T>;
template <class T> inline constexpr bool Ready<std::vector<T>> = false;
template <class T> inline constexpr bool Ready<std::optional<T>> = Ready<T>;
template <> inline constexpr bool Ready<DateTime> = false;
template <> inline constexpr bool Ready<Model::TroopFormation> = false;
template <> inline constexpr bool Ready<Model::Alliance> = false;

[[noreturn]] inline void NoBody(std::string_view what) {
    throw Skarvo::Net::ProtocolException("No message body for " + std::string(what) + " yet");
}

// What a received value without a readable body becomes: the completion or the notice that would receive
// it is skipped with an error in the log (a wrong value is never handed on, and the connection stays).
struct Unreadable {};
inline bool AnyUnreadable(const std::vector<std::any>& values) {
    for (const auto& value : values)
        if (value.type() == typeid(Unreadable)) return true;
    return false;
}

// A byte array travels like a text: field 1, length-delimited.
template <> inline constexpr bool Ready<std::vector<uint8_t>> = true;

// One argument: written by the codec when the type is ready, else kept and refused when written.
template <class T> Model::Net::NetArgument Arg(T value) {
    if constexpr (Ready<T>) {
        return Model::Net::Arg(std::move(value));
    } else {
        std::any kept(value);
        return Model::Net::NetArgument{[](Skarvo::Net::ProtoWriter&) { NoBody("an argument"); },
                                       std::move(kept)};
    }
}

template <class... A> Model::Net::NetArguments Args(A&&... args) {
    Model::Net::NetArguments list;
    list.reserve(sizeof...(A));
    (list.push_back(Arg(std::forward<A>(args))), ...);
    return list;
}

namespace Detail {
template <class T> std::function<std::any(std::span<const uint8_t>)> Reader() {
    if constexpr (std::is_same_v<T, std::vector<uint8_t>>) {
        return [](std::span<const uint8_t> body) -> std::any {
            const auto text = Model::Net::TopLevel<std::optional<std::string>>::Read(body);
            return std::any(text ? std::vector<uint8_t>(text->begin(), text->end()) : std::vector<uint8_t>());
        };
    } else if constexpr (Ready<T>) {
        return [](std::span<const uint8_t> body) -> std::any {
            return std::any(Model::Net::TopLevel<T>::Read(body));
        };
    } else {
        return [](std::span<const uint8_t>) -> std::any { return std::any(Unreadable{}); };
    }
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

// Adds a completion that receives the reply as T (an empty or other reply gives T's zero value).
template <class T>
void OnComplete(const std::shared_ptr<Model::Net::NetRequest>& request, std::function<void(T)> completion) {
    request->AddComplete(
        [completion = std::move(completion)](Model::Net::NetRequest& sender, const std::any& result) {
            if (result.type() == typeid(Unreadable)) {
                Logger::Error("No message body for the reply of {0} yet", {FormatArg(sender.Name())});
                return;
            }
            if (const T* value = std::any_cast<T>(&result))
                completion(*value);
            else
                completion(T{});
        });
}

// Registers a notice whose parameters are read as A...
template <class... A>
void Register(NetController& net, std::string_view name,
              std::type_identity_t<std::function<void(A...)>> handler) {
    Model::Net::NoticeHandler made;
    (made.parameters.push_back(Detail::Reader<std::decay_t<A>>()), ...);
    (made.absent.push_back(&Detail::Absent<std::decay_t<A>>), ...);
    made.invoke = [handler = std::move(handler),
                   notice = std::string(name)](const std::vector<std::any>& values) {
        if (AnyUnreadable(values)) {
            Logger::Error("No message body for the notice {0} yet", {FormatArg(notice)});
            return;
        }
        Detail::Call<A...>(handler, values, std::index_sequence_for<A...>{});
    };
    net.Register(name, std::move(made));
}

} // namespace Tarnwick::Skarvo::Client::Controller::Wire
