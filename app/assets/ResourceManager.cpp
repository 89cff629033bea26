/*
 * Reads the package table, builds the asset holders from it and keeps the loaded bundles and
 * sprite atlases. Initialize comes first, because the holders exist only after it; LoadAssetBundle
 * or AddAssetBundle then fills the bundle list, and PrepareSpriteAtlases collects from those
 * bundles the atlases that SpriteHolder::Load searches. ReleaseAssets empties caches, atlases and
 * bundles but keeps the holders and the package table, so bundles can be added again without
 * another Initialize.
 */
#include "app/assets/ResourceManager.h"

#include "core/Logger.h"
#include "data/client/ClientDataLoaderJson.h"
#include "engine/SceneManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {
// A function-local static is built on the first call, so the setting can be written before the
// manager exists and during static initialisation.
AssetTrait& TraitSetting() {
    static AssetTrait trait = AssetTrait::Editor;
    return trait;
}
// Starts as an empty function; ReleaseAssets tests for that before calling it.
std::function<void()>& ScrollPoolReleaser() {
    static std::function<void()> releaser;
    return releaser;
}
} // namespace

void ResourceManager::SetScrollCellPoolReleaser(std::function<void()> releaser) {
    ScrollPoolReleaser() = std::move(releaser);
}

namespace Detail {

// The pointer is ignored because the trait is process-wide, so null gives the same answer.
AssetTrait AssetTraitOf(const ResourceManager*) {
    return ResourceManager::CurrentAssetTrait();
}

std::shared_ptr<Motor::AssetBundle> FindBundle(const ResourceManager* resources, std::string_view name) {
    return resources != nullptr ? resources->FindAssetBundle(name) : nullptr;
}

void LogFailedAsset(AssetTrait trait, std::string_view path) {
    Logger::Error("[AssetTrait.{0}] ** Failed to load asset. ({1})", {ToString(trait), path});
}

const std::string& AssetRootPath() {
    return ResourceManager::AssetRootPath;
}

} // namespace Detail

SpriteHolder::Asset SpriteHolder::Load(std::string_view path) {
    // "UI/Icons/gold" is looked up as "gold"; a path without a slash is used whole.
    const auto slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // The first atlas that has the name wins, so atlas order decides between sprites of the same
    // name. Without a manager the search is skipped and the request ends in the log line and null.
    if (Resources != nullptr)
        for (const auto& [atlasName, atlas] : Resources->SpriteAtlases())
            if (auto sprite = atlas->GetSprite(name)) return sprite;
    Logger::Error("Resource[ {0} ] is not found in the UI atlas.", {name});
    return nullptr;
}

AssetTrait ResourceManager::CurrentAssetTrait() {
    return TraitSetting();
}

void ResourceManager::SetAssetTrait(AssetTrait trait) {
    TraitSetting() = trait;
}

void ResourceManager::Initialize() {
    SingletonMono::Initialize();
    std::vector<std::shared_ptr<AssetPackageInfo>> rows;
    try {
        rows = ClientDataLoader::LoadJson<AssetPackageInfo>("/AssetBundleNames");
    } catch (const std::exception& ex) {
        // Without a package table every bundle lookup fails with the asset's failure line.
        Logger::Error("====== Error - ResourceManager::Initialize - (AssetBundleNames) - {0}", {ex.what()});
    }
    // Rows are grouped by trait in table order, which is what makes "first row" below mean the
    // earliest one in the table.
    for (auto& row : rows)
        assetPackageInfos[row->ResourceTrait].Add(std::move(row));

    // Gives null for a trait without rows, so the holder is still created, just without a package
    // row.
    auto first = [this](ResourceTrait trait) -> std::shared_ptr<const AssetPackageInfo> {
        auto it = assetPackageInfos.find(trait);
        return it != assetPackageInfos.end() ? it->second.FirstOrDefault() : nullptr;
    };
    spriteAtlases.clear();
    AudioClips = std::make_unique<AudioClipHolder>(this, nullptr);
    Sprites = std::make_unique<SpriteHolder>(this, nullptr);
    Textures = std::make_unique<AssetHolder<Motor::Texture2D>>(this, first(ResourceTrait::Texture));
    Materials = std::make_unique<AssetHolder<Motor::DataAsset>>(this, first(ResourceTrait::Material));
    Data = std::make_unique<AssetHolder<Motor::TextAsset>>(this, first(ResourceTrait::TextAsset));
    ScriptableObjects =
        std::make_unique<AssetHolder<Motor::DataAsset>>(this, first(ResourceTrait::ScriptableObject));
    SkeletonPrefabs = std::make_unique<AssetHolder<Motor::Prefab>>(this, first(ResourceTrait::Skeleton));
    // Prefabs get one holder per row instead of one per trait, since FindPrefabHolder tells them
    // apart by root folder.
    Prefabs.clear();
    if (auto it = assetPackageInfos.find(ResourceTrait::Prefab); it != assetPackageInfos.end())
        for (const auto& row : it->second.All())
            Prefabs.emplace_back(row->RootFolder, std::make_unique<AssetHolder<Motor::Prefab>>(this, row));

    // Engine scene assets ("Bg_City", "WorldMap", ...) come from the scene package's bundles: a scene file
    // is a template whose children become the scene's root objects.
    auto scenes = first(ResourceTrait::Scene);
    // The lambda holds the scene row itself and fetches the manager only when a scene is asked
    // for. Each nullopt tells the scene manager that this source has nothing under that name.
    Motor::SceneManager::SetSceneSource(
        [scenes](std::string_view name) -> std::optional<Motor::SceneManager::SceneBuilder> {
            if (!scenes || !Verify()) return std::nullopt;
            auto bundle = Instance()->FindAssetBundle(scenes->GetBundleName(name));
            if (!bundle) return std::nullopt;
            std::shared_ptr<const Motor::Prefab> content;
            for (const std::string& extension : scenes->FileExtensions) {
                // The extensions are tried in the row's order and the first hit is used. With root
                // folder "Scenes" and extension "prefab", "WorldMap" would be asked for as
                // "Assets/Bundles/Scenes/WorldMap.prefab".
                content = bundle->LoadAsset<Motor::Prefab>(AssetRootPath + "/" + scenes->RootFolder + "/" +
                                                           std::string(name) + "." + extension);
                if (content) break;
            }
            if (!content) return std::nullopt;
            // The builder shares ownership of the template, so the content outlives this lookup
            // until the scene is built.
            return [content](Motor::Scene) {
                for (const Motor::PrefabNode& node : content->root().children) {
                    Motor::Prefab root(node, content->path());
                    root.Instantiate(nullptr, &node.name);
                }
            };
        });
}

// The pointer stays owned by Prefabs: it survives ReleaseAssets, but not another Initialize, which
// rebuilds the list. Null means that no row has this root folder.
AssetHolder<Motor::Prefab>* ResourceManager::FindPrefabHolder(std::string_view rootFolder) const {
    for (const auto& [root, holder] : Prefabs)
        if (root == rootFolder) return holder.get();
    return nullptr;
}

void ResourceManager::ReleaseAssets() {
    if (auto& release = ScrollPoolReleaser()) release();
    spriteAtlases.clear();
    if (AudioClips) AudioClips->ClearCache();
    if (Sprites) Sprites->ClearCache();
    if (Textures) Textures->ClearCache();
    if (Materials) Materials->ClearCache();
    SharedMaterials.clear();
    if (Data) Data->ClearCache();
    if (ScriptableObjects) ScriptableObjects->ClearCache();
    if (SkeletonPrefabs) SkeletonPrefabs->ClearCache();
    for (auto& entry : Prefabs)
        entry.second->ClearCache();
    // The list is moved out first, so FindAssetBundle already finds nothing while the bundles
    // unload. The caches above go before the bundles that filled them.
    auto bundles = std::move(assetBundles);
    assetBundles.clear();
    for (auto& entry : bundles)
        entry.second->Unload(true);
}

void ResourceManager::PrepareSpriteAtlases() {
    const AssetTrait trait = CurrentAssetTrait();
    if (trait == AssetTrait::Editor) return; // the development host's atlas folder is not used here
    auto it = assetPackageInfos.find(ResourceTrait::SpriteAtlas);
    const auto row = it != assetPackageInfos.end() ? it->second.FirstOrDefault() : nullptr;
    // Without a table row the literal prefix is used; a bundle named "spriteatlas_ui" then matches
    // and "ui_spriteatlas" does not.
    const std::string prefix = row ? row->Prefix() : "spriteatlas";
    for (const auto& [name, bundle] : assetBundles) {
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        for (auto& atlas : bundle->LoadAllSpriteAtlases()) {
            Logger::Info(atlas->name(), {});
            bool replaced = false;
            // An atlas of a known name is replaced in its old position, which keeps the search
            // order of SpriteHolder::Load; a new name goes to the end.
            for (auto& entry : spriteAtlases) {
                if (entry.first == atlas->name()) {
                    entry.second = atlas;
                    replaced = true;
                }
            }
            if (!replaced) spriteAtlases.emplace_back(atlas->name(), atlas);
        }
    }
}

void ResourceManager::AddAssetBundle(std::shared_ptr<Motor::AssetBundle> bundle) {
    if (!bundle) return;
    // Names stay unique in the list. The old bundle is unloaded before its slot is taken over,
    // while atlases collected from it stay listed until PrepareSpriteAtlases or ReleaseAssets
    // runs.
    for (auto& entry : assetBundles) {
        if (entry.first == bundle->name()) {
            entry.second->Unload(true);
            entry.second = std::move(bundle);
            return;
        }
    }
    std::string name = bundle->name();
    assetBundles.emplace_back(std::move(name), std::move(bundle));
}

bool ResourceManager::LoadAssetBundle(const std::string& name, const Motor::ContentHash& hash,
                                      std::uint64_t size) {
    auto bundle = Motor::AssetBundle::LoadFromCache(name, hash, size);
    if (!bundle) {
        Logger::Error(
            "====== Error - ResourceManager::LoadAssetBundle - refused {0} ({1}); the loaded copy stays",
            {name, hash.ToHex()});
        return false;
    }
    // Reached only with a bundle in hand; this call is what unloads the previous copy, so a
    // refusal above leaves that copy untouched.
    AddAssetBundle(std::move(bundle));
    return true;
}

std::shared_ptr<Motor::AssetBundle> ResourceManager::FindAssetBundle(std::string_view name) const {
    for (const auto& entry : assetBundles)
        if (entry.first == name) return entry.second;
    return nullptr;
}

} // namespace Tarnwick::Skarvo::Client
