#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "app/assets/AssetPackageInfo.h"
#include "app/assets/AssetTrait.h"
#include "engine/AssetBundle.h"
#include "engine/Resources.h"

namespace Tarnwick::Skarvo::Client {

class ResourceManager;

namespace Detail {
// What the holders need of the resource store (defined in ResourceManager.cpp).
AssetTrait AssetTraitOf(const ResourceManager* resources);
std::shared_ptr<Motor::AssetBundle> FindBundle(const ResourceManager* resources, std::string_view name);
void LogFailedAsset(AssetTrait trait, std::string_view path);
const std::string& AssetRootPath();

template <class T>
inline constexpr bool IsBundleAsset =
    std::is_same_v<T, Motor::TextAsset> || std::is_same_v<T, Motor::Texture2D> ||
    std::is_same_v<T, Motor::Prefab> || std::is_same_v<T, Motor::SpriteAtlas> ||
    std::is_same_v<T, Motor::DataAsset>;
} // namespace Detail

// The cache of one asset type of the resource store, by asset path. Get loads a path once; an empty
// result is cached too (and logged once), until ClearCache.
template <class T> class AssetHolder {
public:
    using Asset = std::shared_ptr<const T>;

    AssetHolder(ResourceManager* resources, std::shared_ptr<const AssetPackageInfo> packageInfo)
        : Resources(resources), PackageInfo(std::move(packageInfo)) {}
    virtual ~AssetHolder() = default;
    AssetHolder(const AssetHolder&) = delete;
    AssetHolder& operator=(const AssetHolder&) = delete;

    // The cached asset; a path not cached yet is loaded first, whatever the load gives.
    virtual Asset Get(std::string_view path) {
        if (auto it = data.find(path); it != data.end()) return it->second;
        Asset asset = Load(path);
        data.emplace(std::string(path), asset);
        return asset;
    }

    // A built-in resource first; then, from downloaded bundles, "<root>/<path>.<ext>" for each of the
    // package's extensions and finally "<root>/<path>" in the bundle the package table names.
    virtual Asset Load(std::string_view path) {
        if (Asset builtin = LoadBuiltin(path)) return builtin;
        const AssetTrait trait = Detail::AssetTraitOf(Resources);
        if (trait == AssetTrait::Editor) return LogAndReturn(path, nullptr);
        if constexpr (Detail::IsBundleAsset<T>) {
            if (!PackageInfo) return LogAndReturn(path, nullptr);
            auto bundle = Detail::FindBundle(Resources, PackageInfo->GetBundleName(path));
            if (!bundle) return LogAndReturn(path, nullptr);
            const std::string base = Detail::AssetRootPath() + "/" + std::string(path);
            for (const std::string& extension : PackageInfo->FileExtensions)
                if (Asset found = bundle->LoadAsset<T>(base + "." + extension)) return found;
            return LogAndReturn(path, bundle->LoadAsset<T>(base));
        } else {
            return LogAndReturn(path, nullptr);
        }
    }

    Asset LoadBuiltin(std::string_view path) const {
        if constexpr (Detail::IsBundleAsset<T> || std::is_same_v<T, Motor::AudioClip>)
            return Motor::Resources::Load<T>(path);
        else
            return nullptr; // sprites come only from the atlases
    }

    Asset LogAndReturn(std::string_view path, Asset asset) const {
        if (!asset) Detail::LogFailedAsset(Detail::AssetTraitOf(Resources), path);
        return asset;
    }

    void ClearCache() { data.clear(); }
    const std::map<std::string, Asset, std::less<>>& Data() const noexcept { return data; }

    ResourceManager* Resources;
    std::shared_ptr<const AssetPackageInfo> PackageInfo;

protected:
    std::map<std::string, Asset, std::less<>> data;
};

} // namespace Tarnwick::Skarvo::Client
