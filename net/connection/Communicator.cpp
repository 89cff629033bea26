/*
 * Runs one TCP connection on an asio loop with its own thread; Connect, Disconnect and the sends
 * hand their socket work to that loop with asio::post. Connect leads through EndConnect to the
 * handshake, whose accepted answer sets `ready`; from then on Encode builds frames that pass
 * through Queue, BeginSend and EndSend. Incoming bytes go from EndReceive into the FrameReader,
 * whose handlers call Answered or ProcessPacket, and those raise the events. The send queue, the
 * request table and the notice table are shared between threads, each under its own mutex. Nothing
 * sets `closed` back to false, so one object serves one connection.
 */
#include "net/connection/Communicator.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include <asio.hpp>

#include "core/ExceptionCode.h"
#include "core/LogText.h"
#include "core/Logger.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "net/connection/Cipherer.h"

namespace Tarnwick::Skarvo::Model::Net {

namespace {

// Lowest byte first, whatever the byte order of the machine: 0x01020304 is stored as 04 03 02 01.
// The value is made unsigned before the shift so that a negative number gives its plain two's
// complement bytes, -2 becoming FE FF FF FF.
void WriteLe32(uint8_t* p, int32_t value) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // signed, so each character goes through unsigned char first.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

constexpr std::size_t HeaderSize = FrameReader::HeaderSize;

} // namespace

// Must be owned by a shared_ptr, because the socket handlers call shared_from_this and hold the
// result until they have run. That keeps the buffers and the socket alive for as long as an
// operation is pending.
struct Communicator::Impl : std::enable_shared_from_this<Communicator::Impl> {
    using SteadyClock = std::chrono::steady_clock;

    Events events;
    std::unique_ptr<Cipherer::PublicKey> rsa;
    Timeouts timeouts;

    // Declared before the socket and the timers, which are built on it and have to be destroyed
    // before it.
    asio::io_context io;
    // Keeps io.run from returning while no operation is pending, as between construction and
    // Connect. Resetting it lets the loop end once the remaining handlers have run.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread thread;
    asio::ip::tcp::socket socket{io};
    asio::steady_timer connectTimer{io};
    // Checks the handshake, frame and request bounds while the connection is up.
    asio::steady_timer watchdog{io};

    // 1 from Connect until Disconnect or the close, and still 1 after a failed connect. While it
    // is 0, Queue discards packets and EndReceive starts no further receive.
    std::atomic<int32_t> active{0};
    std::atomic<bool> ready{false};
    // 1 while a receive is outstanding. There is a single readBuffer, so a second receive running
    // beside the first would write over its bytes.
    std::atomic<int32_t> readStatus{0};
    bool closed = false; // io thread: the close has been raised

    // Made with the Communicator; the cipher gets its key in Handshake.
    Cipherer cipherer;
    std::unique_ptr<FrameReader> reader;
    std::unique_ptr<LogThrottle> noticeWarnings;

    // Send queue, guarded by sendMutex.
    struct Segment {
        std::shared_ptr<const std::vector<uint8_t>> packet;
        // Bytes of the packet already written; the next write starts here.
        std::size_t offset = 0;
    };
    std::mutex sendMutex;
    std::deque<Segment> sendBuffer;
    // True from the start of a write until EndSend has accounted for it, which keeps writes from
    // overlapping and mixing the bytes of two frames.
    bool sending = false;

    // Request table, guarded by requestMutex.
    struct Waiting {
        std::shared_ptr<NetRequest> request;
        SteadyClock::time_point sent;
    };
    mutable std::mutex requestMutex;
    std::map<int32_t, Waiting> requests;
    // The routes of the newest sends by their sequence number (answered ones dropped), so that an error
    // answer to a send names its route; guarded by requestMutex.
    static constexpr std::size_t MaxSentRoutes = 1024;
    std::map<int32_t, std::string> sentRoutes;
    // When the last whole frame (or the handshake answer) arrived; guarded by requestMutex.
    SteadyClock::time_point lastFrame{};
    // Notice table, guarded by callbackMutex: filled before Connect and read by the receive thread, and a
    // registration may still come while it runs.
    std::mutex callbackMutex;
    std::unordered_map<std::string, std::shared_ptr<const NoticeHandler>> callbacks;

    // Receive state (io thread only).
    uint8_t readBuffer[ReadBufferSize];
    SteadyClock::time_point connectedAt{};
    SteadyClock::time_point lastReceive{};
    SteadyClock::time_point messageStart{};
    bool insideMessage = false;
    // Written by the io thread before `ready` is set, then only by the main thread.
    std::atomic<int32_t> clientSequence{0};

    ~Impl() {
        work.reset();
        io.stop();
        if (thread.joinable()) {
            // The last shared_ptr can be released by a handler on the connection's own thread. A
            // thread cannot join itself, and destroying a std::thread that is still joinable
            // terminates the process, so it is detached in that case.
            if (thread.get_id() == std::this_thread::get_id())
                thread.detach();
            else
                thread.join();
        }
    }

    void Start() {
        work.emplace(io.get_executor());
        thread = std::thread([this] {
            // No exception leaves the thread: one that escapes a handler is logged, the connection is
            // dropped, and the loop runs on (asio lets run be called again after a handler threw).
            for (;;) {
                try {
                    io.run();
                    return;
                } catch (const std::exception& error) {
                    Escaped(error.what());
                } catch (...) {
                    Escaped("an unknown exception");
                }
            }
        });
    }

    void Escaped(const char* what) noexcept {
        try {
            Logger::Error("Game server connection: its thread caught {0}", {FormatArg(std::string(what))});
            Drop("an error on the connection's thread");
        } catch (...) {
        }
    }

    // Calling an empty std::function throws std::bad_function_call, so an event that nobody has
    // set is passed over here.
    template <class F, class... A> static void Raise(const F& handler, A&&... args) {
        if (handler) handler(std::forward<A>(args)...);
    }

    static std::string Millis(std::chrono::milliseconds time) { return std::to_string(time.count()) + " ms"; }

    // io thread: ends the connection with its reason in the log.
    void Drop(const std::string& reason) {
        // Only the first reason is logged. Operations cancelled by the close complete with errors
        // of their own, and those end here.
        if (closed) return;
        Logger::Warning("Game server connection dropped: {0}", {FormatArg(reason)});
        DisconnectNow();
    }

    // io thread.
    void EndConnect(const asio::error_code& error) {
        // Reached for success, failure and timeout alike. A timeout shows up as a connect that
        // ends with an error because the timer closed the socket.
        connectTimer.cancel();
        if (closed) return;
        // The timer may close the socket when a successful connect has already completed but its
        // handler is still waiting to run. Then `error` is clear and only the closed socket tells
        // of the timeout.
        if (error || !socket.is_open()) {
            Logger::Info("Game server connect failed: {0}",
                         {FormatArg(error ? error.message() : std::string("timed out"))});
            Raise(events.ConnectionFail);
            return;
        }
        try {
            asio::error_code ignored;
            socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            connectedAt = SteadyClock::now();
            lastReceive = connectedAt;
            // The receive is started before the handshake is sent, but both handlers run on this
            // same thread, so no answer is processed until this method has returned.
            BeginReceive();
            Handshake();
            ArmWatchdog();
        } catch (...) {
            Raise(events.ExceptionOccur, std::current_exception());
            DisconnectNow();
        }
    }

    // Joins the reader to this object through a raw `this`; the reader is a member and does not
    // outlive it. The arrival time is stored before the body is dispatched, and its lock is
    // released first because ProcessPacket takes requestMutex itself.
    void MakeReader() {
        FrameReader::Handlers handlers;
        handlers.Handshake = [this](const FrameReader::Answer& answer) { Answered(answer); };
        handlers.Frame = [this](std::span<const uint8_t> body, int32_t answering) {
            {
                std::lock_guard lock(requestMutex);
                lastFrame = SteadyClock::now();
            }
            ProcessPacket(body, answering);
        };
        reader = std::make_unique<FrameReader>(cipherer, std::move(handlers));
    }

    // Initialize has to come first, since it is the key set it leaves in the cipherer that is
    // sent. The header bytes and the key set are joined, encrypted with the server's RSA key and
    // queued like any other packet.
    void Handshake() {
        cipherer.Initialize();
        std::vector<uint8_t> blob(Cipherer::HeaderBytes().begin(), Cipherer::HeaderBytes().end());
        const auto keySet = cipherer.KeySet();
        blob.insert(blob.end(), keySet.begin(), keySet.end());
        auto block = rsa->Encrypt(blob);
        std::fill(blob.begin(), blob.end(), 0);
        Queue(std::make_shared<const std::vector<uint8_t>>(std::move(block)));
    }

    void Answered(const FrameReader::Answer& answer) {
        // The sequence base is stored before `ready` is released, so a thread that sees Ready()
        // return true also sees the base and numbers its first frame from it.
        clientSequence.store(answer.ClientSequenceBase);
        // Server time minus local time, so the value is positive when the server's clock is ahead.
        TimeHelper::SetLatency(TimeSpan(answer.ServerTicks - TimeHelper::UtcNow().Ticks()));
        {
            std::lock_guard lock(requestMutex);
            lastFrame = SteadyClock::now();
        }
        ready.store(true, std::memory_order_release);
        Raise(events.ConnectionSucceed);
    }

    void BeginReceive() {
        if (readStatus.exchange(1) == 1) throw InvalidOperationException("A receive is already outstanding");
        auto self = shared_from_this();
        socket.async_read_some(
            asio::buffer(readBuffer, ReadBufferSize),
            [self](const asio::error_code& error, std::size_t n) { self->EndReceive(error, n); });
    }

    void EndReceive(const asio::error_code& error, std::size_t n) {
        try {
            if (readStatus.exchange(0) != 1) throw InvalidOperationException("No receive was outstanding");
            // Closing the socket completes the pending receive with an error; by then the close
            // has been raised and there is nothing left to report.
            if (closed) return;
            if (error == asio::error::eof || (!error && n == 0)) {
                Drop("closed by the server");
                return;
            }
            if (error) {
                Drop("receive failed: " + error.message());
                return;
            }
            lastReceive = SteadyClock::now();
            const std::size_t before = reader->Completed();
            reader->Feed(std::span<const uint8_t>(readBuffer, n));
            // A frame begun in this receive (after the last one ended) starts its own clock.
            const bool inside = reader->InsideMessage();
            // `Completed` is compared because one receive can end a frame and begin the next:
            // `insideMessage` was true before and is true again, but the count has gone from, say,
            // 5 to 6, so the clock restarts. Without that test the new frame would inherit the old
            // one's start time.
            if (inside && (!insideMessage || reader->Completed() != before)) messageStart = lastReceive;
            insideMessage = inside;
            // A handler run by Feed may have called Disconnect, which clears `active` at once and
            // posts the close; no new receive is started in between.
            if (!closed && active.load() == 1) BeginReceive();
        } catch (...) {
            if (!closed)
                Logger::Warning("Game server connection dropped: {0}",
                                {FormatArg(LogQuote(Describe(), 300))});
            // Raised before DisconnectNow, so a listener gets the cause ahead of ConnectionClose.
            Raise(events.ExceptionOccur, std::current_exception());
            DisconnectNow();
        }
    }

    // The text of the exception being handled.
    static std::string Describe() {
        // Rethrows the current exception to find its type, so it may only be called from inside a
        // catch block; with no exception being handled, `throw;` terminates the process.
        try {
            throw;
        } catch (const std::exception& error) {
            return error.what();
        } catch (...) {
            return "an unknown error";
        }
    }

    // The bounds are checked a few times per shortest bound, at most once a second.
    std::chrono::milliseconds WatchdogPeriod() const {
        const auto shortest =
            std::min({timeouts.Handshake, timeouts.FrameStall, timeouts.Frame, timeouts.Request});
        // With the default bounds the shortest is 10 s, a quarter of that is 2.5 s, and the clamp
        // makes it 1 s. A bound of 200 ms gives 50 ms, and one of 2 ms divides to 0 and is raised
        // to 1 ms so that the timer does not spin.
        return std::clamp(shortest / 4, std::chrono::milliseconds(1), std::chrono::milliseconds(1000));
    }

    void ArmWatchdog() {
        watchdog.expires_after(WatchdogPeriod());
        // Holds only a weak reference, unlike the socket handlers, so a waiting timer does not
        // prolong the life of the connection.
        watchdog.async_wait([weak = weak_from_this()](const asio::error_code& error) {
            if (error) return;
            if (auto self = weak.lock()) self->Watch();
        });
    }

    // io thread: ends a connection whose handshake, frame or request has waited past its bound.
    void Watch() {
        if (closed) return;
        const auto now = SteadyClock::now();
        if (!ready.load() && reader->CurrentStage() == FrameReader::Stage::Handshake) {
            if (now - connectedAt >= timeouts.Handshake) {
                Drop("no handshake answer within " + Millis(timeouts.Handshake));
                return;
            }
        } else if (insideMessage) {
            // Two clocks are needed. A server that sends one byte every 10 s never reaches the
            // default 20 s stall bound, yet the 180 s bound on the whole frame still ends it.
            if (now - lastReceive >= timeouts.FrameStall) {
                Drop("a frame stalled: nothing for " + Millis(timeouts.FrameStall) + " with " +
                     std::to_string(reader->MessageBytes()) + " of its bytes in");
                return;
            }
            if (now - messageStart >= timeouts.Frame) {
                Drop("a frame took longer than " + Millis(timeouts.Frame));
                return;
            }
        }
        // The name is carried out of the locked block because Drop raises ConnectionClose, and a
        // listener that calls OutstandingRequests would lock requestMutex a second time on the
        // same thread.
        std::optional<std::string> unanswered;
        {
            std::lock_guard lock(requestMutex);
            for (auto it = requests.begin(); it != requests.end();) {
                if (now - it->second.sent < timeouts.Request) {
                    ++it;
                    continue;
                }
                // Nothing at all since the request went out: the server is gone, not just silent on it.
                if (lastFrame < it->second.sent) {
                    unanswered = it->second.request->Name();
                    break;
                }
                it = requests.erase(it);
            }
        }
        if (unanswered) {
            Drop("no answer to " + LogQuote(*unanswered) + " within " + Millis(timeouts.Request));
            return;
        }
        // The timer fires once per arming, so it is set again here, and only when no bound has run
        // out.
        ArmWatchdog();
    }

    void ProcessPacket(std::span<const uint8_t> body, int32_t answering) {
        // This local hides the member `reader`: from here on the name means the body being decoded
        // and not the frame reader.
        BodyReader reader(body);
        // A body without even a name carries nothing.
        const auto name = reader.AtEnd() ? std::nullopt : ReadValue<std::optional<std::string>>(reader);
        // A non-zero number marks an answer to a frame sent earlier; zero marks a notice. For an
        // answer, an empty name means success and "ex" an error code. An answer with another name
        // raises nothing, though its table entry is already gone.
        if (answering != 0) {
            std::shared_ptr<NetRequest> request;
            std::string route;
            bool answersSend = false;
            {
                std::lock_guard lock(requestMutex);
                if (auto found = requests.find(answering); found != requests.end()) {
                    request = found->second.request;
                    route = request->Name();
                    requests.erase(found);
                }
                if (auto sent = sentRoutes.find(answering); sent != sentRoutes.end()) {
                    route = std::move(sent->second);
                    sentRoutes.erase(sent);
                    answersSend = !request;
                }
                // The answered request was taken out above, so a late answer that Watch has not
                // forestalled still reaches its request; only the others are removed for age.
                const auto expiry = SteadyClock::now() - timeouts.Request;
                std::vector<int32_t> stale;
                for (const auto& [sequence, waiting] : requests)
                    if (waiting.sent < expiry) stale.push_back(sequence);
                for (int32_t sequence : stale)
                    requests.erase(sequence);
            }
            if (request && name && name->empty()) {
                std::any result;
                // A zero presence byte, or a body that ends here, leaves `result` empty, and the
                // request still completes.
                const auto presence = reader.ReadByte();
                if (presence && *presence != 0 && !reader.AtEnd())
                    result = request->ReadResult(reader.ReadLengthPrefixed());
                request->ApplyResult(std::move(result));
                Raise(events.ResponseReceive, request);
            } else if (name && *name == "ex") {
                // Steps over the presence byte in front of the error code.
                reader.ReadByte();
                const int32_t code = ReadValue<int32_t>(reader);
                SkarvoException error(static_cast<ExceptionCode>(code));
                Raise(events.RequestRefused, route, static_cast<ExceptionCode>(code), answersSend);
                // The request's own handlers are looked for when its answer is handed over: they are
                // added on the main thread after the send, and the answer may come first.
                if (request) {
                    request->ApplyResult(std::any(error));
                    Raise(events.ResponseReceive, request);
                } else {
                    Raise(events.ExceptionOccur, std::make_exception_ptr(error));
                }
            }
            return;
        }
        if (!name || name->empty()) return;
        std::shared_ptr<const NoticeHandler> handler;
        {
            // The lock covers only the lookup. The shared_ptr copy keeps the handler alive even if
            // Register replaces it while its arguments are being decoded.
            std::lock_guard lock(callbackMutex);
            if (const auto found = callbacks.find(Lower(*name)); found != callbacks.end())
                handler = found->second;
        }
        if (!handler) {
            // A server can send these without end: a short quote, and only so many lines.
            if (!noticeWarnings) return;
            if (const auto held = noticeWarnings->Pass())
                Logger::Warning("Unknown notice from server: {0}{1}",
                                {FormatArg(LogQuote(*name)), FormatArg(LogThrottle::Held(*held))});
            return;
        }
        std::vector<std::any> args;
        args.reserve(handler->parameters.size());
        // Arguments are matched by position, and `parameters` and `absent` must be equally long.
        // When the body ends early, the remaining parameters get the values made by `absent`, so
        // the notice always carries one argument per parameter.
        for (std::size_t i = 0; i < handler->parameters.size(); ++i) {
            const auto presence = reader.ReadByte();
            if (presence && *presence != 0 && !reader.AtEnd())
                args.push_back(handler->parameters[i](reader.ReadLengthPrefixed()));
            else
                args.push_back(handler->absent[i]());
        }
        Raise(events.NoticeReceive, std::make_shared<NetNotice>(*name, handler->invoke, std::move(args)));
    }

    // Any thread.
    void Queue(std::shared_ptr<const std::vector<uint8_t>> packet) {
        if (!packet || packet->empty()) return;
        {
            std::lock_guard lock(sendMutex);
            // Checked under sendMutex because DisconnectNow clears `active` before it takes that
            // mutex to empty the queue. A packet is therefore either refused here or removed
            // there, and none is left behind after the close.
            if (active.load() == 0) return;
            sendBuffer.push_back({std::move(packet), 0});
        }
        asio::post(io, [self = shared_from_this()] { self->BeginSend(); });
    }

    // io thread.
    void BeginSend() {
        std::vector<asio::const_buffer> buffers;
        {
            std::lock_guard lock(sendMutex);
            // Returning while a write is running loses nothing: EndSend calls this method again
            // and picks up what was queued meanwhile.
            if (sending || sendBuffer.empty() || closed) return;
            sending = true;
            // Offers the whole queue in one gathered write. The buffers point into the packets'
            // own vectors, which stay in place when Queue adds to the deque.
            for (const auto& segment : sendBuffer)
                buffers.emplace_back(segment.packet->data() + segment.offset,
                                     segment.packet->size() - segment.offset);
        }
        socket.async_write_some(buffers,
                                [self = shared_from_this()](const asio::error_code& error, std::size_t n) {
                                    self->EndSend(error, n);
                                });
    }

    void EndSend(const asio::error_code& error, std::size_t n) {
        if (error || n == 0) {
            Drop("send failed: " + (error ? error.message() : std::string("nothing sent")));
            return;
        }
        {
            std::lock_guard lock(sendMutex);
            // A write may end in the middle of a packet. With packets of 100 and 50 bytes and 120
            // written, the first is removed, 20 remain for the second, its offset becomes 20, and
            // the next write sends its last 30.
            while (n > 0 && !sendBuffer.empty()) {
                auto& front = sendBuffer.front();
                const std::size_t left = front.packet->size() - front.offset;
                if (n >= left) {
                    n -= left;
                    sendBuffer.pop_front();
                } else {
                    front.offset += n;
                    n = 0;
                }
            }
            sending = false;
        }
        BeginSend();
    }

    // io thread: the close of the connection, raised once.
    void DisconnectNow() {
        // Cleared ahead of the `closed` test so that sends are refused from the first moment, and
        // before the queue is emptied, which Queue relies on.
        active.store(0);
        ready.store(false);
        if (closed) return;
        closed = true;
        reader->Stop();
        asio::error_code ignored;
        connectTimer.cancel();
        watchdog.cancel();
        socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
        {
            std::lock_guard lock(sendMutex);
            sendBuffer.clear();
            sending = false;
        }
        Raise(events.ConnectionClose);
    }
};

Communicator::Communicator(std::span<const uint8_t> rsaPublicKeyCspBlob) : impl(std::make_shared<Impl>()) {
    impl->rsa = std::make_unique<Cipherer::PublicKey>(rsaPublicKeyCspBlob);
    // The reader is made before the thread starts because the receive path, Watch and
    // DisconnectNow use it without a null check. A key that fails to import throws before there is
    // a thread to stop.
    impl->MakeReader();
    impl->Start();
}

Communicator::~Communicator() {
    // Closes the socket on its own thread with the events switched off, lets the cancelled operations
    // finish and joins the thread; nothing is raised from here on.
    auto self = impl;
    // Posted before the work guard is released, so the loop still has this handler to run and
    // cannot end ahead of it. `closed` makes the cancelled operations return early when they
    // complete.
    asio::post(self->io, [self] {
        self->events = {};
        self->closed = true;
        self->active.store(0);
        self->ready.store(false);
        asio::error_code ignored;
        self->connectTimer.cancel();
        self->watchdog.cancel();
        self->socket.close(ignored);
    });
    self->work.reset();
    // Skipped when an event handler destroys the Communicator on the connection's own thread,
    // where a join would wait for itself.
    if (self->thread.joinable() && self->thread.get_id() != std::this_thread::get_id()) self->thread.join();
}

Communicator::Events& Communicator::Handlers() {
    return impl->events;
}

void Communicator::SetConnectTimeout(std::chrono::milliseconds timeout) {
    impl->timeouts.Connect = timeout;
}

void Communicator::SetTimeouts(const Timeouts& timeouts) {
    // Replaces every bound, including one set earlier through SetConnectTimeout.
    impl->timeouts = timeouts;
}

void Communicator::Connect(const ServerEndPoint& endPoint) {
    if (impl->active.exchange(1) == 1) throw InvalidOperationException("Already using socket!");
    impl->noticeWarnings =
        std::make_unique<LogThrottle>(impl->timeouts.WarningBurst, impl->timeouts.WarningWindow);
    asio::error_code error;
    // Takes numeric addresses only; a host name is not resolved and sets `error`. The failure is
    // raised on the connection's thread as ConnectionFail instead of being thrown to the caller.
    const auto address = asio::ip::make_address(endPoint.Address, error);
    const asio::ip::tcp::endpoint target(address, static_cast<uint16_t>(endPoint.Port));
    // The port is tested in its original form because the cast to 16 bits wraps: 65537 would turn
    // into port 1.
    asio::post(impl->io, [self = impl, target,
                          bad = static_cast<bool>(error) || endPoint.Port <= 0 || endPoint.Port > 65535] {
        if (bad) {
            Impl::Raise(self->events.ConnectionFail);
            return;
        }
        asio::error_code openError;
        self->socket.open(target.protocol(), openError);
        if (openError) {
            Impl::Raise(self->events.ConnectionFail);
            return;
        }
        self->connectTimer.expires_after(self->timeouts.Connect);
        self->connectTimer.async_wait([self](const asio::error_code& error) {
            if (error) return; // cancelled: the connect finished first
            asio::error_code ignored;
            self->socket.close(ignored); // the pending connect completes with an error
        });
        self->socket.async_connect(target,
                                   [self](const asio::error_code& error) { self->EndConnect(error); });
    });
}

void Communicator::Disconnect() {
    if (impl->active.exchange(0) != 1) return;
    // Cleared at once and not in the posted close, so Encode refuses new frames as soon as this
    // call returns.
    impl->ready.store(false);
    asio::post(impl->io, [self = impl] {
        // The state after a failed connect: the socket is closed and no handshake was begun.
        // ConnectionClose is not raised, as ConnectionFail has already been.
        if (!self->socket.is_open() && !self->cipherer.Initialized()) {
            // Never connected: there is no connection to close.
            self->closed = true;
            return;
        }
        self->DisconnectNow();
    });
}

bool Communicator::Ready() const {
    return impl->ready.load(std::memory_order_acquire);
}

int32_t Communicator::NextSequence(int32_t last) {
    return FrameReader::NextSequence(last);
}

int32_t Communicator::PrepareClientSequence() {
    // Load and store are separate steps, so two threads calling this could get the same number; it
    // belongs to the main thread, like Encode.
    const int32_t next = NextSequence(impl->clientSequence.load());
    impl->clientSequence.store(next);
    return next;
}

int32_t Communicator::ClientSequence() const {
    return impl->clientSequence.load();
}
int32_t Communicator::ServerSequence() const {
    return impl->reader->ServerSequence();
}

std::size_t Communicator::OutstandingRequests() const {
    std::lock_guard lock(impl->requestMutex);
    return impl->requests.size();
}

std::vector<uint8_t> Communicator::Encode(std::string_view route, const NetArguments& args) {
    if (!Ready()) throw InvalidOperationException("Not connected: the connection has not succeeded yet");
    // The whole body is written first: an argument that fails leaves the sequence number and the send
    // queue untouched.
    ProtoWriter writer;
    // Reserves room for the header, whose fields are filled in below once the body and its length
    // are known.
    static constexpr uint8_t header[HeaderSize] = {};
    writer.WriteRaw(header, HeaderSize);
    WriteValue<std::string>(std::string(route), writer);
    for (const auto& arg : args) {
        // An absent argument is a single 0 byte; a present one is a 1 followed by its
        // length-prefixed value. The absent ones must still be written, since arguments are told
        // apart by position alone.
        const uint8_t presence = arg.Present() ? 1 : 0;
        writer.WriteRaw(&presence, 1);
        if (!arg.Present()) continue;
        const std::size_t scope = writer.BeginScope();
        arg.write(writer);
        writer.EndScope(scope);
    }
    std::vector<uint8_t> plain = writer.ToVector();
    const int32_t sequence = NextSequence(impl->clientSequence.load());
    std::memcpy(plain.data(), Cipherer::HeaderBytes().data(), 4);
    WriteLe32(plain.data() + 4, sequence);
    WriteLe32(plain.data() + 8, TimeHelper::EncodeTickValue());
    // Counts the body without the header: a buffer of HeaderSize + 20 bytes stores 20.
    WriteLe32(plain.data() + 12, static_cast<int32_t>(plain.size() - HeaderSize));
    auto frame = impl->cipherer.Encrypt(plain);
    // Stored only after Encrypt has succeeded, and the Send forms read it back as the number of
    // the frame just made. Calling Encode directly uses up a number too, whether or not the frame
    // is sent.
    impl->clientSequence.store(sequence);
    return frame;
}

void Communicator::Send(std::string_view route, const NetArguments& args) {
    auto frame = std::make_shared<const std::vector<uint8_t>>(Encode(route, args));
    {
        std::lock_guard lock(impl->requestMutex);
        // Entered before the frame is queued, so that an answer cannot arrive ahead of its entry.
        impl->sentRoutes[impl->clientSequence.load()] = std::string(route);
        // The map is ordered by number, so the 1025th entry pushes out the lowest one, which is
        // the oldest while the numbers rise.
        if (impl->sentRoutes.size() > Impl::MaxSentRoutes) impl->sentRoutes.erase(impl->sentRoutes.begin());
    }
    impl->Queue(std::move(frame));
}

void Communicator::Send(std::string_view route, const std::shared_ptr<NetRequest>& request,
                        const NetArguments& args) {
    auto frame = std::make_shared<const std::vector<uint8_t>>(Encode(route, args));
    request->SetRequestTime(TimeHelper::UtcNow());
    {
        std::lock_guard lock(impl->requestMutex);
        // The send time starts the request's bound in Watch. `request` must not be null, here or
        // when its answer is processed.
        impl->requests[impl->clientSequence.load()] = {request, std::chrono::steady_clock::now()};
    }
    impl->Queue(std::move(frame));
}

void Communicator::Register(std::string_view callName, NoticeHandler callFunc) {
    auto handler = std::make_shared<const NoticeHandler>(std::move(callFunc));
    std::lock_guard lock(impl->callbackMutex);
    // Lower-cased here and again at lookup, so the case of a notice's name does not matter.
    impl->callbacks[Lower(callName)] = std::move(handler);
}

void Communicator::ProcessPacket(std::span<const uint8_t> body, int32_t responseSequence) {
    impl->ProcessPacket(body, responseSequence);
}

} // namespace Tarnwick::Skarvo::Model::Net
