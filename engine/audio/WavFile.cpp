/*
 * Reads the header of a RIFF/WAVE file into a small description and later converts its samples to
 * floats. Parsing walks the chunks until the sample data, then checks the format as a whole.
 * Decoding relies on the offset, frame count and sample width found there, and checks them again
 * against the bytes it is given.
 */
#include "engine/audio/WavFile.h"

#include <cstring>

namespace Motor {

namespace {

// Little-endian, whatever the machine's own byte order. These readers do no bounds check; the
// caller has to know the bytes exist.
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

bool Tag(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

std::optional<WavFile> Fail(std::string* error, const char* why) {
    if (error != nullptr) *error = why;
    return std::nullopt;
}

} // namespace

std::optional<WavFile> WavFile::Parse(std::span<const std::uint8_t> b, std::string* error) {
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return Fail(error, "not a RIFF/WAVE file");
    WavFile wav;
    bool haveFormat = false;
    std::uint16_t format = 0;
    std::uint16_t blockAlign = 0;
    std::size_t at = 12;
    // `at` never exceeds the size here, so the subtraction cannot wrap.
    while (b.size() - at >= 8) {
        const std::uint32_t size = U32(b, at + 4);
        const std::size_t body = at + 8;
        // Compared with the bytes left rather than by adding to `body`, so a huge size cannot
        // overflow the sum.
        if (size > b.size() - body) return Fail(error, "chunk runs past the end of the file");
        if (Tag(b, at, "fmt ")) {
            if (size < 16) return Fail(error, "format chunk too short");
            format = U16(b, body);
            wav.channels = U16(b, body + 2);
            wav.sampleRate = U32(b, body + 4);
            blockAlign = U16(b, body + 12);
            wav.bitsPerSample = U16(b, body + 14);
            haveFormat = true;
        } else if (Tag(b, at, "data")) {
            if (!haveFormat) return Fail(error, "data before the format chunk");
            wav.dataOffset = body;
            wav.dataSize = size;
            break;
        }
        // Chunks are padded to an even length: a 5-byte body moves on by 8 + 5 + 1 = 14 bytes.
        at = body + size + (size & 1u);
        // The padding byte of a final odd chunk may be absent, which puts `at` one past the end.
        if (at > b.size()) break;
    }
    if (!haveFormat) return Fail(error, "no format chunk");
    // Zero can stand for "not found" because a chunk body starts at byte 20 or later.
    if (wav.dataOffset == 0) return Fail(error, "no data chunk");
    const bool pcm = format == 1 && (wav.bitsPerSample == 8 || wav.bitsPerSample == 16 ||
                                     wav.bitsPerSample == 24 || wav.bitsPerSample == 32);
    const bool floats = format == 3 && wav.bitsPerSample == 32;
    if (!pcm && !floats) return Fail(error, "unsupported sample format");
    if (wav.channels == 0 || wav.channels > 8) return Fail(error, "bad channel count");
    if (wav.sampleRate == 0 || wav.sampleRate > 384000) return Fail(error, "bad sample rate");
    // Stereo 16-bit needs 2 * 2 = 4. With the checks above, this also rules out a zero divisor in
    // the next step.
    if (blockAlign != wav.channels * (wav.bitsPerSample / 8)) return Fail(error, "bad block size");
    // Rounds down, so a partial last frame is dropped: 10 bytes in blocks of 4 give 2 frames.
    wav.frames = static_cast<std::uint32_t>(wav.dataSize / blockAlign);
    wav.isFloat = floats;
    return wav;
}

std::vector<float> WavFile::Decode(std::span<const std::uint8_t> b) const {
    std::vector<float> out;
    const std::size_t width = bitsPerSample / 8;
    if (width == 0 || dataOffset > b.size()) return out;
    const std::size_t count = static_cast<std::size_t>(frames) * channels;
    if (count * width > b.size() - dataOffset) return out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = dataOffset + i * width;
        float v = 0.0f;
        if (isFloat) {
            const std::uint32_t bits = U32(b, at);
            std::memcpy(&v, &bits, sizeof v);
            // NaN fails both comparisons of the clamp below and would pass through it.
            if (!(v == v)) v = 0.0f; // NaN
        } else if (width == 1) {
            // 8-bit samples are unsigned with silence at 128, so 0 becomes -1 and 192 becomes 0.5.
            v = (static_cast<float>(b[at]) - 128.0f) / 128.0f;
        } else if (width == 2) {
            v = static_cast<float>(static_cast<std::int16_t>(U16(b, at))) / 32768.0f;
        } else if (width == 3) {
            // The three bytes go into the top of the word so that their sign bit becomes the
            // word's. 0x400000 becomes 0x40000000, which is 0.5 after the division.
            const std::int32_t s = static_cast<std::int32_t>(static_cast<std::uint32_t>(b[at]) << 8 |
                                                             static_cast<std::uint32_t>(b[at + 1]) << 16 |
                                                             static_cast<std::uint32_t>(b[at + 2]) << 24);
            v = static_cast<float>(s) / 2147483648.0f;
        } else {
            v = static_cast<float>(static_cast<std::int32_t>(U32(b, at))) / 2147483648.0f;
        }
        out.push_back(v < -1.0f ? -1.0f : v > 1.0f ? 1.0f : v);
    }
    return out;
}

} // namespace Motor
