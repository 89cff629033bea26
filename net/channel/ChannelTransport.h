#pragma once

// The WebSocket connection under the channel client: one connection at a time, one thread for all of its
// work. WebSocket++ builds only as C++17, so it stays behind this small interface in a unit of its own.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace Tarnwick::Skarvo::Client::Channel {

class Transport {
public:
    // A longer message ends the connection before it is held in memory whole.
    static constexpr std::size_t MaxMessageSize = 4 << 20;

    struct Handlers {
        std::function<void()> Open;
        std::function<void(const std::string&)> Message;
        std::function<void(const std::string&)> Closed; // the reason
        // Something thrown on the transport's thread (by a handler or the connection's own work); the
        // thread goes on. Optional.
        std::function<void(const std::string&)> Fault;
    };
    virtual ~Transport() = default;
    virtual void Open(const std::string& url) = 0;
    virtual void Send(const std::string& text) = 0;
    virtual void Close() = 0;
    virtual void Post(std::function<void()> action) = 0;
    virtual void After(std::chrono::milliseconds delay, std::function<void()> action) = 0;
    virtual void Stop() = 0;
};

// TLS verifies the peer against the trusted PEM certificates (the system's store when empty) and the host.
std::unique_ptr<Transport> MakeTransport(Transport::Handlers handlers, bool encrypted, std::string trustedPem,
                                         std::string host);

} // namespace Tarnwick::Skarvo::Client::Channel
