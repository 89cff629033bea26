/*
 * Covers sound from file bytes to playback. The small writers build WAV files in memory, which
 * WavFile::Parse reads directly or Resources loads as an AudioClip. An AudioSource then plays the
 * clip while Runtime::Tick moves its time, and a RecordingAudioBackend logs each request, so the
 * last test can check both the source's state and the sequence of events behind it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavFile.h"

namespace {

using Motor::AudioEvent;
using Motor::WavFile;

// WAV numbers are little-endian; shifting writes the low byte first on any host, so 8000 (0x1F40)
// becomes 40 1F 00 00.
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// Copies exactly four characters without the terminator, so t needs at least four; "fmt " keeps
// its trailing space for that reason.
void Tag(std::vector<std::uint8_t>& b, const char* t) {
    b.insert(b.end(), t, t + 4);
}

// A 16-bit PCM file of `frames` frames.
std::vector<std::uint8_t> Wav(std::uint16_t channels, std::uint32_t rate, std::uint32_t frames) {
    std::vector<std::uint8_t> b;
    const std::uint32_t data = frames * channels * 2;
    Tag(b, "RIFF");
    Put32(b, 36 + data);
    Tag(b, "WAVE");
    Tag(b, "LIST"); // an unknown chunk of odd size, padded
    // The size says 3 but four bytes follow, because RIFF chunks start at even offsets. A reader
    // that skips only the stated size would look for "fmt " one byte too early.
    Put32(b, 3);
    b.insert(b.end(), {1, 2, 3, 0});
    Tag(b, "fmt ");
    Put32(b, 16);
    // Format tag 1 is PCM.
    Put16(b, 1);
    Put16(b, channels);
    Put32(b, rate);
    Put32(b, rate * channels * 2);
    Put16(b, static_cast<std::uint16_t>(channels * 2));
    Put16(b, 16);
    Tag(b, "data");
    Put32(b, data);
    b.resize(b.size() + data, 0);
    return b;
}

TEST(WavFileTest, ReadsTheFormatAndLength) {
    auto wav = WavFile::Parse(Wav(2, 8000, 4000));
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->channels, 2);
    EXPECT_EQ(wav->frames, 4000u);
    EXPECT_FLOAT_EQ(wav->length(), 0.5f);
}

TEST(WavFileTest, RefusesEveryMalformedFile) {
    auto good = Wav(1, 8000, 10);
    auto cut = [&](std::size_t n) { return std::vector<std::uint8_t>(good.begin(), good.begin() + n); };
    // Overwrites four bytes in the host's byte order, which matches the file's on a little-endian
    // machine.
    auto patched = [&](std::size_t at, std::uint32_t v) {
        auto b = good;
        std::memcpy(b.data() + at, &v, 4);
        return b;
    };
    const std::size_t fmt = 12 + 12;       // after RIFF header and the padded LIST chunk
    const std::size_t data = fmt + 8 + 16; // the data chunk header
    // In order: no bytes, a header one byte short, a cut inside the data chunk's size, "SIFF" for
    // "RIFF", a format chunk of 8 bytes, a data size past the end, a sample rate of 0, format tag
    // 2 with 255 channels, and a LIST size past the end. With 32-bit sums, 0xFFFFFFF0 plus an
    // offset would wrap round and seem to fit.
    for (const auto& bytes : {cut(0), cut(11), cut(data + 6), patched(0, 0x46464952u + 1),
                              patched(fmt + 4, 8), patched(data + 4, 0xFFFFFFF0u), patched(fmt + 8 + 4, 0),
                              patched(fmt + 8, 0x00FF0002u), patched(16, 0x7FFFFFFFu)}) {
        std::string error;
        EXPECT_FALSE(WavFile::Parse(bytes, &error));
        EXPECT_FALSE(error.empty());
    }
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Motor::Runtime::Reset();
        Motor::AudioBackend::Set(backend);
    }
    // Backend and resources are global, so both are cleared to keep this test's log and clips out
    // of the next one.
    void TearDown() override {
        Motor::AudioBackend::Set(nullptr);
        Motor::Resources::Clear();
        Motor::Runtime::Reset();
    }
    std::shared_ptr<Motor::RecordingAudioBackend> backend = std::make_shared<Motor::RecordingAudioBackend>();
};

TEST_F(AudioSourceTest, ClipsFromWavResourcesPlayToTheirEnd) {
    Motor::Resources::Add("Sound/SoundEffect/UI_Tap", Wav(1, 1000, 500));
    Motor::Resources::Add("Sound/SoundEffect/Broken", std::vector<std::uint8_t>{'R', 'I', 'F', 'F'});
    auto clip = Motor::Resources::Load<Motor::AudioClip>("Sound/SoundEffect/UI_Tap");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "UI_Tap");
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_FALSE(Motor::Resources::Load<Motor::AudioClip>("Sound/SoundEffect/Broken"));

    auto* source = Motor::GameObject::Create("S")->AddComponent<Motor::AudioSource>();
    source->Play(); // without a clip: nothing
    EXPECT_FALSE(source->isPlaying());
    source->clip = clip;
    source->SetVolume(2.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->PlayDelayed(0.2f);
    // The delay uses up 0.2 s of the tick, leaving 0.1 s of playback.
    Motor::Runtime::Tick(0.3f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.1f, 1e-5f);
    source->Pause();
    Motor::Runtime::Tick(1.0f / 3.0f);
    EXPECT_NEAR(source->time(), 0.1f, 1e-5f);
    source->UnPause();
    Motor::Runtime::Tick(0.3f);
    // 0.1 + 0.3 + 0.3 passes the clip's 0.5 s, which ends it and records End.
    Motor::Runtime::Tick(0.3f);
    EXPECT_FALSE(source->isPlaying());
    source->loop = true;
    source->Play();
    Motor::Runtime::Tick(0.3f);
    Motor::Runtime::Tick(0.3f);
    EXPECT_TRUE(source->isPlaying());
    // 0.6 s into a looping 0.5 s clip is 0.1 s into the second pass.
    EXPECT_NEAR(source->time(), 0.1f, 1e-4f);
    source->PlayOneShot(clip, 0.5f);
    source->Stop();
    std::vector<AudioEvent::Kind> kinds;
    for (const auto& e : backend->events)
        kinds.push_back(e.kind);
    using K = AudioEvent::Kind;
    // The first Play, made without a clip, leaves no event, and neither does the loop's wrap.
    EXPECT_EQ(kinds,
              (std::vector<K>{K::Play, K::Pause, K::UnPause, K::End, K::Play, K::PlayOneShot, K::Stop}));
    EXPECT_FLOAT_EQ(backend->events[0].delay, 0.2f);
    EXPECT_FLOAT_EQ(backend->events[5].volume, 0.5f);
    EXPECT_EQ(backend->events[5].clip, "UI_Tap");
}

} // namespace
