// Feeds arbitrary bytes to the WebSocket layer under the chat's channel protocol, at both ends, over loopback
// connections: the opening handshake (the HTTP upgrade) and the frames after it. The first byte picks the
// case (its value modulo the count below); the rest is what the peer sends.
//    0 to the local channel server, the whole of a connection from its first byte (the upgrade request
//      included), then the end of the peer's sending; what the server answers is read to its close
//    1 the same after an upgrade request the server accepts: the input is the frames (a client's frames
//      are masked)
//    2 to the channel client's connection: a loopback peer reads its upgrade request and answers with the
//      input, then closes
//    3 the same after an upgrade answer the client accepts (its key's proof worked out): the input is the
//      frames a server sends
// Each case waits for its connection to end, so each input is read whole before the next.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>

#include <openssl/evp.h>

#include "net/channel/ChannelTransport.h"
#include "tools/localserver/LocalChannelServer.h"

using namespace Tarnwick::Skarvo;
using namespace std::chrono_literals;

namespace {

// A listening loopback socket and its port.
int Listen(uint16_t& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd, 4);
    // An accept waits this long at most (for a connection that never comes).
    timeval wait{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

void Bounded(int fd) {
    timeval wait{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
}

int Connect(uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    Bounded(fd);
    return fd;
}

void SendAll(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t sent = ::send(fd, bytes, size, MSG_NOSIGNAL);
        if (sent <= 0) return;
        bytes += sent;
        size -= static_cast<std::size_t>(sent);
    }
}

// What the peer sends until it closes (or stays silent past the socket's bound).
std::string ReadToEnd(int fd, std::size_t atMost = 1 << 20) {
    std::string read;
    char buffer[4096];
    ssize_t n;
    while (read.size() < atMost && (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0)
        read.append(buffer, static_cast<std::size_t>(n));
    return read;
}

// The answer's proof of an upgrade request's key: Base64 of the SHA-1 of the key and the protocol's GUID.
std::string Proof(const std::string& key) {
    const std::string text = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha1(), nullptr);
    unsigned char encoded[64] = {};
    const int written = EVP_EncodeBlock(encoded, digest, static_cast<int>(length));
    return std::string(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(written));
}

std::string HeaderValue(const std::string& request, const std::string& name) {
    const auto at = request.find(name + ": ");
    if (at == std::string::npos) return {};
    const auto start = at + name.size() + 2;
    return request.substr(start, request.find("\r\n", start) - start);
}

struct Ends {
    Tools::LocalChannelServer server{Tools::LocalChannelServer::Options{0, "skarvo-fuzz", false, 60s}};
    std::unique_ptr<Client::Channel::Transport> client;
    int answerer = -1;
    uint16_t answererPort = 0;
    std::mutex mutex;
    std::condition_variable changed;
    int ended = 0;

    Ends() {
        answerer = Listen(answererPort);
        Client::Channel::Transport::Handlers handlers;
        handlers.Open = [] {};
        handlers.Message = [](const std::string&) {};
        handlers.Closed = [this](const std::string&) {
            {
                std::lock_guard lock(mutex);
                ++ended;
            }
            changed.notify_all();
        };
        client = Client::Channel::MakeTransport(handlers, false, "", "127.0.0.1");
    }

    std::string UpgradeRequest() const {
        return "GET /app/" + server.Key() +
               "?protocol=7&client=fuzz&version=1.0 HTTP/1.1\r\nHost: 127.0.0.1:" +
               std::to_string(server.Port()) +
               "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: "
               "dGhlIHNhbXBsZSBub25jZQ==\r\n"
               "Sec-WebSocket-Version: 13\r\n\r\n";
    }

    void ToServer(std::span<const uint8_t> input, bool upgraded) {
        const int fd = Connect(server.Port());
        if (fd < 0) return;
        if (upgraded) {
            const std::string request = UpgradeRequest();
            SendAll(fd, request.data(), request.size());
        }
        SendAll(fd, input.data(), input.size());
        ::shutdown(fd, SHUT_WR);
        ReadToEnd(fd);
        ::close(fd);
    }

    void ToClient(std::span<const uint8_t> input, bool upgraded) {
        int before = 0;
        {
            std::lock_guard lock(mutex);
            before = ended;
        }
        std::thread peer([&] {
            const int fd = ::accept4(answerer, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) return;
            Bounded(fd);
            std::string asked;
            char buffer[4096];
            while (asked.find("\r\n\r\n") == std::string::npos && asked.size() < (64u << 10)) {
                const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                asked.append(buffer, static_cast<std::size_t>(n));
            }
            if (upgraded) {
                const std::string answer = "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
                                           "Connection: Upgrade\r\nSec-WebSocket-Accept: " +
                                           Proof(HeaderValue(asked, "Sec-WebSocket-Key")) + "\r\n\r\n";
                SendAll(fd, answer.data(), answer.size());
            }
            SendAll(fd, input.data(), input.size());
            ::shutdown(fd, SHUT_WR);
            // What the client still says (a close frame, a pong) is read, so that the close is an orderly
            // one.
            ReadToEnd(fd);
            ::close(fd);
        });
        client->Open("ws://127.0.0.1:" + std::to_string(answererPort) + "/app/fuzz?protocol=7");
        {
            std::unique_lock lock(mutex);
            // The peer has closed its end: a client that never sees its connection end has hung on it.
            if (!changed.wait_for(lock, 20s, [&] { return ended > before; })) {
                lock.unlock();
                peer.join();
                __builtin_trap();
            }
        }
        peer.join();
    }
};

Ends& Both() {
    static Ends* ends = new Ends();
    return *ends;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Both();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::span<const uint8_t> input(data + 1, size - 1);
    switch (data[0] % 4) {
    case 0:
        Both().ToServer(input, false);
        break;
    case 1:
        Both().ToServer(input, true);
        break;
    case 2:
        Both().ToClient(input, false);
        break;
    case 3:
        Both().ToClient(input, true);
        break;
    }
    return 0;
}
