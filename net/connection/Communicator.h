#pragma once

// The client's one TCP connection with the game server: the key handshake, encrypted frames with their
// sequence numbers in both directions, the table of outstanding requests and the table of notice handlers.
// Socket work runs on the connection's own thread; the events below are raised there (the connection
// front hands them to the main thread). Encode and the two Send forms run on the main thread. Every wait
// is bounded: the connect, the handshake answer, a frame once begun and a request's answer; a wait that
// runs out ends the connection like a close by the server, and the reason of every drop is logged.

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/records/ServerInfo.h"
#include "net/connection/FrameReader.h"
#include "net/connection/NetArgument.h"
#include "net/connection/NetNotice.h"
#include "net/connection/NetRequest.h"
#include "net/connection/NoticeHandler.h"

namespace Tarnwick::Skarvo::Model::Net {

class Communicator {
public:
    static constexpr std::size_t ReadBufferSize = 8096;
    // The longest frame body accepted from the server; a longer length ends the connection before
    // anything is allocated.
    static constexpr int32_t MaxBodyLength = FrameReader::MaxBodyLength;
    // A connect that neither succeeds nor fails within this time fails.
    static constexpr std::chrono::milliseconds DefaultConnectTimeout{10'000};
    // Requests waiting longer than this for their reply are dropped at the next reply.
    static constexpr std::chrono::minutes RequestExpiry{1};

    // The bounds of the connection's waits.
    struct Timeouts {
        // From the start of the connect to its success; past it the connect fails (ConnectionFail).
        std::chrono::milliseconds Connect = DefaultConnectTimeout;
        // From the TCP connect to the accepted handshake answer.
        std::chrono::milliseconds Handshake{10'000};
        // Once some bytes of a frame are in: the longest silence before the rest, and the longest the
        // whole frame may take.
        std::chrono::milliseconds FrameStall{20'000};
        std::chrono::milliseconds Frame{180'000};
        // A request unanswered this long is dropped, silently while the server sends other frames; when
        // nothing at all has arrived since it was sent, the server is taken as gone.
        std::chrono::milliseconds Request = RequestExpiry;
        // Repeated warnings about what the server sends (unknown notices): this many per window.
        std::size_t WarningBurst = 10;
        std::chrono::milliseconds WarningWindow{10'000};
    };

    // Raised on the connection's thread. Set them before Connect.
    struct Events {
        std::function<void()> ConnectionSucceed;
        std::function<void()> ConnectionFail;
        std::function<void()> ConnectionClose;
        std::function<void(std::exception_ptr)> ExceptionOccur;
        std::function<void(std::shared_ptr<NetRequest>)> ResponseReceive;
        std::function<void(std::shared_ptr<NetNotice>)> NoticeReceive;
        // An error answer, named by the route of the send or request it answers (empty when that is no
        // longer known), raised before the answer itself is handed on; `sent` when it answers a send (a
        // step the client took without waiting for its answer).
        std::function<void(std::string route, ExceptionCode code, bool sent)> RequestRefused;
    };

    // Imports the server's public key (PUBLICKEYBLOB); a blob that is not a 2048-bit RSA public key fails
    // with CryptographicException.
    explicit Communicator(std::span<const uint8_t> rsaPublicKeyCspBlob);
    ~Communicator();
    Communicator(const Communicator&) = delete;
    Communicator& operator=(const Communicator&) = delete;

    Events& Handlers();
    // Set them before Connect.
    void SetConnectTimeout(std::chrono::milliseconds timeout);
    void SetTimeouts(const Timeouts& timeouts);

    // Starts connecting; the outcome comes as ConnectionFail or, after the handshake, ConnectionSucceed.
    // A second Connect fails with "Already using socket!".
    void Connect(const ServerEndPoint& endPoint);
    // Closes the connection; ConnectionClose follows once (a second call does nothing).
    void Disconnect();
    // Between the accepted handshake answer and the close.
    bool Ready() const;

    // The encrypted frame of a request. Refused (InvalidOperationException) before the handshake has
    // completed; an argument that fails to encode throws and consumes no sequence number.
    std::vector<uint8_t> Encode(std::string_view route, const NetArguments& args);
    // Fire and forget: no table entry.
    void Send(std::string_view route, const NetArguments& args);
    // Enters the request in the table under the frame's sequence number, then queues the frame.
    void Send(std::string_view route, const std::shared_ptr<NetRequest>& request, const NetArguments& args);
    // Keyed by the lower-cased name; a later registration replaces an earlier one. Any thread, also while
    // connected (the receive thread then takes the new handler from the next notice on).
    void Register(std::string_view callName, NoticeHandler callFunc);

    // The next sequence number after `last`: last + 1, or 1 when that is below 1.
    static int32_t NextSequence(int32_t last);
    int32_t PrepareClientSequence();
    int32_t ClientSequence() const;
    int32_t ServerSequence() const;
    std::size_t OutstandingRequests() const;

    // Dispatches one decrypted frame body (the receive chain calls it; tests may call it directly).
    void ProcessPacket(std::span<const uint8_t> body, int32_t responseSequence);

private:
    struct Impl;
    std::shared_ptr<Impl> impl;
};

} // namespace Tarnwick::Skarvo::Model::Net
