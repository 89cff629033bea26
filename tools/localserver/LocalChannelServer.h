#pragma once

// The channel side of the local server: a WebSocket server on loopback speaking the real-time channel
// protocol the chat uses. Each connection gets a socket id; a private channel is subscribed only with the
// authorisation the game server hands out ("<key>:<hex HMAC-SHA256 of "<socket id>:<channel>">" with a
// secret made at start and never shown); published lines go to every subscriber of their channel. By
// default it speaks TLS with a certificate made at start, which the client is given to trust.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Tarnwick::Skarvo::Tools {

class LocalChannelServer {
public:
    // Bounds of what a client may send: a message's length and nesting, a channel name's length (as the
    // hosted service allows).
    static constexpr std::size_t MaxMessageSize = 64 * 1024;
    static constexpr std::size_t MaxNesting = 32;
    static constexpr std::size_t MaxChannelName = 164;
    static constexpr std::size_t MaxChannelsPerConnection = 100;

    struct Options {
        uint16_t Port = 0;
        std::string Key = "skarvo-local";
        bool Encrypted = true;
        // How long a connection may stay silent before the server pings it.
        std::chrono::milliseconds PingInterval{30000};
        // The most bytes waiting to go out to one connection: a client that reads too slowly (or never,
        // while it keeps sending pings) is closed once its answers would pass it, and what waited is
        // dropped with it. Far above a burst of the longest lines a reading client is sent.
        std::size_t MaxQueuedBytes = 16u << 20;
        // The most bytes waiting to go out to all connections together: past it, the connection an answer
        // is for is closed as above. Open connections at most: one more is closed as soon as it opens.
        std::size_t MaxQueuedBytesTotal = 32u << 20;
        std::size_t MaxConnections = 64;
    };

    explicit LocalChannelServer(Options options);
    ~LocalChannelServer();
    LocalChannelServer(const LocalChannelServer&) = delete;
    LocalChannelServer& operator=(const LocalChannelServer&) = delete;

    uint16_t Port() const;
    const std::string& Key() const;
    // The server's certificate (PEM; empty without TLS).
    const std::string& CertificatePem() const;

    // The authorisation of a private channel for a socket id.
    std::string Authorize(const std::string& socketID, const std::string& channel) const;

    // Any thread: one event to every subscriber of the channel.
    void Publish(const std::string& channel, const std::string& event, const std::string& data);
    // Faults for tests: closes every connection; sends a text of the caller's making to every connection.
    void DropConnections();
    void SendRaw(const std::string& text);

    // Bounded waits of the test side (for exactly this many subscribers; at least this many refusals).
    bool WaitForSubscribers(const std::string& channel, std::size_t count, std::chrono::milliseconds timeout);
    bool WaitForRefusals(std::size_t count, std::chrono::milliseconds timeout);
    std::size_t Subscribers(const std::string& channel) const;
    // Channels that hold a subscriber count (those with at least one subscriber).
    std::size_t CountedChannels() const;
    std::size_t Refusals() const;
    std::size_t Subscriptions() const; // every accepted subscription so far
    std::size_t Connections() const;   // every connection opened so far
    std::size_t Pongs() const;
    // Connections closed for falling too far behind (Options::MaxQueuedBytes, MaxQueuedBytesTotal).
    std::size_t Dropped() const;
    // Connections closed as they opened, for the connection cap (Options::MaxConnections).
    std::size_t Turned() const;

private:
    struct Impl;
    std::shared_ptr<Impl> impl;
};

} // namespace Tarnwick::Skarvo::Tools
