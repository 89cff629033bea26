// The receive machine on plain byte buffers, without a socket: what the connection's bounds read of it
// (inside a message or not, how many bytes are in) and what it refuses.

#include "net/connection/FrameReader.h"

#include <gtest/gtest.h>

#include "core/SkarvoException.h"
#include "core/TimeHelper.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Model::Net::Cipherer;
using Model::Net::FrameReader;

// Writes the lowest byte first, the order in which the header fields travel: 300 becomes 2C 01 00
// 00. Shifting the unsigned form keeps a negative value's bits as they are.
void PutLe32(std::vector<uint8_t>& out, int32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
}

class FrameReaderTest : public ::testing::Test {
protected:
    void SetUp() override { writer.Initialize(key, iv); }
    // Fifteen plain bytes: the marker, a client base of 7 and a server base of 41 as little-endian
    // 16-bit numbers, then the clock in seven bytes. The server base of 41 is why the first frame
    // in these tests has number 42.
    std::vector<uint8_t> Answer() {
        std::vector<uint8_t> plain;
        PutLe32(plain, Cipherer::HeaderMarker);
        plain.insert(plain.end(), {7, 0, 41, 0});
        // Dropping the lowest 8 bits of the 64-bit tick count leaves 56, which fill the seven
        // bytes exactly.
        const uint64_t units = static_cast<uint64_t>(TimeHelper::UtcNow().Ticks()) >> 8;
        for (int i = 0; i < 7; ++i)
            plain.push_back(static_cast<uint8_t>(units >> (8 * i)));
        return writer.Encrypt(plain);
    }
    // `length` replaces only the number in the header, not the bytes sent, so a frame can claim a
    // body it does not carry.
    std::vector<uint8_t> Frame(int32_t sequence, int32_t answering, std::vector<uint8_t> body,
                               std::optional<int32_t> length = std::nullopt) {
        std::vector<uint8_t> plain;
        PutLe32(plain, Cipherer::HeaderMarker);
        PutLe32(plain, sequence);
        PutLe32(plain, answering);
        PutLe32(plain, length.value_or(static_cast<int32_t>(body.size())));
        plain.insert(plain.end(), body.begin(), body.end());
        return writer.Encrypt(plain);
    }
    // A reader with a fresh cipher: one that failed leaves its cipher inside a message.
    FrameReader Make() {
        reader.Initialize(key, iv);
        return FrameReader(reader, {[this](const FrameReader::Answer& a) { answers.push_back(a); },
                                    [this](std::span<const uint8_t> body, int32_t answering) {
                                        // Copied, because a span owns nothing and the tests read
                                        // the body after the callback has returned.
                                        frames.emplace_back(std::vector<uint8_t>(body.begin(), body.end()),
                                                            answering);
                                    }});
    }

    const std::vector<uint8_t> key = std::vector<uint8_t>(32, 3), iv = std::vector<uint8_t>(16, 5);
    Cipherer reader, writer;
    std::vector<FrameReader::Answer> answers;
    std::vector<std::pair<std::vector<uint8_t>, int32_t>> frames;
};

TEST_F(FrameReaderTest, ByteByByteOrWholeTheSameFramesComeOut) {
    std::vector<uint8_t> stream = Answer();
    for (const auto& frame :
         {Frame(42, 3, {1, 2, 3}), Frame(43, 0, {}), Frame(44, 9, std::vector<uint8_t>(40, 8))})
        stream.insert(stream.end(), frame.begin(), frame.end());

    auto whole = Make();
    whole.Feed(stream);
    const auto wholeFrames = frames;
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].ClientSequenceBase, 7);
    EXPECT_EQ(whole.ServerSequence(), 44);
    ASSERT_EQ(wholeFrames.size(), 3u);
    EXPECT_EQ(wholeFrames[0], (std::pair<std::vector<uint8_t>, int32_t>{{1, 2, 3}, 3}));
    EXPECT_FALSE(whole.InsideMessage());

    // Both readers append to the same vector through Make()'s callbacks, so the first run's frames
    // have to go before the second run.
    frames.clear();
    auto pieces = Make();
    std::size_t most = 0;
    for (const uint8_t byte : stream) {
        pieces.Feed(std::span<const uint8_t>(&byte, 1));
        // Read after each byte: the byte that completes a message brings the count back down, so
        // 16 header and 40 body bytes, padded to 64, show 63 at most.
        most = std::max(most, pieces.MessageBytes());
    }
    EXPECT_EQ(frames, wholeFrames);
    EXPECT_EQ(pieces.Completed(), 4u);
    EXPECT_EQ(most, 63u) << "the 40-byte body's frame is 64 cipher bytes";
}

TEST_F(FrameReaderTest, APartlyReceivedFrameIsInsideAMessage) {
    auto r = Make();
    r.Feed(Answer());
    EXPECT_FALSE(r.InsideMessage());
    const auto frame = Frame(42, 0, std::vector<uint8_t>(100, 1));
    // One whole 16-byte block and 4 bytes of the next. The full frame is 128 cipher bytes: 116
    // plain bytes, padded.
    r.Feed(std::span<const uint8_t>(frame).first(20));
    EXPECT_TRUE(r.InsideMessage());
    EXPECT_EQ(r.MessageBytes(), 20u);
    r.Feed(std::span<const uint8_t>(frame).subspan(20, 40));
    EXPECT_EQ(r.CurrentStage(), FrameReader::Stage::Body);
    EXPECT_EQ(r.MessageBytes(), 60u);
    r.Feed(std::span<const uint8_t>(frame).subspan(60));
    EXPECT_FALSE(r.InsideMessage());
    EXPECT_EQ(frames.size(), 1u);
}

TEST_F(FrameReaderTest, RefusesWhatNoServerMaySend) {
    const auto expectCode = [&](std::vector<uint8_t> bytes, const char* what) {
        auto r = Make();
        try {
            r.Feed(bytes);
            ADD_FAILURE() << what << ": accepted";
        } catch (const SkarvoException& error) {
            EXPECT_EQ(error.Code(), ExceptionCode::NetInvalidPacket) << what;
        } catch (const std::exception& error) {
            ADD_FAILURE() << what << ": " << error.what();
        }
    };
    // The frame passed in is encrypted before the answer it follows in the stream, so this relies
    // on each message being encrypted independently of the ones before it.
    auto withAnswer = [&](const std::vector<uint8_t>& frame) {
        auto bytes = Answer();
        bytes.insert(bytes.end(), frame.begin(), frame.end());
        return bytes;
    };
    expectCode(withAnswer(Frame(43, 0, {})), "a sequence number out of turn");
    // Only 32 cipher bytes are sent, so the refusal has to come from the length in the header and
    // not from the bytes received.
    expectCode(withAnswer(Frame(42, 0, {}, FrameReader::MaxBodyLength + 1)), "a body over the cap");
    auto r = Make();
    EXPECT_ANY_THROW(r.Feed(std::vector<uint8_t>(64, 0x5A))) << "garbage where the answer belongs";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
