#pragma once

// One message of the channel service as the client reads it, with every field's type checked and the
// nesting bounded before anything is parsed, so that no message, however made, can throw out of the
// client's thread or exhaust its stack. The client reads every message through ReadChannelMessage; a test
// or a fuzz target may call it on any text.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Client::Channel {

struct ChannelMessage {
    // As long as the transport lets through: a longer one never arrives.
    static constexpr std::size_t MaxBytes = 4 << 20;
    // Objects and arrays within objects and arrays: the protocol needs three.
    static constexpr std::size_t MaxNesting = 32;

    std::string Event;
    // Empty for the protocol's own events.
    std::string Channel;
    // The event's data as a text: a text as it stands, any other JSON value in its JSON form, empty when
    // the message has none.
    std::string Data;
    // "pusher:connection_established": the socket id of the data, when the data carries one as a text.
    std::optional<std::string> SocketID;
    // "pusher:error" and "pusher:subscription_error": the data's "error" or "message" text, else the data.
    std::string Reason;
};

// The message of `text`, or nothing with the reason in `why`: a text over MaxBytes or nested deeper than
// MaxNesting, one that is not a JSON object, an "event" that is missing or not a text, a "channel" that
// is present but not a text.
std::optional<ChannelMessage> ReadChannelMessage(std::string_view text, std::string& why);

} // namespace Tarnwick::Skarvo::Client::Channel
