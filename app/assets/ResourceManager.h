#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/assets/AssetBundleStatusDesc.h"
#include "app/assets/AssetHolder.h"
#include "app/assets/AssetPackageInfos.h"
#include "app/assets/AssetTrait.h"
#include "app/assets/AudioClipHolder.h"
#include "app/assets/ResourceTrait.h"
#include "app/assets/SpriteHolder.h"
#include "core/scene/SingletonMono.h"
#include "engine/AssetBundle.h"
#include "engine/ContentHash.h"
#include "engine/SpriteAtlas.h"
#include "engine/graphics/Material.h"

namespace Tarnwick::Skarvo::Client {

// The client's one store of loaded assets: per asset type a holder that caches by path, the package table
// that maps asset paths to bundles, the loaded bundles and the sprite atlases collected from them. Made on
// first use; lives for the process (Release does nothing). Main thread only.
class ResourceManager final : public SingletonMono<ResourceManager> {
public:
    static inline const std::string AssetRootPath = "Assets/Bundles";
    static std::string EditorSpriteAtlasPath() { return AssetRootPath + "/SpriteAtlases"; }

    // Where assets come from; set from the application's start-up parameters (Editor until then).
    static AssetTrait CurrentAssetTrait();
    static void SetAssetTrait(AssetTrait trait);

    void Initialize() override;
    void Release() override {}

    // Drops every cache, atlas and bundle; the next requests load again. The recyclable scroll view's
    // shared cell pool goes first, through the releaser its owner installs.
    void ReleaseAssets();
    static void SetScrollCellPoolReleaser(std::function<void()> releaser);
    // Collects the sprite atlases of the loaded "spriteatlas" bundles.
    void PrepareSpriteAtlases();
    // The development host's direct asset loader: nothing in this client.
    std::shared_ptr<const void> LoadAtAssetDatabase(std::string_view fullName) { return nullptr; }

    // Adds a loaded bundle under its name (replacing one of the same name).
    void AddAssetBundle(std::shared_ptr<Motor::AssetBundle> bundle);
    // Loads the bundle from the cache after verifying its size and hash and adds it. A bundle that is
    // missing, damaged or of the wrong hash is refused with a log line, and the bundle already loaded under
    // that name (if any) stays in use. Returns whether the new bundle was taken.
    bool LoadAssetBundle(const std::string& name, const Motor::ContentHash& hash, std::uint64_t size);
    std::shared_ptr<Motor::AssetBundle> FindAssetBundle(std::string_view name) const;
    const std::vector<std::pair<std::string, std::shared_ptr<Motor::AssetBundle>>>& AssetBundles() const {
        return assetBundles;
    }

    const std::map<ResourceTrait, AssetPackageInfos>& PackageInfos() const noexcept {
        return assetPackageInfos;
    }
    const std::vector<std::pair<std::string, std::shared_ptr<const Motor::SpriteAtlas>>>&
    SpriteAtlases() const {
        return spriteAtlases;
    }

    std::unique_ptr<SpriteHolder> Sprites;
    std::unique_ptr<AudioClipHolder> AudioClips;
    std::unique_ptr<AssetHolder<Motor::Texture2D>> Textures;
    std::unique_ptr<AssetHolder<Motor::DataAsset>> Materials;
    // The materials made from the material assets, one per path, shared by every renderer that names it
    // (AssetAssist::LoadSharedMaterial).
    std::map<std::string, std::shared_ptr<Motor::Material>, std::less<>> SharedMaterials;
    std::unique_ptr<AssetHolder<Motor::TextAsset>> Data;
    std::unique_ptr<AssetHolder<Motor::DataAsset>> ScriptableObjects;
    std::unique_ptr<AssetHolder<Motor::Prefab>> SkeletonPrefabs;
    // Template holders by root folder ("UI_Prefabs", "character_prefab", ...), in package-table order.
    std::vector<std::pair<std::string, std::unique_ptr<AssetHolder<Motor::Prefab>>>> Prefabs;

    AssetHolder<Motor::Prefab>* FindPrefabHolder(std::string_view rootFolder) const;

    // What the downloading screen shows of the patching (none: nothing); the title scene sets plain
    // statuses here too.
    std::optional<Client::AssetBundleStatusDesc> AssetBundleStatusDesc;

private:
    std::map<ResourceTrait, AssetPackageInfos> assetPackageInfos;
    std::vector<std::pair<std::string, std::shared_ptr<const Motor::SpriteAtlas>>> spriteAtlases;
    std::vector<std::pair<std::string, std::shared_ptr<Motor::AssetBundle>>> assetBundles;
};

} // namespace Tarnwick::Skarvo::Client
