/*
 * Finds resources by path, first in maps held in one function-local state and then in files of the
 * configured folder. LoadBytes supplies the bytes that the generic Load decodes, and the AudioClip
 * specialization puts its own clip map and WAV parsing on top. Decoded assets of other types sit
 * in a separate cache, which is cleared when the folder or the in-memory bytes change.
 */
#include "engine/Resources.h"

#include <fstream>

#include "engine/Debug.h"
#include "engine/audio/WavFile.h"

namespace Motor {

namespace {

struct ResourceState {
    std::filesystem::path folder;
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> memory;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
    std::map<std::string, std::shared_ptr<const void>, std::less<>> cache;
};

ResourceState& R() {
    static ResourceState state;
    return state;
}

constexpr std::uintmax_t kMaxResourceSize = 64u << 20;

} // namespace

void Resources::SetFolder(std::filesystem::path folder) {
    R().folder = std::move(folder);
    R().cache.clear();
}

void Resources::Add(std::string path, std::vector<std::uint8_t> bytes) {
    // Drops the whole cache, not just this path: one decoded asset may have been built from
    // another resource's bytes, as the texture loader in Load allows.
    R().cache.clear();
    R().memory.insert_or_assign(std::move(path), std::move(bytes));
}

void Resources::AddText(std::string path, std::string_view text) {
    Add(std::move(path), std::vector<std::uint8_t>(text.begin(), text.end()));
}

void Resources::AddAudioClip(std::string path, std::shared_ptr<const AudioClip> clip) {
    R().clips.insert_or_assign(std::move(path), std::move(clip));
}

void Resources::Clear() {
    R().memory.clear();
    R().clips.clear();
    R().cache.clear();
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // Runs once more when start equals the size, so a trailing slash is caught: "a/" yields "a",
    // then an empty segment at start 2, and is rejected. For "a/b" the last end is 3, start
    // becomes 4 and the loop ends.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) {
    if (!IsSafePath(path)) return std::nullopt;
    ResourceState& r = R();
    if (auto it = r.memory.find(path); it != r.memory.end()) return it->second;
    if (r.folder.empty()) return std::nullopt;
    const std::filesystem::path wanted = r.folder / std::string(path);
    std::error_code ec;
    const std::string stem = wanted.filename().string();
    // A missing folder sets ec and gives an empty iteration, so the result is nothing rather than
    // an exception. Names are compared without their last extension; if two files share a stem,
    // the first one the directory yields is used, and that order is unspecified.
    for (const auto& entry : std::filesystem::directory_iterator(wanted.parent_path(), ec)) {
        if (!entry.is_regular_file(ec) || entry.path().stem().string() != stem) continue;
        const auto size = entry.file_size(ec);
        if (ec || size > kMaxResourceSize) return std::nullopt;
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A short read, for instance when the file shrank after its size was taken, gives nothing
        // instead of zero-padded bytes.
        if (in.gcount() != static_cast<std::streamsize>(bytes.size())) return std::nullopt;
        return bytes;
    }
    return std::nullopt;
}

template <> std::shared_ptr<const AudioClip> Resources::Load<AudioClip>(std::string_view path) {
    auto it = R().clips.find(path);
    if (it != R().clips.end()) return it->second;
    // A WAV resource: the clip is named after the file, its length read from the header.
    auto bytes = LoadBytes(path);
    if (!bytes) return nullptr;
    std::string error;
    auto wav = WavFile::Parse(*bytes, &error);
    if (!wav) {
        Debug::LogError("Resources: audio clip " + std::string(path) + ": " + error);
        return nullptr;
    }
    const auto slash = path.rfind('/');
    auto samples = std::make_shared<AudioSamples>();
    samples->sampleRate = static_cast<int>(wav->sampleRate);
    samples->channels = wav->channels;
    samples->data = wav->Decode(*bytes);
    auto clip = std::make_shared<const AudioClip>(
        std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)), wav->length(),
        std::move(samples));
    // Kept in clips rather than in the cache, so later loads share this clip until Clear drops it
    // or AddAudioClip replaces it.
    R().clips.emplace(std::string(path), clip);
    return clip;
}

std::shared_ptr<const void> Resources::Cached(const std::string& key) {
    auto it = R().cache.find(key);
    return it != R().cache.end() ? it->second : nullptr;
}

void Resources::Cache(std::string key, std::shared_ptr<const void> asset) {
    R().cache.insert_or_assign(std::move(key), std::move(asset));
}

} // namespace Motor
