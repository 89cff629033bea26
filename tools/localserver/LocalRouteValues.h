#pragma once

// The values of the local game server's routes: a reply body written as the client reads it, a request's
// argument read back (absent or unreadable: nothing), and a refusal by the game's error code. Shared by the
// server and its route files.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "net/codec/ProtoWriter.h"
#include "net/connection/WireValue.h"
#include "tools/localserver/LocalGameServer.h"

namespace Tarnwick::Skarvo::Tools::RouteValues {

template <class T> std::vector<uint8_t> Body(const T& value) {
    Model::Net::ProtoWriter writer;
    Model::Net::TopLevel<T>::Write(value, writer);
    return writer.ToVector();
}

template <class T> std::optional<T> Arg(const ReceivedRequest& request, std::size_t index) {
    if (index >= request.Args.size() || !request.Args[index]) return std::nullopt;
    try {
        return Model::Net::TopLevel<T>::Read(*request.Args[index]);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

inline ServerReply Refused(ExceptionCode code) {
    return ServerReply::Error(static_cast<int32_t>(code));
}

// A route answered on the asking player's copy on the server: no such player is refused with
// GeneralInvalidUserID, a broken rule with its own code, any other failure with `otherwise`.
using PlayerHandler = std::function<ServerReply(Model::User&, const ReceivedRequest&)>;
inline LocalGameServer::Route OnPlayer(LocalGameServer& server, PlayerHandler handler,
                                       ExceptionCode otherwise = ExceptionCode::General) {
    return [self = &server, handler = std::move(handler), otherwise](const ReceivedRequest& request) {
        const auto player = self->Player(request.UserID);
        if (!player) return Refused(ExceptionCode::GeneralInvalidUserID);
        try {
            return handler(*player, request);
        } catch (const SkarvoException& e) {
            return Refused(e.Code());
        } catch (const std::exception&) {
            return Refused(otherwise);
        }
    };
}

} // namespace Tarnwick::Skarvo::Tools::RouteValues
