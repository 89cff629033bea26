#pragma once

// A WebSocket client that sends whatever text the test gives it, however long or deep, to a channel server
// without TLS: the opening handshake, masked text frames out, plain frames in. Blocking, one thread.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tarnwick::Skarvo::Testing {

class RawWebSocket {
public:
    // A receive buffer of `receiveBuffer` bytes when above 0 (a small one makes a client that does not
    // read fall behind soon).
    explicit RawWebSocket(uint16_t port, const std::string& key = "skarvo-local", int receiveBuffer = 0) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        timeval limit{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        if (receiveBuffer > 0) ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return;
        const std::string request = "GET /app/" + key +
                                    "?protocol=7 HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                                    "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                                    "Sec-WebSocket-Version: 13\r\n\r\n";
        SendAll(request.data(), request.size());
        std::string answer;
        char c;
        while (answer.find("\r\n\r\n") == std::string::npos && ::recv(fd, &c, 1, 0) == 1)
            answer += c;
        open = answer.rfind("HTTP/1.1 101", 0) == 0;
    }
    ~RawWebSocket() { ::close(fd); }

    bool Open() const { return open; }

    // One masked text frame; false when the connection is gone.
    bool Send(const std::string& text) {
        std::vector<uint8_t> frame{0x81};
        const uint64_t size = text.size();
        if (size < 126) {
            frame.push_back(static_cast<uint8_t>(0x80 | size));
        } else if (size < 65536) {
            frame.insert(frame.end(),
                         {0x80 | 126, static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size)});
        } else {
            frame.push_back(0x80 | 127);
            for (int i = 7; i >= 0; --i)
                frame.push_back(static_cast<uint8_t>(size >> (8 * i)));
        }
        const uint8_t mask[4] = {0x12, 0x34, 0x56, 0x78};
        frame.insert(frame.end(), mask, mask + 4);
        const std::size_t start = frame.size();
        frame.resize(start + text.size());
        for (std::size_t i = 0; i < text.size(); ++i)
            frame[start + i] = static_cast<uint8_t>(text[i]) ^ mask[i % 4];
        return SendAll(frame.data(), frame.size());
    }

    // The next text message, or nothing when the connection closed (or nothing came within 5 s).
    std::optional<std::string> Receive() {
        for (;;) {
            uint8_t head[2];
            if (!ReadAll(head, 2)) return std::nullopt;
            uint64_t size = head[1] & 0x7F;
            if (size >= 126) {
                uint8_t extended[8];
                const int count = size == 126 ? 2 : 8;
                if (!ReadAll(extended, count)) return std::nullopt;
                size = 0;
                for (int i = 0; i < count; ++i)
                    size = size << 8 | extended[i];
            }
            std::string payload(size, '\0');
            if (size > 0 && !ReadAll(payload.data(), size)) return std::nullopt;
            const int opcode = head[0] & 0x0F;
            if (opcode == 0x8) return std::nullopt;
            if (opcode == 0x1) return payload;
        }
    }

    // The next message whose text holds `part`.
    std::optional<std::string> ReceiveWith(const std::string& part) {
        while (auto message = Receive())
            if (message->find(part) != std::string::npos) return message;
        return std::nullopt;
    }

private:
    bool SendAll(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const char*>(data);
        while (size > 0) {
            const ssize_t n = ::send(fd, bytes, size, MSG_NOSIGNAL);
            if (n <= 0) return false;
            bytes += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }
    bool ReadAll(void* data, std::size_t size) {
        auto* bytes = static_cast<char*>(data);
        while (size > 0) {
            const ssize_t n = ::recv(fd, bytes, size, 0);
            if (n <= 0) return false;
            bytes += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }

    int fd = -1;
    bool open = false;
};

} // namespace Tarnwick::Skarvo::Testing
