/*
 * Turns paths and game values into assets from the resource manager's holders, and creates, finds
 * and changes objects in the scene tree. Icon loaders build a path and pass it to LoadSprite;
 * prefab loads choose a holder by the path's first folder, and Instantiate copies the prefab,
 * places the copy and runs the localiser. What lasts between calls is the installed hooks, the
 * kept template objects and the store's shared materials. The hooks and data sources have to be
 * installed before the work that relies on them.
 */
#include "app/assets/AssetAssist.h"

#include <cstdio>
#include <map>

#include "app/assets/MaterialAssets.h"
#include "core/Logger.h"
#include "data/Item.h"
#include "data/Troop.h"
#include "data/client/ClientDataLoader.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/TypeRegistry.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/Image.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Callbacks installed through the setters. Each may be empty, so its caller tests it before the
// call, and setting one again replaces the earlier callback.
struct Hooks {
    std::function<void(Motor::Transform*)> localizer;
    std::function<void()> unloader;
    std::function<bool(Motor::Transform*)> placeholder;
};

// The function-local static is built on first use, so a setter may run at any point of start-up
// without depending on the initialisation order of other globals.
Hooks& H() {
    static Hooks hooks;
    return hooks;
}

// Callers use the result without a null test, so the resource manager has to exist before the
// first load.
ResourceManager* Store() {
    return ResourceManager::Instance();
}

// Replaces only the first "{0}"; a pattern without one comes back unchanged. For example
// "UI_Img/MonsterFace/{0}" with "Wolf" gives "UI_Img/MonsterFace/Wolf".
std::string Format0(std::string_view pattern, std::string_view value) {
    std::string out(pattern);
    const auto at = out.find("{0}");
    if (at != std::string::npos) out.replace(at, 3, value);
    return out;
}

// Depth-first search that tests the object itself before its children, so an ancestor wins over
// its descendants. The object must not be null.
Motor::Transform* FindAnywhere(Motor::Transform* t, std::string_view name) {
    if (t->name() == name) return t;
    for (int i = 0; i < t->childCount(); ++i)
        if (Motor::Transform* found = FindAnywhere(t->GetChild(i), name)) return found;
    return nullptr;
}

} // namespace

void AssetAssist::SetLocalizer(std::function<void(Motor::Transform*)> localizer) {
    H().localizer = std::move(localizer);
}

void AssetAssist::SetUnusedAssetUnloader(std::function<void()> unloader) {
    H().unloader = std::move(unloader);
}

void AssetAssist::SetPlaceholderInstantiator(std::function<bool(Motor::Transform*)> instantiator) {
    H().placeholder = std::move(instantiator);
}

void AssetAssist::InstallDataSources() {
    ClientDataLoader::SetAssetDataSource([](std::string_view path) -> std::optional<std::vector<uint8_t>> {
        auto asset = LoadData(path);
        // A missing asset becomes nullopt rather than an empty vector, which lets the loader tell
        // a missing table from an empty one.
        if (!asset) return std::nullopt;
        return asset->bytes();
    });
    ClientDataLoader::SetTextResourceSource([](std::string_view name) -> std::optional<std::string> {
        auto text = Motor::Resources::Load<Motor::TextAsset>(name);
        if (!text) return std::nullopt;
        // Builds a separate string, so the result does not depend on the text asset staying alive
        // after this lambda returns.
        return std::string(text->text());
    });
    // Templates name their images' sprites as the sprite store knows them ("UI_Icon/Icon_128_Gold").
    Motor::Image::SetSpriteResolver([](std::string_view name) { return LoadSprite(name); });
    // And their renderers' materials by the material assets' paths ("Materials/CityFire").
    Motor::Renderer::SetMaterialResolver([](std::string_view path) { return LoadSharedMaterial(path); });
}

// False both when no hook is installed and when the hook made nothing. FindComponent repeats its
// search by name only on true.
bool AssetAssist::InstantiatePlaceholder(Motor::Transform* parent) {
    return H().placeholder && H().placeholder(parent);
}

void AssetAssist::Localize(Motor::Transform* copy) {
    if (H().localizer && copy != nullptr) H().localizer(copy);
}

// ---- loading by path ----

AssetAssist::Prefab AssetAssist::LoadPrefab(std::string_view path) {
    // The part before the first slash selects the holder, but the holder is asked for the full
    // path: "3D_Effect_Prefab/Fire" looks up the holder of "3D_Effect_Prefab" and then gets
    // "3D_Effect_Prefab/Fire". A path without a slash is its own root, and an unknown root gives
    // null.
    const auto slash = path.find('/');
    const std::string_view root = slash == std::string_view::npos ? path : path.substr(0, slash);
    AssetHolder<Motor::Prefab>* holder = Store()->FindPrefabHolder(root);
    return holder != nullptr ? holder->Get(path) : nullptr;
}

// Takes the bare asset name and goes straight to the skeleton holder, without the lookup by root
// folder: "Dragon" becomes "Skeleton_Prefab/Dragon".
AssetAssist::Prefab AssetAssist::LoadSkeletonPrefab(std::string_view assetName) {
    return Store()->SkeletonPrefabs->Get(Format0("Skeleton_Prefab/{0}", assetName));
}

Motor::Transform* AssetAssist::LoadTemplateObject(std::string_view path) {
    // The prefab is fetched even when a copy is already kept, because comparing it with the kept
    // one is how a release of the store is noticed.
    Prefab prefab = LoadPrefab(path);
    if (!prefab) return nullptr;
    struct Kept {
        // Weak, so that this cache does not keep a prefab alive after the store has let it go.
        std::weak_ptr<const Motor::Prefab> prefab;
        Motor::Ref<Motor::GameObject> object;
    };
    // The transparent comparator std::less<> lets find take the string_view directly, without
    // building a string for each lookup.
    static std::map<std::string, Kept, std::less<>> kept;
    static Motor::Ref<Motor::GameObject> root;
    if (auto it = kept.find(path); it != kept.end()) {
        // A kept copy is reused only if it came from this same prefab and its object still exists.
        // After a release and reload the prefab differs, so the old copy is destroyed and a new
        // one made below.
        if (it->second.prefab.lock() == prefab && it->second.object) return it->second.object->transform();
        if (Motor::GameObject* old = it->second.object.Get()) Motor::Object::Destroy(old);
        kept.erase(it);
    }
    if (!root) {
        Motor::GameObject* made = Motor::GameObject::Create("[Templates]");
        // Deactivated before any copy is placed under it; otherwise the components of the
        // templates would wake as live objects. The root is made again if it has been destroyed.
        made->SetActive(false);
        Motor::Object::DontDestroyOnLoad(made);
        root = made;
    }
    Motor::GameObject* copy = prefab->Instantiate(root->transform());
    if (copy == nullptr) return nullptr;
    kept.emplace(std::string(path), Kept{prefab, copy});
    return copy->transform();
}

std::shared_ptr<const Motor::AudioClip> AssetAssist::LoadAudioClip(std::string_view name) {
    return Store()->AudioClips->Get(name);
}

std::shared_ptr<const Motor::Texture2D> AssetAssist::LoadTexture(std::string_view path) {
    return Store()->Textures->Get(path);
}

std::shared_ptr<const Motor::DataAsset> AssetAssist::LoadMaterial(std::string_view path) {
    return Store()->Materials->Get(path);
}

std::shared_ptr<Motor::Material> AssetAssist::LoadSharedMaterial(std::string_view path) {
    auto& shared = Store()->SharedMaterials;
    if (auto found = shared.find(path); found != shared.end()) return found->second;
    // The new material enters the shared map only after its asset was applied. A failed load
    // therefore leaves no entry, and the next call for that path tries again.
    auto material = std::make_shared<Motor::Material>(std::string(path));
    if (!ApplyMaterialAsset(*material, path)) return nullptr;
    shared.emplace(std::string(path), material);
    return material;
}

std::shared_ptr<const Motor::TextAsset> AssetAssist::LoadData(std::string_view path) {
    return Store()->Data->Get(path);
}

std::shared_ptr<const Motor::DataAsset> AssetAssist::LoadScriptableObject(std::string_view path,
                                                                          std::string_view typeName) {
    auto asset = Store()->ScriptableObjects->Get(path);
    // A type mismatch gives the same null as a missing asset and is not logged here, so a caller
    // cannot tell the two apart from the result.
    return asset && asset->type() == typeName ? asset : nullptr;
}

AssetAssist::Sprite AssetAssist::LoadSprite(std::string_view fullName) {
    return Store()->Sprites->Get(fullName);
}

std::shared_ptr<const Motor::TextAsset> AssetAssist::LoadTextFromResources(std::string_view path) {
    auto text = Motor::Resources::Load<Motor::TextAsset>(path);
    // Built-in resources do not pass through the resource manager, so a miss is logged here.
    if (!text) Logger::Error("====== Error - AssetAssist::LoadText - (Resource Null) - {0}", {path});
    return text;
}

void AssetAssist::UnloadUnusedAssets() {
    if (H().unloader) H().unloader();
}

// ---- icons and sprites ----

AssetAssist::Sprite AssetAssist::LoadIcon(std::string_view fileName) {
    return LoadSprite("UI_Img/Icon/" + std::string(fileName));
}

AssetAssist::Sprite AssetAssist::LoadGoldIcon() {
    return LoadIcon("Icon_128_Gold");
}

// Also serves the barter and plantation loaders below, which map their own enums onto
// ResourceType; a change of icon here reaches all three. A value outside the four cases is logged
// and gives null.
AssetAssist::Sprite AssetAssist::LoadResourceIcon(Model::ResourceType type) {
    switch (type) {
    case Model::ResourceType::Food:
        return LoadIcon("Icon_128_Food");
    case Model::ResourceType::Wood:
        return LoadIcon("Icon_128_Wood");
    case Model::ResourceType::Iron:
        return LoadIcon("Icon_128_Iron");
    case Model::ResourceType::Mana:
        return LoadIcon("Icon_128_Mana");
    default:
        Logger::Error("Incorrect Type : " + Model::ToString(type), {});
        return nullptr;
    }
}

AssetAssist::Sprite AssetAssist::LoadBarterCurrencyIcon(Model::BarterCurrency currency) {
    switch (currency) {
    case Model::BarterCurrency::Food:
        return LoadResourceIcon(Model::ResourceType::Food);
    case Model::BarterCurrency::Wood:
        return LoadResourceIcon(Model::ResourceType::Wood);
    case Model::BarterCurrency::Iron:
        return LoadResourceIcon(Model::ResourceType::Iron);
    case Model::BarterCurrency::Mana:
        return LoadResourceIcon(Model::ResourceType::Mana);
    case Model::BarterCurrency::Gold:
        return LoadGoldIcon();
    case Model::BarterCurrency::Medal:
        return LoadIcon("Icon_medal");
    default:
        Logger::Error("Incorrect Type : " + Model::ToString(currency), {});
        return nullptr;
    }
}

AssetAssist::Sprite AssetAssist::LoadPlantationResourceIcon(Model::PlantationTrait trait) {
    switch (trait) {
    case Model::PlantationTrait::Food:
        return LoadResourceIcon(Model::ResourceType::Food);
    case Model::PlantationTrait::Wood:
        return LoadResourceIcon(Model::ResourceType::Wood);
    case Model::PlantationTrait::Iron:
        return LoadResourceIcon(Model::ResourceType::Iron);
    case Model::PlantationTrait::Mana:
        return LoadResourceIcon(Model::ResourceType::Mana);
    case Model::PlantationTrait::Gold:
        return LoadGoldIcon();
    default:
        Logger::Error("Incorrect PlantationTrait : " + Model::ToString(trait), {});
        return nullptr;
    }
}

// The suit only chooses the middle of the file name: Mage gives
// "UI_Img/Tavern/Icon_128_mage_Card".
AssetAssist::Sprite AssetAssist::LoadTavernSprite(MiniGame::FiveCardDraw::Card::SuitTrait suit) {
    const char* name = "";
    switch (suit) {
    case MiniGame::FiveCardDraw::Card::SuitTrait::Cavalry:
        name = "cavalry";
        break;
    case MiniGame::FiveCardDraw::Card::SuitTrait::Gunner:
        name = "gunner";
        break;
    case MiniGame::FiveCardDraw::Card::SuitTrait::Infantry:
        name = "infantry";
        break;
    case MiniGame::FiveCardDraw::Card::SuitTrait::Mage:
        name = "mage";
        break;
    }
    return LoadSprite("UI_Img/Tavern/" + Format0("Icon_128_{0}_Card", name));
}

AssetAssist::Sprite AssetAssist::LoadModifierIcon(std::string_view fileName) {
    return LoadSprite(Format0("UI_Img/04_Item/BuffItem/{0}", fileName));
}

// The item's trait, as text, names the folder and its icon the file, so renaming a trait's text
// moves the path. An unknown ID gives null before any path is built.
AssetAssist::Sprite AssetAssist::LoadItemIcon(std::int32_t itemID) {
    auto item = Model::Item::Get(itemID);
    if (!item) return nullptr;
    return LoadSprite("UI_Img/04_Item/" + Model::ToString(item->Trait()) + "/" + item->Icon());
}

AssetAssist::Sprite AssetAssist::LoadBuildingSprite(std::string_view fileName) {
    return LoadSprite("UI_Img/Building/" + std::string(fileName));
}

// Elite plantations use the building sprites: Food gives "UI_Img/Building/Icon_256_GreatFarm".
AssetAssist::Sprite AssetAssist::LoadElitePlantationSprite(Model::PlantationTrait trait) {
    const char* name = "";
    switch (trait) {
    case Model::PlantationTrait::Food:
        name = "GreatFarm";
        break;
    case Model::PlantationTrait::Wood:
        name = "GreatSawmill";
        break;
    case Model::PlantationTrait::Iron:
        name = "GreatIrommine";
        break;
    case Model::PlantationTrait::Mana:
        name = "GreatManarefinery";
        break;
    default:
        break;
    }
    return LoadBuildingSprite(std::string("Icon_256_") + name);
}

AssetAssist::Sprite AssetAssist::LoadAllianceSprite(std::string_view fileName) {
    return LoadSprite("UI_Img/AllianceIcon/ContentIcon/" + std::string(fileName));
}

AssetAssist::Sprite AssetAssist::LoadTierIcon(std::int32_t tier) {
    char digits[16];
    // The sign is written apart from the number so that the padding counts digits only: 3 gives
    // "03", 12 gives "12" and -3 gives "-03", where a plain "%02d" would give "-3".
    std::snprintf(digits, sizeof digits, tier < 0 ? "-%02d" : "%02d", tier < 0 ? -tier : tier);
    return LoadSprite(Format0("UI_Img/99_Roman_numeral/Roman_{0}", digits));
}

AssetAssist::Sprite AssetAssist::LoadTroopIcon(const Model::Troop& troopScript) {
    return LoadSprite(Format0("UI_Img/09_Troop_Face/{0}", troopScript.Icon()));
}

AssetAssist::Sprite AssetAssist::LoadMonsterSprite(std::string_view fileName) {
    return LoadSprite(Format0("UI_Img/MonsterFace/{0}", fileName));
}

AssetAssist::Sprite AssetAssist::LoadTalentSprite(std::string_view fileName) {
    return LoadSprite(Format0("UI_Img/05_Talent/{0}", fileName));
}

AssetAssist::Sprite AssetAssist::LoadHeroSprite(std::string_view fileName) {
    return LoadSprite(Format0("UI_Img/01_Hero_face/{0}", fileName));
}

AssetAssist::Sprite AssetAssist::LoadHeroSkillSprite(std::string_view fileName) {
    return LoadSprite(Format0("UI_Img/02_Hero_Skill/{0}", fileName));
}

AssetAssist::Sprite AssetAssist::LoadMailIcon(std::string_view fileName) {
    return LoadSprite("UI_Img/98_Mail_Icon/" + std::string(fileName));
}

AssetAssist::Sprite AssetAssist::LoadMaterialSprte(std::string_view fileName) {
    return LoadSprite(Format0("UI_Img/04_item/Equipment/02_Icon{0}", fileName));
}

AssetAssist::Sprite AssetAssist::GetBlankSprite() {
    return LoadSprite("UI_Img/00_BasicFrame/Blank");
}

AssetAssist::Sprite AssetAssist::GetDotGraySprite() {
    return LoadSprite("UI_Img/00_BasicFrame/Dot_Gray");
}

AssetAssist::Sprite AssetAssist::LoadAllianceResearchSprite(std::string_view imageKey) {
    return LoadSprite(Format0("UI_Img/07_AllianceResearch/{0}", imageKey));
}

// Reads the same folder as LoadAllianceResearchSprite, so one key names the same sprite in both.
AssetAssist::Sprite AssetAssist::LoadAllianceBuildingSprite(std::string_view imageKey) {
    return LoadSprite(Format0("UI_Img/07_AllianceResearch/{0}", imageKey));
}

AssetAssist::Sprite AssetAssist::LoadCashShopSprite(std::string_view imageKey) {
    return LoadSprite(Format0("UI_Img/CashShop/{0}", imageKey));
}

AssetAssist::Sprite AssetAssist::LoadThroneTitleSprite(std::string_view fileName) {
    return LoadSprite(Format0("UI_Img/Appointment/{0}", fileName));
}

AssetAssist::Sprite AssetAssist::LoadNationalFlagSprite(std::string_view fileName) {
    return LoadSprite(Format0("UI_Img/97_NationalFlag/{0}", fileName));
}

AssetAssist::Sprite AssetAssist::LoadLordProfileImage(bool male) {
    return LoadSprite(Format0("UI_Img/Profile/{0}", male ? "Profile_Male" : "Profile_Female"));
}

AssetAssist::Sprite AssetAssist::LoadLordProfileImage(std::string_view filename) {
    return LoadSprite("UI_Img/Profile/" + std::string(filename));
}

// ---- instantiation ----

Motor::Transform* AssetAssist::Instantiate(const Prefab& prefab, Motor::Transform* parent) {
    if (!prefab) return nullptr;
    Motor::GameObject* copy = prefab->Instantiate(parent);
    if (copy == nullptr) return nullptr;
    // Without a parent the copy may start in another scene, so it is moved to the active one; a
    // copy with a parent stays in the parent's tree.
    if (parent == nullptr) MoveGameObjectToActiveScene(copy);
    Localize(copy->transform());
    return copy->transform();
}

Motor::Transform* AssetAssist::Instantiate(std::string_view path, Motor::Transform* parent) {
    Prefab prefab = LoadPrefab(path);
    return prefab ? Instantiate(prefab, parent) : nullptr;
}

// The character gets no parent, so it ends up as a root object in the active scene, and the caller
// places it.
Motor::GameObject* AssetAssist::InstantiateCharacter(std::string_view fullName) {
    Motor::Transform* copy = Instantiate(CharacterPath + std::string(fullName), nullptr);
    return copy != nullptr ? copy->gameObject() : nullptr;
}

// The prefab need not carry a MonoObject: AttachComponent returns one that is there or adds one.
// Null means that no copy was made.
MonoObject* AssetAssist::InstantiateEffect3D(std::string_view fileName, Motor::Transform* parent) {
    Motor::Transform* copy = Instantiate(Effect3DPath + std::string(fileName), parent);
    return copy != nullptr ? AttachComponent<MonoObject>(copy) : nullptr;
}

Motor::Transform* AssetAssist::CreateInstance(std::string name, Motor::Transform* parent) {
    Motor::GameObject* object = Motor::GameObject::Create(std::move(name));
    if (parent != nullptr)
        object->transform()->SetParent(parent, false);
    else
        MoveGameObjectToActiveScene(object);
    return object->transform();
}

void AssetAssist::MoveGameObjectToActiveScene(Motor::GameObject* object) {
    if (!Motor::IsAlive(object)) return;
    Motor::Scene active = Motor::SceneManager::GetActiveScene();
    // Scenes are compared by name, and the move is skipped when the object is already in a scene
    // named like the active one.
    if (Motor::Scene{object->sceneHandle()}.name() != active.name())
        Motor::SceneManager::MoveGameObjectToScene(object, active);
}

// Unlike Instantiate, this neither localises the copy nor moves it to the active scene; the same
// holds for the overload below.
Motor::GameObject* AssetAssist::Clone(const Motor::GameObject* object) {
    if (!Motor::IsAlive(object)) return nullptr;
    return Motor::Object::Instantiate(object);
}

Motor::Transform* AssetAssist::Clone(const Motor::Transform* targetObject, Motor::Transform* parent) {
    if (!Motor::IsAlive(targetObject)) return nullptr;
    Motor::GameObject* copy = Motor::Object::Instantiate(targetObject->gameObject(), parent, false);
    return copy->transform();
}

// ---- finding ----

Motor::Transform* AssetAssist::FindObject(std::string_view name) {
    // Searches each root's whole subtree before the next root, so a deep match under an early root
    // wins over a later root of that name.
    for (Motor::Transform* root : Motor::Internal::RootTransforms())
        if (Motor::Transform* found = FindAnywhere(root, name)) return found;
    return nullptr;
}

Motor::Transform* AssetAssist::FindObject(std::string_view name, Motor::Transform* parent) {
    if (parent == nullptr) return FindObject(name);
    // Direct children are tested before any subtree. With children A and Icon, where A holds
    // another Icon, the direct child is returned although A comes first. The recursion applies the
    // same order at each level, and the parent's own name counts last. A null parent has already
    // turned this into a search of all roots.
    const int count = parent->childCount();
    for (int i = 0; i < count; ++i)
        if (parent->GetChild(i)->name() == name) return parent->GetChild(i);
    for (int i = 0; i < count; ++i)
        if (Motor::Transform* found = FindObject(name, parent->GetChild(i))) return found;
    return parent->name() == name ? parent : nullptr;
}

std::vector<Motor::Transform*> AssetAssist::FindObjects(std::string_view name, Motor::Transform* parent) {
    std::vector<Motor::Transform*> found;
    if (parent == nullptr) return found;
    const int count = parent->childCount();
    for (int i = 0; i < count; ++i)
        if (parent->GetChild(i)->name() == name) found.push_back(parent->GetChild(i));
    // Direct matches end the search, and all of them are returned. Only without any does it look
    // deeper, and then it takes at most one match from each child's subtree: two children holding
    // three matches each give two results. A null parent gives an empty list here, not a global
    // search.
    if (!found.empty()) return found;
    for (int i = 0; i < count; ++i)
        if (Motor::Transform* match = FindObject(name, parent->GetChild(i))) found.push_back(match);
    return found;
}

Motor::Component* AssetAssist::AddComponent(const Motor::Component* target, std::string_view typeName) {
    if (!Motor::IsAlive(target)) return nullptr;
    const Motor::TypeInfo* type = Motor::TypeRegistry::Find(typeName);
    // Only an unknown type name is logged; a null or destroyed target returns null silently above.
    if (type == nullptr) {
        Logger::Error("====== Error - AssetAssist::AddComponent - unknown type - {0}", {typeName});
        return nullptr;
    }
    return type->add(*target->gameObject());
}

// Sets the layer on the object itself as well as on everything below it, overwriting whatever
// layers the descendants had. Callers that want different layers further down must set them
// afterwards, as UISkeletonAssist does.
void AssetAssist::ChangeLayerChildAll(Motor::Transform* targetObject, int layer) {
    if (targetObject == nullptr) return;
    targetObject->gameObject()->SetLayer(layer);
    for (int i = 0; i < targetObject->childCount(); ++i)
        ChangeLayerChildAll(targetObject->GetChild(i), layer);
}

} // namespace Tarnwick::Skarvo::Client
