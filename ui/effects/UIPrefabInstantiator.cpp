/*
 * Keeps an instance of another template under the placeholder and owns it until it is detached.
 * Awake, Instance and the placeholder search lead to Attach, which takes a child of the right name
 * or loads a copy. Both ways end in SetInstance, which records the object and resets its place.
 * Destroying the placeholder destroys the instance as well.
 */
#include "ui/effects/UIPrefabInstantiator.h"

#include "app/assets/AssetAssist.h"
#include "core/Logger.h"
#include "engine/Prefab.h"
#include "ui/effects/ComponentForUIParsing.h"

namespace Tarnwick::Skarvo::Client {

std::string UIPrefabInstantiator::InstanceName(std::string_view prefabPath) {
    // "ui/common/Button" gives "_Instantiator_Button_". When the last slash is the first character
    // the path is kept whole, so "/Button" gives "_Instantiator_/Button_".
    const std::size_t slash = prefabPath.rfind('/');
    const std::string_view last =
        slash != std::string_view::npos && slash > 0 ? prefabPath.substr(slash + 1) : prefabPath;
    return "_Instantiator_" + std::string(last) + "_";
}

Motor::GameObject* UIPrefabInstantiator::Instance() {
    // A failed Attach leaves the instance empty, so the next call tries again.
    if (instance.Get() == nullptr) Attach();
    return instance.Get();
}

Motor::Transform* UIPrefabInstantiator::InstanceTransform() {
    Motor::GameObject* g = Instance();
    return g != nullptr ? g->transform() : nullptr;
}

std::shared_ptr<const Motor::Prefab> UIPrefabInstantiator::GetPrefab() {
    if (PrefabPath.empty()) {
        Logger::Error("====== Error - UIPrefabInstantiator::GetPrefab - prefabInfo NULL");
        return nullptr;
    }
    return AssetAssist::LoadPrefab(PrefabPath);
}

void UIPrefabInstantiator::Attach() {
    const std::string name = InstanceName(PrefabPath);
    Motor::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        if (t->GetChild(i)->name() == name) {
            SetInstance(t->GetChild(i)->gameObject());
            return;
        }
    }
    auto prefab = GetPrefab();
    if (prefab == nullptr) return;
    // AssetAssist localises the copy's texts while it instantiates it.
    Motor::Transform* copy = AssetAssist::Instantiate(prefab, nullptr);
    if (copy == nullptr) return;
    // The name is how a later Attach finds this copy among the children instead of loading
    // another.
    copy->SetName(name);
    SetInstance(copy->gameObject());
}

void UIPrefabInstantiator::Detach() {
    // Destroyed at once so that an Attach right after this cannot find the old child by its name.
    if (Motor::GameObject* g = instance.Get()) Motor::Object::DestroyImmediate(g);
    instance.Reset();
}

void UIPrefabInstantiator::SetInstance(Motor::GameObject* object) {
    instance = object;
    Restore();
}

void UIPrefabInstantiator::Restore() {
    Motor::GameObject* g = instance.Get();
    if (g == nullptr) return;
    Motor::Transform* t = g->transform();
    // The parent comes first, since the local values below are measured from it.
    t->SetParent(transform(), false);
    t->SetLocalPosition(Motor::Vector3(0, 0, 0));
    t->SetLocalEulerAngles(Motor::Vector3(0, 0, 0));
    t->SetLocalScale(Motor::Vector3(1, 1, 1));
    g->SetActive(true);
}

void UIPrefabInstantiator::Evacuate() {
    // The reference is kept, so Restore can bring the object back and Detach still destroys it.
    if (Motor::GameObject* g = instance.Get()) g->transform()->SetParent(nullptr, true);
}

void UIPrefabInstantiator::DontSaveRecursively(Motor::Transform* target) {
    if (!Motor::IsAlive(target)) return;
    Motor::GameObject* g = target->gameObject();
    g->SetHideFlags(g->hideFlags() | Motor::HideFlags::HideInHierarchy | Motor::HideFlags::DontSave);
    for (int i = 0; i < target->childCount(); ++i)
        DontSaveRecursively(target->GetChild(i));
}

void UIPrefabInstantiator::Awake() {
    MonoObject::Awake();
    if (instance.Get() == nullptr) Attach();
}

void UIPrefabInstantiator::OnDestroy() {
    Detach();
    MonoObject::OnDestroy();
}

void UIPrefabInstantiator::InstallPlaceholderSearch() {
    AssetAssist::SetPlaceholderInstantiator([](Motor::Transform* parent) {
        if (parent == nullptr) return false;
        auto* placeholder = parent->gameObject()->GetComponent<UIPrefabInstantiator>();
        // Instance() does the loading; the answer says whether there is an instance now, not
        // whether this call brought it in.
        return placeholder != nullptr && placeholder->Instance() != nullptr;
    });
}

void ComponentForUIParsing::Awake() {
    Logger::Error("DO NOT use this script in run time.");
    Motor::Object::Destroy(this);
}

} // namespace Tarnwick::Skarvo::Client
