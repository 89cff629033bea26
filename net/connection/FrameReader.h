#pragma once

// The receive side of the game-server connection as a machine over bytes: first the server's handshake
// answer, then frames of a 16-byte header and a body, all decrypted piece by piece as the bytes arrive in
// whatever pieces the network gives. The connection feeds it what the socket receives; a test or a fuzz
// target may feed it any byte buffer. It holds no socket and no thread.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "net/connection/Cipherer.h"

namespace Tarnwick::Skarvo::Model::Net {

class FrameReader {
public:
    static constexpr std::size_t HeaderSize = 16;
    // The longest frame body the client accepts; a header announcing more fails before anything is
    // allocated.
    static constexpr int32_t MaxBodyLength = 8 * 1024 * 1024;

    enum class Stage { Handshake, Header, Body };

    // The accepted handshake answer.
    struct Answer {
        int16_t ClientSequenceBase = 0;
        int16_t ServerSequenceBase = 0;
        // The server's time in ticks of 100 ns since 0001-01-01.
        int64_t ServerTicks = 0;
    };
    struct Handlers {
        std::function<void(const Answer&)> Handshake;
        // One whole decrypted body with the request it answers (0 for a notice).
        std::function<void(std::span<const uint8_t> body, int32_t responseSequence)> Frame;
    };

    // `cipherer` must be initialised and outlive the reader.
    FrameReader(Cipherer& cipherer, Handlers handlers, int32_t maxBodyLength = MaxBodyLength);

    // Consumes all of `bytes`, raising the handlers for every answer and frame they complete, in order. A
    // wrong marker or sequence number, or a body over the limit, fails with SkarvoException
    // NetInvalidPacket; bad padding with CryptographicException; a negative or wrong body length with
    // ProtocolException; a server time outside the clock's range with ArgumentOutOfRangeException. After a
    // failure the reader is of no further use.
    void Feed(std::span<const uint8_t> bytes);
    // Stops Feed after the handler that is running (the connection closed under it).
    void Stop() { stopped = true; }

    Stage CurrentStage() const { return stage; }
    // Some bytes of the handshake answer or of a frame are in, but not all of them.
    bool InsideMessage() const { return readPos > 0 || stage == Stage::Body; }
    // Cipher bytes of the current answer or frame taken so far.
    std::size_t MessageBytes() const { return stage == Stage::Body ? readPos + HeaderSize : readPos; }
    // How many answers and frames have been completed so far.
    std::size_t Completed() const { return completed; }
    // The last server sequence number accepted (any thread).
    int32_t ServerSequence() const { return serverSequence.load(); }

    // The next sequence number after `last`: last + 1, or 1 when that is below 1.
    static int32_t NextSequence(int32_t last);

private:
    std::size_t ReadHandshake(std::span<const uint8_t> range);
    std::size_t ReadPacketHeader(std::span<const uint8_t> range);
    std::size_t ReadPacketRemainder(std::span<const uint8_t> range);
    void TakeHeaderBytes(std::size_t released);
    void TakeBodyBytes(std::size_t released);
    uint8_t* Scratch(std::size_t input);

    Cipherer& cipherer;
    Handlers handlers;
    int32_t maxBodyLength;
    bool stopped = false;
    Stage stage = Stage::Handshake;
    std::vector<uint8_t> scratch;
    uint8_t headerBuffer[HeaderSize] = {};
    std::size_t headerFill = 0;
    std::size_t readPos = 0;
    std::size_t packetLength = 0;
    std::vector<uint8_t> bodyBuffer;
    std::size_t bodyPos = 0;
    int32_t responseSequence = 0;
    std::size_t completed = 0;
    std::atomic<int32_t> serverSequence{0};
};

} // namespace Tarnwick::Skarvo::Model::Net
