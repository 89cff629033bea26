#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Motor {

// The format of a RIFF/WAVE file (PCM, 8/16/24/32-bit integer or 32-bit float), read with every length
// checked against the bytes at hand. Samples stay in the file; the audio backend plays them.
struct WavFile {
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bitsPerSample = 0;
    bool isFloat = false;       // 32-bit float samples (else integer PCM)
    std::uint32_t frames = 0;   // samples per channel
    std::size_t dataOffset = 0; // of the first sample in the bytes
    std::size_t dataSize = 0;

    float length() const { return sampleRate != 0 ? static_cast<float>(frames) / sampleRate : 0.0f; }

    // Nothing, with the reason in `error` when given, for anything that is not a well-formed file.
    static std::optional<WavFile> Parse(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    // The samples of a parsed file, interleaved, in -1..1 (bytes: the same bytes it was parsed from).
    std::vector<float> Decode(std::span<const std::uint8_t> bytes) const;
};

} // namespace Motor
