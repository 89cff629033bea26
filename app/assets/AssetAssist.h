#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/assets/ResourceManager.h"
#include "core/scene/MonoObject.h"
#include "data/BarterCurrency.h"
#include "data/PlantationTrait.h"
#include "data/ResourceType.h"
#include "engine/DataAsset.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Sprite.h"
#include "engine/TextAsset.h"
#include "engine/Texture2D.h"
#include "model/user/Card.h"

namespace Tarnwick::Skarvo::Model {
class Item;
class Troop;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

// The one way the client reaches its assets and its object tree: assets by path from the resource store,
// templates instantiated with their texts localised, objects and components found by name, and the icon
// paths of game values. Every load gives null for a missing asset (the store has logged it); callers test.
// Main thread only.
class AssetAssist {
public:
    static inline const std::string Effect3DPath = "3D_Effect_Prefab/";
    static inline const std::string CharacterPath = "character_prefab/";

    using Prefab = std::shared_ptr<const Motor::Prefab>;
    using Sprite = std::shared_ptr<const Motor::Sprite>;

    // The UI layer installs the localiser of instantiated texts (the UI manager's Localization); none by
    // default. The engine's unloading of unreferenced assets is likewise installable (a no-op by default).
    static void SetLocalizer(std::function<void(Motor::Transform*)> localizer);
    static void SetUnusedAssetUnloader(std::function<void()> unloader);
    // The placeholder that instantiates a UI template on demand (installed by the UI layer): given a
    // parent, makes its template now and tells whether there was one.
    static void SetPlaceholderInstantiator(std::function<bool(Motor::Transform*)> instantiator);
    // Connects the table loader to the asset system: tables come from LoadData, JSON lists from the
    // built-in text resources.
    static void InstallDataSources();

    // ---- loading by path ----
    static Prefab LoadPrefab(std::string_view path);
    static Prefab LoadSkeletonPrefab(std::string_view assetName);
    // The component T on the template at `path`: templates are data, so the template is kept once as a
    // hidden object that never wakes (under an inactive root that survives scene loads), and its T is
    // handed out; null when the template or the component is missing. The kept object goes with the
    // template (a release of the store makes a new one on the next call).
    template <class T> static T* LoadComponent(std::string_view path);
    static Motor::Transform* LoadTemplateObject(std::string_view path);
    static std::shared_ptr<const Motor::AudioClip> LoadAudioClip(std::string_view name);
    static std::shared_ptr<const Motor::Texture2D> LoadTexture(std::string_view path);
    static std::shared_ptr<const Motor::DataAsset> LoadMaterial(std::string_view path);
    // The one material made from the material asset at the path (ApplyMaterialAsset), named by the path
    // and kept until the store is released: renderers that name it share it, and with it their material
    // animations. Null when there is no such asset.
    static std::shared_ptr<Motor::Material> LoadSharedMaterial(std::string_view path);
    static std::shared_ptr<const Motor::TextAsset> LoadData(std::string_view path);
    // The data asset at the path when its declared type is `typeName`; otherwise null.
    static std::shared_ptr<const Motor::DataAsset> LoadScriptableObject(std::string_view path,
                                                                        std::string_view typeName);
    static Sprite LoadSprite(std::string_view fullName);
    static std::shared_ptr<const Motor::TextAsset> LoadTextFromResources(std::string_view path);
    static void UnloadUnusedAssets();

    // ---- icons and sprites ----
    static Sprite LoadIcon(std::string_view fileName);
    static Sprite LoadGoldIcon();
    static Sprite LoadResourceIcon(Model::ResourceType type);
    static Sprite LoadBarterCurrencyIcon(Model::BarterCurrency currency);
    static Sprite LoadPlantationResourceIcon(Model::PlantationTrait trait);
    static Sprite LoadTavernSprite(MiniGame::FiveCardDraw::Card::SuitTrait suit);
    static Sprite LoadModifierIcon(std::string_view fileName);
    static Sprite LoadItemIcon(std::int32_t itemID);
    static Sprite LoadBuildingSprite(std::string_view fileName);
    static Sprite LoadElitePlantationSprite(Model::PlantationTrait trait);
    static Sprite LoadAllianceSprite(std::string_view fileName);
    static Sprite LoadTierIcon(std::int32_t tier);
    static Sprite LoadTroopIcon(const Model::Troop& troopScript);
    static Sprite LoadMonsterSprite(std::string_view fileName);
    static Sprite LoadTalentSprite(std::string_view fileName);
    static Sprite LoadHeroSprite(std::string_view fileName);
    static Sprite LoadHeroSkillSprite(std::string_view fileName);
    static Sprite LoadMailIcon(std::string_view fileName);
    static Sprite LoadMaterialSprte(std::string_view fileName);
    static Sprite GetBlankSprite();
    static Sprite GetDotGraySprite();
    static Sprite LoadAllianceResearchSprite(std::string_view imageKey);
    static Sprite LoadAllianceBuildingSprite(std::string_view imageKey);
    static Sprite LoadCashShopSprite(std::string_view imageKey);
    static Sprite LoadThroneTitleSprite(std::string_view fileName);
    static Sprite LoadNationalFlagSprite(std::string_view fileName);
    static Sprite LoadLordProfileImage(bool male);
    static Sprite LoadLordProfileImage(std::string_view filename);

    // ---- instantiation ----
    // A copy of the template (under `parent` when given, keeping the template's local placement) with its
    // texts localised; null for no template.
    static Motor::Transform* Instantiate(const Prefab& prefab, Motor::Transform* parent = nullptr);
    static Motor::Transform* Instantiate(std::string_view path, Motor::Transform* parent = nullptr);
    template <class T> static T* Instantiate(std::string_view path, Motor::Transform* parent = nullptr);
    static Motor::GameObject* InstantiateCharacter(std::string_view fullName);
    static MonoObject* InstantiateEffect3D(std::string_view fileName, Motor::Transform* parent);
    // "character_prefab/troop/{0}" under `parent`, with its march marker component (TMarker, attached when
    // missing); the marker class belongs to the march views.
    template <class TMarker>
    static TMarker* InstantiateMarchMarkerModel(std::string_view modelPath, Motor::Transform* parent) {
        Motor::Transform* copy = Instantiate("character_prefab/troop/" + std::string(modelPath), parent);
        return copy != nullptr ? AttachComponent<TMarker>(copy) : nullptr;
    }
    // Effect3DPath + fileName under `parent`, with its animation component (TFx, attached when missing).
    template <class TFx>
    static TFx* InstantiateDivinePowerFx(std::string_view fileName, Motor::Transform* parent) {
        Motor::Transform* copy = Instantiate(Effect3DPath + std::string(fileName), parent);
        return copy != nullptr ? AttachComponent<TFx>(copy) : nullptr;
    }
    // A new empty object: under `parent`, or moved into the active engine scene.
    static Motor::Transform* CreateInstance(std::string name, Motor::Transform* parent = nullptr);
    template <class T> static T* CreateInstance(std::string name, Motor::Transform* parent = nullptr);
    static void MoveGameObjectToActiveScene(Motor::GameObject* object);
    static Motor::GameObject* Clone(const Motor::GameObject* object);
    static Motor::Transform* Clone(const Motor::Transform* targetObject, Motor::Transform* parent = nullptr);
    template <class T> static T* Clone(const T* targetObject, Motor::Transform* parent);

    // ---- finding ----
    // The first object anywhere (inactive ones included, roots in order, hierarchy order) with that name.
    static Motor::Transform* FindObject(std::string_view name);
    // Under a parent: the direct children first, then each child's subtree in order, then the parent.
    static Motor::Transform* FindObject(std::string_view name, Motor::Transform* parent);
    static std::vector<Motor::Transform*> FindObjects(std::string_view name, Motor::Transform* parent);
    template <class T> static T* FindComponent();
    template <class T> static T* FindComponent(std::string_view objName, Motor::Transform* parent = nullptr);
    template <class T> static T* FindComponent(const Motor::Component* target);
    template <class T> static T* FindComponent(const Motor::GameObject* target);
    template <class T> static std::vector<T*> FindComponents(const Motor::Component* target);
    template <class T>
    static T* FindComponentInChildren(const Motor::Component* target, bool includeInactive);
    template <class T>
    static std::vector<T*> FindComponentsInChildren(const Motor::Component* target, bool includeInactive);
    template <class T> static T* FindInParent(const Motor::Component* target);
    template <class T> static T* AttachComponent(Motor::GameObject* target);
    template <class T> static T* AttachComponent(const Motor::Component* target);
    template <class T> static T* AttachComponent(std::string_view objectName, Motor::Transform* parent);
    // A new component of a registered type name (see Motor::TypeRegistry); null for no target or an
    // unknown type.
    static Motor::Component* AddComponent(const Motor::Component* target, std::string_view typeName);
    static void ChangeLayerChildAll(Motor::Transform* targetObject, int layer);

private:
    static bool InstantiatePlaceholder(Motor::Transform* parent);
    static void Localize(Motor::Transform* copy);
};

// ---- templates ----

template <class T> T* AssetAssist::Instantiate(std::string_view path, Motor::Transform* parent) {
    Motor::Transform* copy = Instantiate(path, parent);
    if (copy == nullptr) return nullptr;
    Localize(copy);
    return AttachComponent<T>(copy);
}

template <class T> T* AssetAssist::LoadComponent(std::string_view path) {
    Motor::Transform* kept = LoadTemplateObject(path);
    return kept != nullptr ? FindComponent<T>(static_cast<const Motor::Component*>(kept)) : nullptr;
}

template <class T> T* AssetAssist::CreateInstance(std::string name, Motor::Transform* parent) {
    return AttachComponent<T>(CreateInstance(std::move(name), parent));
}

template <class T> T* AssetAssist::Clone(const T* targetObject, Motor::Transform* parent) {
    if (targetObject == nullptr) return nullptr;
    Motor::Transform* copy = Clone(targetObject->transform(), parent);
    return copy != nullptr ? copy->GetComponent<T>() : nullptr;
}

template <class T> T* AssetAssist::FindComponent() {
    return Motor::Object::FindObjectOfType<T>(true);
}

template <class T> T* AssetAssist::FindComponent(std::string_view objName, Motor::Transform* parent) {
    Motor::Transform* found = FindObject(objName, parent);
    if (found == nullptr && parent != nullptr && InstantiatePlaceholder(parent))
        found = FindObject(objName, parent);
    return found != nullptr ? found->GetComponent<T>() : nullptr;
}

template <class T> T* AssetAssist::FindComponent(const Motor::Component* target) {
    return target != nullptr ? target->GetComponent<T>() : nullptr;
}

template <class T> T* AssetAssist::FindComponent(const Motor::GameObject* target) {
    return target != nullptr ? target->GetComponent<T>() : nullptr;
}

template <class T> std::vector<T*> AssetAssist::FindComponents(const Motor::Component* target) {
    return target != nullptr ? target->GetComponents<T>() : std::vector<T*>{};
}

template <class T>
T* AssetAssist::FindComponentInChildren(const Motor::Component* target, bool includeInactive) {
    return target != nullptr ? target->GetComponentInChildren<T>(includeInactive) : nullptr;
}

template <class T>
std::vector<T*> AssetAssist::FindComponentsInChildren(const Motor::Component* target, bool includeInactive) {
    return target != nullptr ? target->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}

template <class T> T* AssetAssist::FindInParent(const Motor::Component* target) {
    return target != nullptr ? target->GetComponentInParent<T>() : nullptr;
}

template <class T> T* AssetAssist::AttachComponent(Motor::GameObject* target) {
    return Motor::IsAlive(target) ? target->GetOrAddComponent<T>() : nullptr;
}

template <class T> T* AssetAssist::AttachComponent(const Motor::Component* target) {
    return Motor::IsAlive(target) ? AttachComponent<T>(target->gameObject()) : nullptr;
}

template <class T> T* AssetAssist::AttachComponent(std::string_view objectName, Motor::Transform* parent) {
    return AttachComponent<T>(FindObject(objectName, parent));
}

} // namespace Tarnwick::Skarvo::Client
