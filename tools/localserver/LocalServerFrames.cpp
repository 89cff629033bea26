/*
 * Turns a client's encrypted byte stream into requests and replies into bytes. The key blob
 * supplies the start of a session; after that TakeClientFrame cuts one frame at a time from the
 * inbox, and ReadRequest splits the frame's body into a route name and its arguments. The cipher,
 * the inbox and the sequence number belong to the caller and advance together with each frame
 * taken, so frames must be read in the order they arrived. ReplyBody writes the plain body of an
 * answer.
 */
#include "tools/localserver/LocalGameServer.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/codec/ProtoWriter.h"
#include "net/connection/Cipherer.h"
#include "net/connection/Communicator.h"
#include "net/connection/WireValue.h"

// The local game server's reading of what a client sends and its writing of replies, on their own: every
// session reads and answers with these, and the tests and the fuzz targets call them directly.

namespace Tarnwick::Skarvo::Tools {

using Model::Net::Cipherer;
using Model::Net::Communicator;
namespace Wire = Model::Net;

namespace {

// Each byte is widened to unsigned before its shift, so a high top byte does not shift into a sign
// bit. The bytes 01 02 00 00 give 513. The caller must have four readable bytes at p.
int32_t ReadLe32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

} // namespace

std::optional<std::vector<uint8_t>> LocalGameServer::ReadKeyBlob(std::span<const uint8_t> block) {
    if (block.size() != static_cast<std::size_t>(Cipherer::RsaBlockSize)) return std::nullopt;
    std::vector<uint8_t> blob;
    try {
        blob = Cipherer::DecryptRsa(block);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // The size is tested first, so the marker is never read from a blob that is too short.
    if (blob.size() != 52 || ReadLe32(blob.data()) != Cipherer::HeaderMarker) return std::nullopt;
    return blob;
}

// An empty result means that more bytes are needed: the caller keeps the inbox and tries again
// later. A frame that breaks the format throws instead, as waiting would not mend it.
std::optional<LocalGameServer::ClientFrame>
LocalGameServer::TakeClientFrame(Cipherer& cipherer, std::vector<uint8_t>& inbox, int32_t& clientSequence) {
    if (inbox.size() < 32) return std::nullopt;
    // Peek at the header without disturbing the stream: decrypt the first two blocks alone.
    Cipherer peek;
    const auto keySet = cipherer.KeySet();
    peek.Initialize(std::span<const uint8_t>(keySet), 0);
    uint8_t header[48];
    // Two blocks go in and only the 16-byte header may come out, since the decryptor holds the
    // last block back until it is finished.
    if (peek.Decrypt(std::span<const uint8_t>(inbox.data(), 32), header) != 16)
        throw std::runtime_error("header");
    if (ReadLe32(header) != Cipherer::HeaderMarker) throw std::runtime_error("marker");
    const int32_t length = ReadLe32(header + 12);
    // Checked before the length enters the size calculation, so a negative or huge value cannot
    // decide how much is awaited or allocated.
    if (length < 0 || length > Communicator::MaxBodyLength) throw std::runtime_error("length");
    // The header takes 16 bytes and the body is padded to the next full block, with a whole extra
    // block if it already ends on one. Length 15 gives 32, length 16 gives 48. Even an empty body
    // gives 32, so the minimum tested at the top holds back no complete frame.
    const std::size_t total = (static_cast<std::size_t>(length) + 16) / 16 * 16 + 16;
    // Up to here only the peek cipher has been used, so the session's cipher and the inbox are
    // unchanged when the rest is still on its way.
    if (inbox.size() < total) return std::nullopt;
    std::vector<uint8_t> plain(total + 16);
    std::size_t n = cipherer.Decrypt(std::span<const uint8_t>(inbox.data(), total), plain.data());
    n += cipherer.DecryptFinal(plain.data() + n);
    inbox.erase(inbox.begin(), inbox.begin() + static_cast<std::ptrdiff_t>(total));
    if (n != 16 + static_cast<std::size_t>(length)) throw std::runtime_error("body");
    ClientFrame frame;
    frame.Sequence = ReadLe32(plain.data() + 4);
    // The expected number is advanced before the comparison, so clientSequence has moved on even
    // when a mismatch throws.
    clientSequence = Communicator::NextSequence(clientSequence);
    if (frame.Sequence != clientSequence) throw std::runtime_error("sequence");
    frame.TimeStamp = ReadLe32(plain.data() + 8);
    frame.Body.assign(plain.begin() + 16, plain.begin() + 16 + length);
    return frame;
}

ReceivedRequest LocalGameServer::ReadRequest(std::span<const uint8_t> body) {
    Wire::BodyReader reader(body);
    ReceivedRequest request;
    request.Route = Wire::ReadValue<std::string>(reader);
    // Each argument starts with a presence byte, and the end of the body ends the list. An absent
    // argument still takes its place, so that those after it keep their index.
    while (const auto presence = reader.ReadByte()) {
        if (*presence == 0) {
            request.Args.emplace_back(std::nullopt);
        } else {
            const auto value = reader.ReadLengthPrefixed();
            request.Args.emplace_back(std::vector<uint8_t>(value.begin(), value.end()));
        }
    }
    return request;
}

// The name comes first. An error adds one byte and the code, a result adds a presence byte and, if
// that is 1, the scoped body; another kind of reply ends after the name.
std::vector<uint8_t> LocalGameServer::ReplyBody(const std::string& name, const ServerReply& reply) {
    Wire::ProtoWriter writer;
    Wire::WriteValue<std::string>(name, writer);
    if (reply.What == ServerReply::Kind::Error) {
        const uint8_t ignored = 0;
        writer.WriteRaw(&ignored, 1);
        Wire::WriteValue<int32_t>(reply.Code, writer);
    } else if (reply.What == ServerReply::Kind::Result) {
        const uint8_t presence = reply.Result ? 1 : 0;
        writer.WriteRaw(&presence, 1);
        if (reply.Result) {
            const auto scope = writer.BeginScope();
            writer.WriteRaw(reply.Result->data(), reply.Result->size());
            writer.EndScope(scope);
        }
    }
    return writer.ToVector();
}

} // namespace Tarnwick::Skarvo::Tools
