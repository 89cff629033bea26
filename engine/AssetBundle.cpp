/*
 * Builds bundles from bytes or from the verified cache, answers lookups by asset name and empties
 * the bundle on unload. Both loaders turn a format error into a log line and a null result.
 * Lookups go through Resolve, and the unloaded flag is tested before it.
 */
#include "engine/AssetBundle.h"

#include <algorithm>
#include <cctype>

#include "engine/BundleCache.h"
#include "engine/Debug.h"

namespace Motor {

namespace {
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}
} // namespace

// emplace keeps the first entry for a key: if "A.png" precedes "a.png", a lookup of "A.PNG" gives
// "A.png", while each exact spelling still finds its own entry.
AssetBundle::AssetBundle(std::string name, BundleFile file) : name_(std::move(name)), file_(std::move(file)) {
    for (const std::string& entry : file_.Names())
        lowerNames_.emplace(Lower(entry), entry);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string name, std::vector<std::uint8_t> bytes) {
    try {
        // Parsed before the name is moved from, so the message below can still name the bundle.
        BundleFile file = BundleFile::Parse(std::move(bytes));
        return std::make_shared<AssetBundle>(std::move(name), std::move(file));
    } catch (const BundleFormatError& ex) {
        Debug::LogError("AssetBundle " + name + " refused: " + ex.what());
        return nullptr;
    }
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromCache(const std::string& name, const ContentHash& hash,
                                                        std::uint64_t size) {
    auto file = BundleCache::Open(name, hash, size);
    if (!file) {
        Debug::LogError("AssetBundle " + name + " refused: no verified copy of " + hash.ToHex() +
                        " in the cache");
        return nullptr;
    }
    // A matching hash proves these are the bytes asked for, not that they form a bundle, so
    // opening can still throw.
    try {
        return std::make_shared<AssetBundle>(name, BundleFile::Open(std::move(*file)));
    } catch (const BundleFormatError& ex) {
        Debug::LogError("AssetBundle " + name + " refused: " + ex.what());
        return nullptr;
    }
}

const std::string* AssetBundle::Resolve(std::string_view assetName) const {
    if (const std::string* exact = file_.Find(assetName)) return exact;
    auto it = lowerNames_.find(Lower(assetName));
    return it != lowerNames_.end() ? &it->second : nullptr;
}

bool AssetBundle::Contains(std::string_view assetName) const {
    return !unloaded_ && Resolve(assetName) != nullptr;
}

std::vector<std::shared_ptr<const SpriteAtlas>> AssetBundle::LoadAllSpriteAtlases() {
    std::vector<std::shared_ptr<const SpriteAtlas>> atlases;
    if (unloaded_) return atlases;
    const std::vector<std::string> names = file_.Names();
    for (const std::string& entry : names) {
        // 12 is the length of ".spriteatlas". The size test comes first because a shorter name
        // would make the subtraction wrap and substr throw.
        if (entry.size() < 12 || Lower(entry.substr(entry.size() - 12)) != ".spriteatlas") continue;
        if (auto atlas = LoadAsset<SpriteAtlas>(entry)) atlases.push_back(std::move(atlas));
    }
    return atlases;
}

void AssetBundle::Unload(bool) {
    cache_.clear();
    file_ = BundleFile();
    lowerNames_.clear();
    unloaded_ = true;
}

} // namespace Motor
