#pragma once

// The client of the real-time publish/subscribe channel service that carries world and alliance chat. It
// speaks the service's public WebSocket protocol: the server opens with a socket id, private channels are
// subscribed with an authorisation the caller's authoriser answers, every event of a subscribed channel
// goes to the listener bound to it, pings are answered, and a dropped connection is opened again with a
// growing delay. State changes, channel events, refusals and authorisation questions all run on the
// client's own thread; the operations may be called from any thread.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Tarnwick::Skarvo::Client::Channel {

enum class ConnectionState { Disconnected, Connecting, Connected };

class ChannelClient {
public:
    // Asked for a channel name and the socket id: the authorisation, or nothing when there is none.
    using Authorizer =
        std::function<std::optional<std::string>(const std::string& channel, const std::string& socketID)>;
    using StateHandler = std::function<void(ConnectionState state)>;
    using EventHandler = std::function<void(const std::string& event, const std::string& data)>;
    // A subscription the server refused (or the connection could not be made: empty channel).
    using ErrorHandler = std::function<void(const std::string& channel, const std::string& message)>;

    struct Options {
        std::string Cluster;
        bool Encrypted = true;
        Authorizer Authorize;
        // Where the service is; empty host: the cluster's host, port 0: the scheme's port.
        std::string Host;
        uint16_t Port = 0;
        // PEM certificates to trust in place of the system's store (a local server's own certificate).
        std::string TrustedCertificatesPem;
        std::chrono::milliseconds ReconnectDelay{1000};
        std::chrono::milliseconds MaxReconnectDelay{30000};
    };

    ChannelClient(std::string key, Options options);
    ~ChannelClient();
    ChannelClient(const ChannelClient&) = delete;
    ChannelClient& operator=(const ChannelClient&) = delete;

    void OnStateChanged(StateHandler handler);
    void OnError(ErrorHandler handler);

    void Connect();
    // Closes for good (no reconnect).
    void Disconnect();

    ConnectionState State() const;
    bool IsConnected() const { return State() == ConnectionState::Connected; }
    // Empty until the server has sent it.
    std::string SocketID() const;

    void Subscribe(const std::string& channel);
    // The one listener of every event of a subscribed channel (replaces an earlier one).
    void Bind(const std::string& channel, EventHandler handler);
    void UnsubscribeAll();
    // Whether the server confirmed the channel's subscription.
    bool IsSubscribed(const std::string& channel) const;

    // The address the client connects to.
    std::string Url() const;

private:
    struct Impl;
    std::shared_ptr<Impl> impl;
};

} // namespace Tarnwick::Skarvo::Client::Channel
