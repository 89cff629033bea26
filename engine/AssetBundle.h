#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/AssetDecode.h"
#include "engine/BundleFile.h"
#include "engine/ContentHash.h"

namespace Motor {

// A loaded asset bundle: the container (BundleFile) with its assets decoded on demand and kept until the
// bundle is unloaded. Asset names are the entry names ("Assets/Bundles/UI_Prefabs/Common/CI.prefab");
// a lookup matches the exact name first, then ignoring case. Main thread only.
class AssetBundle {
public:
    // Nothing (with a log line naming the bundle and the fault) when the bytes are not a sound bundle.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string name, std::vector<std::uint8_t> bytes);
    // The bundle from the cache after its size and hash are verified, its entries read from the cached
    // file as they are asked for; nothing (logged) otherwise.
    static std::shared_ptr<AssetBundle> LoadFromCache(const std::string& name, const ContentHash& hash,
                                                      std::uint64_t size);

    AssetBundle(std::string name, BundleFile file);

    const std::string& name() const noexcept { return name_; }
    bool Contains(std::string_view assetName) const;
    const std::vector<std::string>& GetAllAssetNames() const noexcept { return file_.Names(); }

    // The asset decoded as T (TextAsset, Texture2D, Prefab, SpriteAtlas or DataAsset), cached per name and
    // type; nothing when there is no such entry, it does not decode, or the bundle was unloaded.
    template <class T> std::shared_ptr<const T> LoadAsset(std::string_view assetName);
    // Every ".spriteatlas" entry decoded, in entry order (atlases that fail to decode are left out).
    std::vector<std::shared_ptr<const SpriteAtlas>> LoadAllSpriteAtlases();

    // Drops the decoded assets and the bytes; later loads give nothing. `unloadAllLoadedObjects` is kept
    // for the callers' sake: decoded assets handed out stay valid while someone holds them.
    void Unload(bool unloadAllLoadedObjects);
    bool unloaded() const noexcept { return unloaded_; }

private:
    const std::string* Resolve(std::string_view assetName) const;

    std::string name_;
    BundleFile file_;
    std::map<std::string, std::string, std::less<>> lowerNames_;
    std::map<std::string, std::shared_ptr<const void>, std::less<>> cache_; // key: type tag + name
    bool unloaded_ = false;
};

template <class T> std::shared_ptr<const T> AssetBundle::LoadAsset(std::string_view assetName) {
    if (unloaded_) return nullptr;
    const std::string* entry = Resolve(assetName);
    if (entry == nullptr) return nullptr;
    std::string key = std::string(typeid(T).name()) + '|' + *entry;
    if (auto it = cache_.find(key); it != cache_.end()) return std::static_pointer_cast<const T>(it->second);
    const std::string folder = Internal::FolderOf(*entry);
    auto textures = [this, &folder](std::string_view file) {
        return LoadAsset<Texture2D>(folder + std::string(file));
    };
    const std::optional<BundleEntry> bytes = file_.Get(*entry);
    if (!bytes) return nullptr;
    Texture2D::PngSource reread;
    if constexpr (std::is_same_v<T, Texture2D>) reread = file_.Reread(*entry);
    std::shared_ptr<const T> asset =
        Internal::DecodeAsset<T>(bytes->bytes(), *entry, textures, std::move(reread));
    if (asset) cache_.emplace(std::move(key), asset);
    return asset;
}

} // namespace Motor
