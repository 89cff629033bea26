#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AssetDecode.h"

namespace Motor {

// The built-in resources shipped inside the client: files under one folder (assets/Resources in the
// source tree) plus entries added in memory (tests). A resource is named by its path under the folder
// without extension ("AssetBundleNames" finds AssetBundleNames.json). Paths that would leave the folder
// (absolute, "..", backslashes, empty segments) find nothing. Decoded resources are cached per path and
// type until Clear. Main thread only.
class Resources {
public:
    static void SetFolder(std::filesystem::path folder);
    // An in-memory resource; it shadows a file of the same path.
    static void Add(std::string path, std::vector<std::uint8_t> bytes);
    static void AddText(std::string path, std::string_view text);
    static void AddAudioClip(std::string path, std::shared_ptr<const AudioClip> clip);
    // Forgets the in-memory resources, the audio clips and the cache (the folder stays).
    static void Clear();

    static bool IsSafePath(std::string_view path);
    // The raw bytes of a resource, or nothing.
    static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path);
    template <class T> static std::shared_ptr<const T> Load(std::string_view path);

private:
    static std::shared_ptr<const void> Cached(const std::string& key);
    static void Cache(std::string key, std::shared_ptr<const void> asset);
};

template <> std::shared_ptr<const AudioClip> Resources::Load<AudioClip>(std::string_view path);

template <class T> std::shared_ptr<const T> Resources::Load(std::string_view path) {
    std::string key = std::string(typeid(T).name()) + '|' + std::string(path);
    if (auto cached = Cached(key)) return std::static_pointer_cast<const T>(cached);
    auto bytes = LoadBytes(path);
    if (!bytes) return nullptr;
    const std::string folder = Internal::FolderOf(path);
    auto textures = [&folder](std::string_view file) {
        auto dot = file.rfind('.');
        return Load<Texture2D>(folder + std::string(file.substr(0, dot)));
    };
    std::shared_ptr<const T> asset = Internal::DecodeAsset<T>(*bytes, std::string(path), textures);
    if (asset) Cache(std::move(key), asset);
    return asset;
}

} // namespace Motor
