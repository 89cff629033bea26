#pragma once

#include <string>

#include <memory>

#include "app/assets/PrefabGUID.h"
#include "core/scene/MonoObject.h"
#include "core/scene/UIMonoObject.h"
#include "engine/Prefab.h"

namespace Tarnwick::Skarvo::Client {

// A placeholder inside a UI template that brings in another UI template (under the name
// "_Instantiator_<last part of the path>_") when first needed: at creation, or when its instance is asked
// for. A child of that name already under the placeholder is taken instead of loading the template.
class UIPrefabInstantiator : public MonoObject {
public:
    UIPrefabInstantiator() = default;
    UIPrefabInstantiator(const UIPrefabInstantiator& other)
        : MonoObject(other), prefabInfo(other.prefabInfo), PrefabPath(other.PrefabPath) {}

    PrefabGUID prefabInfo;
    std::string PrefabPath;

    const PrefabGUID& PrefabInfo() const { return prefabInfo; }
    // Brings the template in on first use.
    Motor::GameObject* Instance();
    Motor::Transform* InstanceTransform();
    void Initialized() { Instance(); }
    bool IsShowing() const { return instance.Get() != nullptr; }
    // The instance's name for a path.
    static std::string InstanceName(std::string_view prefabPath);

    void Attach();
    // Destroys the instance at once.
    void Detach();
    void SetInstance(Motor::GameObject* object);
    // The template at PrefabPath; an empty path logs the error and gives none.
    std::shared_ptr<const Motor::Prefab> GetPrefab();
    // The instance under the placeholder at the origin, unrotated, at scale 1, and shown.
    void Restore();
    // Takes the instance out of the placeholder to the top of the hierarchy.
    void Evacuate();
    // Marks the object tree under `target` (itself, inactive objects included) hidden in the hierarchy and
    // never saved, keeping the flags each object already has: an editor aid for instances brought into a
    // template while it is edited, so that they are not written into it. Null is ignored.
    static void DontSaveRecursively(Motor::Transform* target);

    void Awake() override;
    void OnDestroy() override;

    // Installs the placeholder search that the named-child lookups use (a placeholder brings its template
    // in when a lookup finds nothing).
    static void InstallPlaceholderSearch();

private:
    UICache<Motor::GameObject> instance;
};

} // namespace Tarnwick::Skarvo::Client
