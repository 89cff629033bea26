/*
 * Turns decrypted bytes into one handshake answer and then a run of frames. Feed passes its input
 * to the method for the current stage, which takes what it needs, reports how much that was and
 * moves the stage on when its part is complete. Plain text lands in a shared scratch buffer and is
 * copied from there into the header or body buffer before the next decryption overwrites it.
 */
#include "net/connection/FrameReader.h"

#include <cstring>
#include <string>

#include "core/DateTime.h"
#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "net/codec/ProtocolException.h"

namespace Tarnwick::Skarvo::Model::Net {

using Tarnwick::Skarvo::Net::ProtocolException;

namespace {

// Lowest byte first: 10 27 00 00 (hex) gives 0x2710, or 10000. The bytes are widened to unsigned
// so that a high top byte is not shifted into a sign bit.
int32_t ReadLe32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

[[noreturn]] void FailPacket(const std::string& what) {
    throw SkarvoException(ExceptionCode::NetInvalidPacket, what);
}

} // namespace

FrameReader::FrameReader(Cipherer& cipherer, Handlers handlers, int32_t maxBodyLength)
    : cipherer(cipherer), handlers(std::move(handlers)), maxBodyLength(maxBodyLength) {}

int32_t FrameReader::NextSequence(int32_t last) {
    // Computed in 64 bits so that INT32_MAX + 1 does not overflow. 7 gives 8, while INT32_MAX and
    // a negative base such as -5 both give 1.
    const int64_t next = static_cast<int64_t>(last) + 1;
    return next < 1 || next > INT32_MAX ? 1 : static_cast<int32_t>(next);
}

// The buffer grows but does not shrink. A later call may move it, so the pointer holds until the
// next call, and the Take methods read from its start.
uint8_t* FrameReader::Scratch(std::size_t input) {
    // The decryptor writes up to one block more than it is given.
    if (scratch.size() < input + 2 * Cipherer::BlockSize) scratch.resize(input + 2 * Cipherer::BlockSize);
    return scratch.data();
}

void FrameReader::Feed(std::span<const uint8_t> bytes) {
    stopped = false;
    // The loop advances because a stage entered here lacks at least one byte: a frame with no body
    // bytes left to receive is finished inside ReadPacketHeader. After Stop, the rest of the input
    // is dropped, not kept for the next Feed.
    while (!bytes.empty() && !stopped) {
        std::size_t used = 0;
        switch (stage) {
        case Stage::Handshake:
            used = ReadHandshake(bytes);
            break;
        case Stage::Header:
            used = ReadPacketHeader(bytes);
            break;
        case Stage::Body:
            used = ReadPacketRemainder(bytes);
            break;
        }
        bytes = bytes.subspan(used);
    }
}

std::size_t FrameReader::ReadHandshake(std::span<const uint8_t> range) {
    uint8_t* out = Scratch(Cipherer::BlockSize);
    if (readPos + range.size() < Cipherer::BlockSize) {
        // The returned length is not needed, since an incomplete block yields no plain text.
        cipherer.Decrypt(range, out);
        readPos += range.size();
        return range.size();
    }
    // Anything after the answer's one block is the start of the first frame.
    const std::size_t take = Cipherer::BlockSize - readPos;
    std::size_t length = cipherer.Decrypt(range.first(take), out);
    length += cipherer.DecryptFinal(out + length);
    // The block holds 15 plain bytes and one of padding: 4 for the marker, 2 for each sequence
    // base and 7 for the time.
    if (length != 15 || ReadLe32(out) != Cipherer::HeaderMarker) FailPacket("Invalid handshake answer");
    Answer answer;
    answer.ClientSequenceBase = static_cast<int16_t>(out[4] | out[5] << 8);
    answer.ServerSequenceBase = static_cast<int16_t>(out[6] | out[7] << 8);
    uint64_t units = 0;
    for (int i = 6; i >= 0; --i)
        units = units << 8 | out[8 + i];
    // The seven time bytes count units of 256 ticks, lowest byte first, so a value of 1 stands for
    // 256 ticks. Seven bytes shifted by eight bits just fit into 64.
    const uint64_t ticks = units << 8;
    if (ticks > static_cast<uint64_t>(DateTime::MaxTicks))
        throw ArgumentOutOfRangeException("The server time is outside the clock's range");
    answer.ServerTicks = static_cast<int64_t>(ticks);
    // The sequence and stage are set before the handler runs, so it sees a reader that is ready
    // for the first frame.
    serverSequence.store(answer.ServerSequenceBase);
    stage = Stage::Header;
    readPos = 0;
    headerFill = 0;
    ++completed;
    if (handlers.Handshake) handlers.Handshake(answer);
    return take;
}

void FrameReader::TakeHeaderBytes(std::size_t released) {
    if (released == 0) return;
    if (headerFill + released > HeaderSize) FailPacket("Invalid frame header");
    std::memcpy(headerBuffer + headerFill, scratch.data(), released);
    headerFill += released;
}

std::size_t FrameReader::ReadPacketHeader(std::span<const uint8_t> range) {
    // The decryptor releases the header's 16 bytes once the frame's first 32 cipher bytes are in.
    constexpr std::size_t headerCipher = 2 * Cipherer::BlockSize;
    if (readPos + range.size() < headerCipher) {
        TakeHeaderBytes(cipherer.Decrypt(range, Scratch(range.size())));
        readPos += range.size();
        return range.size();
    }
    // With 20 bytes already in and 50 arriving, 12 complete the header's two blocks and the other
    // 38 go to the body.
    const std::size_t take = headerCipher - readPos;
    TakeHeaderBytes(cipherer.Decrypt(range.first(take), Scratch(take)));
    if (headerFill != HeaderSize || ReadLe32(headerBuffer) != Cipherer::HeaderMarker)
        FailPacket("Invalid frame header");
    const int32_t expected = NextSequence(serverSequence.load());
    serverSequence.store(expected);
    const int32_t carried = ReadLe32(headerBuffer + 4);
    if (carried != expected)
        FailPacket("Unexpected server sequence number " + std::to_string(carried) + " (expected " +
                   std::to_string(expected) + ")");
    responseSequence = ReadLe32(headerBuffer + 8);
    const int32_t length = ReadLe32(headerBuffer + 12);
    if (length < 0) throw ProtocolException("Negative frame body length");
    // Checked before the body is allocated.
    if (length > maxBodyLength)
        FailPacket("Frame body of " + std::to_string(length) + " bytes is over the limit of " +
                   std::to_string(maxBodyLength));
    bodyBuffer.assign(static_cast<std::size_t>(length), 0);
    // Header and body are padded together up to the next full block, and this is that total less
    // one block, matching readPos, which restarts at 16 although 32 cipher bytes are in. A body of
    // 15 gives 16, so nothing remains; a body of 16 or 20 gives 32, so 16 more bytes are due.
    packetLength = (static_cast<std::size_t>(length) + HeaderSize) / HeaderSize * HeaderSize;
    stage = Stage::Body;
    readPos = HeaderSize;
    bodyPos = 0;
    headerFill = 0;
    // Also with nothing left, so that a frame complete after 32 bytes is dispatched at once.
    return take + ReadPacketRemainder(range.subspan(take));
}

void FrameReader::TakeBodyBytes(std::size_t released) {
    if (released == 0) return;
    // Keeps the copy within the buffer, which was sized from the length in the header.
    if (bodyPos + released > bodyBuffer.size()) throw ProtocolException("Frame body longer than its length");
    std::memcpy(bodyBuffer.data() + bodyPos, scratch.data(), released);
    bodyPos += released;
}

std::size_t FrameReader::ReadPacketRemainder(std::span<const uint8_t> range) {
    const std::size_t remaining = packetLength - readPos;
    if (range.size() < remaining) {
        TakeBodyBytes(cipherer.Decrypt(range, Scratch(range.size())));
        readPos += range.size();
        return range.size();
    }
    TakeBodyBytes(cipherer.Decrypt(range.first(remaining), Scratch(remaining)));
    // The decryptor holds back the last block until its padding is checked, so the body's final
    // bytes come from here. Scratch may be reused because the bytes before them are already
    // copied.
    TakeBodyBytes(cipherer.DecryptFinal(Scratch(0)));
    if (bodyPos != bodyBuffer.size()) throw ProtocolException("Frame body shorter than its length");
    stage = Stage::Header;
    readPos = 0;
    // The body is moved out and the stage reset before the handler runs, so during the call the
    // reader already stands between frames. The span points into this local and ends with the
    // call.
    const auto body = std::move(bodyBuffer);
    bodyBuffer = {};
    ++completed;
    if (handlers.Frame) handlers.Frame(body, responseSequence);
    return remaining;
}

} // namespace Tarnwick::Skarvo::Model::Net
