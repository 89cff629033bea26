#include "net/channel/ChannelMessage.h"

#include <nlohmann/json.hpp>

#include "core/JsonNesting.h"

namespace Tarnwick::Skarvo::Client::Channel {

namespace {

using Json = nlohmann::json;

// Parses a text whose nesting is within the bound; a discarded value otherwise or when it is no JSON.
Json ParseBounded(std::string_view text) {
    if (text.size() > ChannelMessage::MaxBytes || !JsonNestingWithin(text, ChannelMessage::MaxNesting))
        return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, false);
}

std::optional<std::string> TextField(const Json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

} // namespace

std::optional<ChannelMessage> ReadChannelMessage(std::string_view text, std::string& why) {
    if (text.size() > ChannelMessage::MaxBytes) {
        why = "longer than " + std::to_string(ChannelMessage::MaxBytes) + " bytes";
        return std::nullopt;
    }
    if (!JsonNestingWithin(text, ChannelMessage::MaxNesting)) {
        why = "nested deeper than " + std::to_string(ChannelMessage::MaxNesting) + " levels";
        return std::nullopt;
    }
    const Json message = Json::parse(text, nullptr, false);
    if (!message.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    ChannelMessage read;
    const auto event = TextField(message, "event");
    if (!event) {
        why = "no event name";
        return std::nullopt;
    }
    read.Event = *event;
    if (const auto channel = message.find("channel"); channel != message.end()) {
        if (!channel->is_string()) {
            why = "a channel that is not a text";
            return std::nullopt;
        }
        read.Channel = channel->get<std::string>();
    }
    // Within the bounds above the value is at most MaxBytes long and MaxNesting deep, so writing it again
    // is bounded too.
    if (const auto data = message.find("data"); data != message.end())
        read.Data = data->is_string() ? data->get<std::string>()
                                      : data->dump(-1, ' ', false, Json::error_handler_t::replace);
    if (read.Event == "pusher:connection_established") {
        const Json established = ParseBounded(read.Data);
        if (established.is_object()) read.SocketID = TextField(established, "socket_id");
    } else if (read.Event == "pusher:subscription_error" || read.Event == "pusher:error") {
        const Json error = ParseBounded(read.Data);
        read.Reason = read.Data;
        if (error.is_object()) {
            if (auto reason = TextField(error, "error"))
                read.Reason = *reason;
            else if (auto message = TextField(error, "message"))
                read.Reason = *message;
        }
    }
    return read;
}

} // namespace Tarnwick::Skarvo::Client::Channel
