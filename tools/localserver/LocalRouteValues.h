#pragma once

// The values of the local game server's routes: a reply body written as the client reads it, a request's
// argument read back (absent or unreadable: nothing), and a refusal by the game's error code. Shared by the
// server and its route files.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "net/codec/ProtoWriter.h"
#include "net/codec/SharedMessageCodecs.h"
#include "net/connection/WireValue.h"
#include "tools/localserver/LocalGameServer.h"

namespace Tarnwick::Skarvo::Tools::RouteValues {

template <class T> std::vector<uint8_t> Body(const T& value) {
    Model::Net::ProtoWriter writer;
    Model::Net::TopLevel<T>::Write(value, writer);
    return writer.ToVector();
}

// A list of items (a gift's, a level-up's reward) as the client reads it: one field 1 per item, a nested
// {1 item id, 2 count}.
inline std::vector<uint8_t> ItemListBody(const std::vector<std::pair<int32_t, int32_t>>& items) {
    Model::Net::ProtoWriter writer;
    for (const auto& entry : items) {
        writer.WriteTag(1, Net::WireType::LengthDelimited);
        const std::size_t scope = writer.BeginScope();
        Net::SkarvoSerializer::WriteKeyValuePair(entry, writer);
        writer.EndScope(scope);
    }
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

// An argument the step cannot go without: absent or unreadable, the request is refused with NetInvalidPacket.
template <class T> T Required(const ReceivedRequest& request, std::size_t index) {
    auto value = Arg<T>(request, index);
    if (!value) throw SkarvoException(ExceptionCode::NetInvalidPacket);
    return std::move(*value);
}

inline ServerReply Refused(ExceptionCode code) {
    return ServerReply::Error(static_cast<int32_t>(code));
}

// How far the stamp of a request's frame may lie from the server's clock for the request to be taken as
// made at its stamp.
constexpr int64_t StampToleranceTicks = 5 * 10'000'000LL;

// The moment a request was made: the client stamps its frame with its clock, the server's, in units of 8192
// ticks, 32 bits of them. A stamp within the tolerance of `now` names that moment; another (none, a late
// frame, a client whose clock is not the server's) names `now`. The client prices a gold finish by the
// remaining time at the moment it asks, a moment before the server takes the request: priced at the stamp,
// both sides ask the same gold, also across the minute at which the price steps down.
inline DateTime StampedMoment(const ReceivedRequest& request, DateTime now) {
    const auto here = static_cast<uint32_t>(static_cast<uint64_t>(now.Ticks()) >> 13);
    const auto behind = static_cast<int32_t>(here - static_cast<uint32_t>(request.TimeStamp));
    const int64_t ticks = static_cast<int64_t>(behind) * 8192;
    if (ticks < -StampToleranceTicks || ticks > StampToleranceTicks) return now;
    return DateTime(now.Ticks() - ticks);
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
