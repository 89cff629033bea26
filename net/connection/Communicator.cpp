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
#include "core/Logger.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "net/connection/Cipherer.h"

namespace Tarnwick::Skarvo::Model::Net {

namespace {

int32_t ReadLe32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

void WriteLe32(uint8_t* p, int32_t value) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

[[noreturn]] void FailPacket(const char* what) {
    throw SkarvoException(ExceptionCode::NetInvalidPacket, what);
}

constexpr std::size_t HeaderSize = 16;

} // namespace

struct Communicator::Impl : std::enable_shared_from_this<Communicator::Impl> {
    Events events;
    std::unique_ptr<Cipherer::PublicKey> rsa;
    std::chrono::milliseconds connectTimeout = DefaultConnectTimeout;

    asio::io_context io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread thread;
    asio::ip::tcp::socket socket{io};
    asio::steady_timer connectTimer{io};

    std::atomic<int32_t> active{0};
    std::atomic<bool> ready{false};
    std::atomic<int32_t> readStatus{0};
    bool closed = false; // io thread: the close has been raised

    std::unique_ptr<Cipherer> cipherer;

    // Send queue, guarded by sendMutex.
    struct Segment {
        std::shared_ptr<const std::vector<uint8_t>> packet;
        std::size_t offset = 0;
    };
    std::mutex sendMutex;
    std::deque<Segment> sendBuffer;
    bool sending = false;

    // Request table, guarded by requestMutex.
    mutable std::mutex requestMutex;
    std::map<int32_t, std::shared_ptr<NetRequest>> requests;
    // Notice table: filled before Connect, then only read by the receive thread.
    std::unordered_map<std::string, NoticeHandler> callbacks;

    // Receive state (io thread only).
    int32_t status = 0;
    uint8_t readBuffer[ReadBufferSize];
    uint8_t scratch[ReadBufferSize + 2 * Cipherer::BlockSize];
    uint8_t headerBuffer[HeaderSize] = {};
    std::size_t headerFill = 0;
    std::size_t readPos = 0;
    std::size_t packetLength = 0;
    std::vector<uint8_t> bodyBuffer;
    std::size_t bodyPos = 0;
    int32_t responseSequence = 0;
    // Written by the io thread before `ready` is set, then only by the main thread (client) and the io
    // thread (server).
    std::atomic<int32_t> clientSequence{0};
    std::atomic<int32_t> serverSequence{0};

    ~Impl() {
        work.reset();
        io.stop();
        if (thread.joinable()) {
            if (thread.get_id() == std::this_thread::get_id())
                thread.detach();
            else
                thread.join();
        }
    }

    void Start() {
        work.emplace(io.get_executor());
        thread = std::thread([this] { io.run(); });
    }

    template <class F, class... A> static void Raise(const F& handler, A&&... args) {
        if (handler) handler(std::forward<A>(args)...);
    }

    // io thread.
    void EndConnect(const asio::error_code& error) {
        connectTimer.cancel();
        if (error || !socket.is_open()) {
            Raise(events.ConnectionFail);
            return;
        }
        try {
            asio::error_code ignored;
            socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            readPos = 0;
            bodyPos = 0;
            BeginReceive();
            Handshake();
        } catch (...) {
            Raise(events.ExceptionOccur, std::current_exception());
            DisconnectNow();
        }
    }

    void Handshake() {
        auto made = std::make_unique<Cipherer>();
        made->Initialize();
        std::vector<uint8_t> blob(Cipherer::HeaderBytes().begin(), Cipherer::HeaderBytes().end());
        const auto keySet = made->KeySet();
        blob.insert(blob.end(), keySet.begin(), keySet.end());
        auto block = rsa->Encrypt(blob);
        std::fill(blob.begin(), blob.end(), 0);
        cipherer = std::move(made);
        Queue(std::make_shared<const std::vector<uint8_t>>(std::move(block)));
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
            if (error || n == 0) {
                DisconnectNow();
                return;
            }
            std::span<const uint8_t> pending(readBuffer, n);
            while (!pending.empty() && !closed) {
                std::size_t used = 0;
                switch (status) {
                case 0:
                    used = ReadHandshake(pending);
                    break;
                case 1:
                    used = ReadPacketHeader(pending);
                    break;
                case 2:
                    used = ReadPacketRemainder(pending);
                    break;
                default:
                    throw InvalidOperationException("Unknown receive state");
                }
                pending = pending.subspan(used);
            }
            if (!closed && active.load() == 1) BeginReceive();
        } catch (...) {
            Raise(events.ExceptionOccur, std::current_exception());
            DisconnectNow();
        }
    }

    std::size_t ReadHandshake(std::span<const uint8_t> range) {
        if (readPos + range.size() < Cipherer::BlockSize) {
            cipherer->Decrypt(range, scratch);
            readPos += range.size();
            return range.size();
        }
        const std::size_t take = Cipherer::BlockSize - readPos;
        std::size_t length = cipherer->Decrypt(range.first(take), scratch);
        length += cipherer->DecryptFinal(scratch + length);
        if (length != 15 || ReadLe32(scratch) != Cipherer::HeaderMarker)
            FailPacket("Invalid handshake answer");
        const auto clientBase = static_cast<int16_t>(scratch[4] | scratch[5] << 8);
        const auto serverBase = static_cast<int16_t>(scratch[6] | scratch[7] << 8);
        uint64_t units = 0;
        for (int i = 6; i >= 0; --i)
            units = units << 8 | scratch[8 + i];
        const uint64_t ticks = units << 8;
        if (ticks > static_cast<uint64_t>(DateTime::MaxTicks))
            throw ArgumentOutOfRangeException("The server time is outside the clock's range");
        clientSequence.store(clientBase);
        serverSequence.store(serverBase);
        TimeHelper::SetLatency(TimeSpan(static_cast<int64_t>(ticks) - TimeHelper::UtcNow().Ticks()));
        status = 1;
        readPos = 0;
        headerFill = 0;
        ready.store(true, std::memory_order_release);
        Raise(events.ConnectionSucceed);
        return take;
    }

    // Plaintext released by the decryptor for the current header.
    void TakeHeaderBytes(std::size_t released) {
        if (released == 0) return;
        if (headerFill + released > HeaderSize) FailPacket("Invalid frame header");
        std::memcpy(headerBuffer + headerFill, scratch, released);
        headerFill += released;
    }

    std::size_t ReadPacketHeader(std::span<const uint8_t> range) {
        constexpr std::size_t headerCipher = 2 * Cipherer::BlockSize;
        if (readPos + range.size() < headerCipher) {
            TakeHeaderBytes(cipherer->Decrypt(range, scratch));
            readPos += range.size();
            return range.size();
        }
        const std::size_t take = headerCipher - readPos;
        TakeHeaderBytes(cipherer->Decrypt(range.first(take), scratch));
        if (headerFill != HeaderSize || ReadLe32(headerBuffer) != Cipherer::HeaderMarker)
            FailPacket("Invalid frame header");
        const int32_t expected = NextSequence(serverSequence.load());
        serverSequence.store(expected);
        if (ReadLe32(headerBuffer + 4) != expected) FailPacket("Unexpected server sequence number");
        responseSequence = ReadLe32(headerBuffer + 8);
        const int32_t length = ReadLe32(headerBuffer + 12);
        if (length < 0) throw ProtocolException("Negative frame body length");
        // Checked before the body is allocated.
        if (length > MaxBodyLength)
            throw SkarvoException(ExceptionCode::NetInvalidPacket,
                                  "Frame body of " + std::to_string(length) + " bytes is over the limit");
        bodyBuffer.assign(static_cast<std::size_t>(length), 0);
        packetLength = (static_cast<std::size_t>(length) + HeaderSize) / HeaderSize * HeaderSize;
        status = 2;
        readPos = HeaderSize;
        bodyPos = 0;
        headerFill = 0;
        return take + ReadPacketRemainder(range.subspan(take));
    }

    void TakeBodyBytes(std::size_t released) {
        if (released == 0) return;
        if (bodyPos + released > bodyBuffer.size())
            throw ProtocolException("Frame body longer than its length");
        std::memcpy(bodyBuffer.data() + bodyPos, scratch, released);
        bodyPos += released;
    }

    std::size_t ReadPacketRemainder(std::span<const uint8_t> range) {
        const std::size_t remaining = packetLength - readPos;
        if (range.size() < remaining) {
            TakeBodyBytes(cipherer->Decrypt(range, scratch));
            readPos += range.size();
            return range.size();
        }
        TakeBodyBytes(cipherer->Decrypt(range.first(remaining), scratch));
        TakeBodyBytes(cipherer->DecryptFinal(scratch));
        if (bodyPos != bodyBuffer.size()) throw ProtocolException("Frame body shorter than its length");
        status = 1;
        readPos = 0;
        const auto body = std::move(bodyBuffer);
        bodyBuffer = {};
        ProcessPacket(body, responseSequence);
        return remaining;
    }

    void ProcessPacket(std::span<const uint8_t> body, int32_t answering) {
        BodyReader reader(body);
        // A body without even a name carries nothing.
        const auto name = reader.AtEnd() ? std::nullopt : ReadValue<std::optional<std::string>>(reader);
        if (answering != 0) {
            std::shared_ptr<NetRequest> request;
            {
                std::lock_guard lock(requestMutex);
                if (auto found = requests.find(answering); found != requests.end()) {
                    request = found->second;
                    requests.erase(found);
                }
                const DateTime expiry(
                    TimeHelper::UtcNow().Ticks() -
                    std::chrono::duration_cast<std::chrono::seconds>(RequestExpiry).count() *
                        TimeSpan::TicksPerSecond);
                std::vector<int32_t> stale;
                for (const auto& [sequence, waiting] : requests)
                    if (waiting->RequestTime() < expiry) stale.push_back(sequence);
                for (int32_t sequence : stale)
                    requests.erase(sequence);
            }
            if (request && name && name->empty()) {
                std::any result;
                const auto presence = reader.ReadByte();
                if (presence && *presence != 0 && !reader.AtEnd())
                    result = request->ReadResult(reader.ReadLengthPrefixed());
                request->ApplyResult(std::move(result));
                Raise(events.ResponseReceive, request);
            } else if (name && *name == "ex") {
                reader.ReadByte();
                const int32_t code = ReadValue<int32_t>(reader);
                SkarvoException error(static_cast<ExceptionCode>(code));
                if (request && request->HasExceptionHandler()) {
                    request->ApplyResult(std::any(error));
                    Raise(events.ResponseReceive, request);
                } else {
                    Raise(events.ExceptionOccur, std::make_exception_ptr(error));
                }
            }
            return;
        }
        if (!name || name->empty()) return;
        const auto handler = callbacks.find(Lower(*name));
        if (handler == callbacks.end()) {
            Logger::Warning("Unknown notice from server: {0}", {*name});
            return;
        }
        std::vector<std::any> args;
        args.reserve(handler->second.parameters.size());
        for (std::size_t i = 0; i < handler->second.parameters.size(); ++i) {
            const auto presence = reader.ReadByte();
            if (presence && *presence != 0 && !reader.AtEnd())
                args.push_back(handler->second.parameters[i](reader.ReadLengthPrefixed()));
            else
                args.push_back(handler->second.absent[i]());
        }
        Raise(events.NoticeReceive,
              std::make_shared<NetNotice>(*name, handler->second.invoke, std::move(args)));
    }

    // Any thread.
    void Queue(std::shared_ptr<const std::vector<uint8_t>> packet) {
        if (!packet || packet->empty()) return;
        {
            std::lock_guard lock(sendMutex);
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
            if (sending || sendBuffer.empty() || closed) return;
            sending = true;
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
            DisconnectNow();
            return;
        }
        {
            std::lock_guard lock(sendMutex);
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
        active.store(0);
        ready.store(false);
        if (closed) return;
        closed = true;
        asio::error_code ignored;
        connectTimer.cancel();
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
    impl->Start();
}

Communicator::~Communicator() {
    // Closes the socket on its own thread with the events switched off, lets the cancelled operations
    // finish and joins the thread; nothing is raised from here on.
    auto self = impl;
    asio::post(self->io, [self] {
        self->events = {};
        self->closed = true;
        self->active.store(0);
        self->ready.store(false);
        asio::error_code ignored;
        self->connectTimer.cancel();
        self->socket.close(ignored);
    });
    self->work.reset();
    if (self->thread.joinable() && self->thread.get_id() != std::this_thread::get_id()) self->thread.join();
}

Communicator::Events& Communicator::Handlers() {
    return impl->events;
}

void Communicator::SetConnectTimeout(std::chrono::milliseconds timeout) {
    impl->connectTimeout = timeout;
}

void Communicator::Connect(const ServerEndPoint& endPoint) {
    if (impl->active.exchange(1) == 1) throw InvalidOperationException("Already using socket!");
    asio::error_code error;
    const auto address = asio::ip::make_address(endPoint.Address, error);
    const asio::ip::tcp::endpoint target(address, static_cast<uint16_t>(endPoint.Port));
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
        self->connectTimer.expires_after(self->connectTimeout);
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
    impl->ready.store(false);
    asio::post(impl->io, [self = impl] {
        if (!self->socket.is_open() && !self->cipherer) {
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
    const int64_t next = static_cast<int64_t>(last) + 1;
    return next < 1 || next > INT32_MAX ? 1 : static_cast<int32_t>(next);
}

int32_t Communicator::PrepareClientSequence() {
    const int32_t next = NextSequence(impl->clientSequence.load());
    impl->clientSequence.store(next);
    return next;
}

int32_t Communicator::ClientSequence() const {
    return impl->clientSequence.load();
}
int32_t Communicator::ServerSequence() const {
    return impl->serverSequence.load();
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
    static constexpr uint8_t header[HeaderSize] = {};
    writer.WriteRaw(header, HeaderSize);
    WriteValue<std::string>(std::string(route), writer);
    for (const auto& arg : args) {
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
    WriteLe32(plain.data() + 12, static_cast<int32_t>(plain.size() - HeaderSize));
    auto frame = impl->cipherer->Encrypt(plain);
    impl->clientSequence.store(sequence);
    return frame;
}

void Communicator::Send(std::string_view route, const NetArguments& args) {
    impl->Queue(std::make_shared<const std::vector<uint8_t>>(Encode(route, args)));
}

void Communicator::Send(std::string_view route, const std::shared_ptr<NetRequest>& request,
                        const NetArguments& args) {
    auto frame = std::make_shared<const std::vector<uint8_t>>(Encode(route, args));
    request->SetRequestTime(TimeHelper::UtcNow());
    {
        std::lock_guard lock(impl->requestMutex);
        impl->requests[impl->clientSequence.load()] = request;
    }
    impl->Queue(std::move(frame));
}

void Communicator::Register(std::string_view callName, NoticeHandler callFunc) {
    impl->callbacks[Lower(callName)] = std::move(callFunc);
}

void Communicator::ProcessPacket(std::span<const uint8_t> body, int32_t responseSequence) {
    impl->ProcessPacket(body, responseSequence);
}

} // namespace Tarnwick::Skarvo::Model::Net
