#pragma once

// A game server written to misbehave: a loopback listener whose every connection runs a script of the
// test's making (answer the handshake or not, send bytes of any shape, then fall silent, close or go on).
// Blocking sockets on a thread of its own; the destructor shuts every socket, so a script blocked in a read
// returns.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/TimeHelper.h"
#include "net/connection/Cipherer.h"
#include "net/connection/Communicator.h"
#include "net/connection/WireValue.h"

namespace Tarnwick::Skarvo::Testing {

class HostilePeer {
public:
    // One accepted connection, as the script sees it.
    class Session {
    public:
        explicit Session(int fd) : fd(fd) {}

        // Exactly `count` bytes, or nothing when the client closed first.
        std::optional<std::vector<uint8_t>> Read(std::size_t count) {
            std::vector<uint8_t> bytes(count);
            std::size_t got = 0;
            while (got < count) {
                const ssize_t n = ::recv(fd, bytes.data() + got, count - got, 0);
                if (n <= 0) return std::nullopt;
                got += static_cast<std::size_t>(n);
            }
            return bytes;
        }
        // False once the client has gone.
        bool Write(const std::vector<uint8_t>& bytes) {
            std::size_t sent = 0;
            while (sent < bytes.size()) {
                const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) return false;
                sent += static_cast<std::size_t>(n);
            }
            return true;
        }
        // Reads the client's key block and takes its key set; false when it never came whole.
        bool ReadKeyBlock() {
            const auto block = Read(Model::Net::Cipherer::RsaBlockSize);
            if (!block) return false;
            const auto blob = Model::Net::Cipherer::DecryptRsa(*block);
            if (blob.size() != 52) return false;
            cipherer.Initialize(std::span<const uint8_t>(blob), 4);
            return true;
        }
        // The handshake answer: sequence bases 0 and the current time.
        std::vector<uint8_t> Answer() {
            std::vector<uint8_t> plain;
            PutLe32(plain, Model::Net::Cipherer::HeaderMarker);
            plain.insert(plain.end(), {0, 0, 0, 0});
            const uint64_t units = static_cast<uint64_t>(TimeHelper::UtcNow().Ticks()) >> 8;
            for (int i = 0; i < 7; ++i)
                plain.push_back(static_cast<uint8_t>(units >> (8 * i)));
            return cipherer.Encrypt(plain);
        }
        // A frame with the next server number; `length` in place of the body's own when given.
        std::vector<uint8_t> Frame(int32_t responseSequence, const std::vector<uint8_t>& body,
                                   std::optional<int32_t> length = std::nullopt) {
            std::vector<uint8_t> plain;
            PutLe32(plain, Model::Net::Cipherer::HeaderMarker);
            serverSequence = Model::Net::Communicator::NextSequence(serverSequence);
            PutLe32(plain, serverSequence);
            PutLe32(plain, responseSequence);
            PutLe32(plain, length.value_or(static_cast<int32_t>(body.size())));
            plain.insert(plain.end(), body.begin(), body.end());
            return cipherer.Encrypt(plain);
        }
        // The client's next frame: its sequence number and route; nothing when the client closed.
        std::optional<std::pair<int32_t, std::string>> ReadRequest() {
            const auto head = Read(32);
            if (!head) return std::nullopt;
            Model::Net::Cipherer peek;
            const auto keySet = cipherer.KeySet();
            peek.Initialize(std::span<const uint8_t>(keySet), 0);
            uint8_t header[48];
            peek.Decrypt(std::span<const uint8_t>(head->data(), 32), header);
            const int32_t length = ReadLe32(header + 12);
            const std::size_t total = (static_cast<std::size_t>(length) + 16) / 16 * 16 + 16;
            auto rest = Read(total - 32);
            if (!rest) return std::nullopt;
            std::vector<uint8_t> cipher(*head);
            cipher.insert(cipher.end(), rest->begin(), rest->end());
            std::vector<uint8_t> plain(total + 16);
            std::size_t n = cipherer.Decrypt(cipher, plain.data());
            n += cipherer.DecryptFinal(plain.data() + n);
            Model::Net::BodyReader reader(std::span<const uint8_t>(plain.data() + 16, n - 16));
            return std::pair{ReadLe32(plain.data() + 4), Model::Net::ReadValue<std::string>(reader)};
        }
        // Silence: reads and drops whatever comes until the client closes.
        void HoldUntilClosed() {
            uint8_t buffer[4096];
            while (::recv(fd, buffer, sizeof buffer, 0) > 0) {
            }
        }

    private:
        static int32_t ReadLe32(const uint8_t* p) {
            return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                        static_cast<uint32_t>(p[2]) << 16 |
                                        static_cast<uint32_t>(p[3]) << 24);
        }
        static void PutLe32(std::vector<uint8_t>& out, int32_t value) {
            for (int i = 0; i < 4; ++i)
                out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
        }

        int fd;
        Model::Net::Cipherer cipherer;
        int32_t serverSequence = 0;
    };

    using Script = std::function<void(Session&, int index)>;

    // `privateKeyPem`: the key of the client's public key asset.
    HostilePeer(const std::string& privateKeyPem, Script script) : script(std::move(script)) {
        Model::Net::Cipherer::SetRsaPrivateKeyPem(privateKeyPem);
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener, 8);
        socklen_t size = sizeof address;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        thread = std::thread([this] { Run(); });
    }

    ~HostilePeer() {
        stopping = true;
        ::shutdown(listener, SHUT_RDWR);
        {
            std::lock_guard lock(mutex);
            for (const int fd : open)
                ::shutdown(fd, SHUT_RDWR);
        }
        thread.join();
        ::close(listener);
    }

    uint16_t Port() const { return port; }
    // Connections accepted so far.
    int Sessions() const { return accepted.load(); }

private:
    void Run() {
        for (int index = 0; !stopping; ++index) {
            const int fd = ::accept(listener, nullptr, nullptr);
            if (fd < 0) return;
            const int on = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            {
                std::lock_guard lock(mutex);
                if (stopping) {
                    ::close(fd);
                    return;
                }
                open.push_back(fd);
            }
            ++accepted;
            Session session(fd);
            script(session, index);
            {
                std::lock_guard lock(mutex);
                std::erase(open, fd);
            }
            ::close(fd);
        }
    }

    Script script;
    int listener = -1;
    uint16_t port = 0;
    std::thread thread;
    std::atomic<bool> stopping{false};
    std::atomic<int> accepted{0};
    std::mutex mutex;
    std::vector<int> open;
};

} // namespace Tarnwick::Skarvo::Testing
