/*
 * Keeps the shared list of weak singleton handles, and tears down either the listed singletons or
 * the scene's objects. SingletonMono adds itself on first use and takes itself out on release. A
 * single flag ties insertion, removal and the bulk release together, so the list holds still while
 * releases run.
 */
#include "core/scene/SingletonManager.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

bool SingletonManager::InsertSingleton(SingletonMonoObject* monoObject) {
    if (clearing || !Motor::IsAlive(monoObject)) return false;
    // Dead handles are purged before the duplicate scan, so singletons destroyed and made afresh
    // don't pile up in the list.
    std::erase_if(singletonList, [](const Motor::Ref<SingletonMonoObject>& entry) { return !entry; });
    for (const auto& entry : singletonList)
        if (entry == monoObject) return false;
    singletonList.emplace_back(monoObject);
    return true;
}

bool SingletonManager::RemoveSingleton(SingletonMonoObject* monoObject) {
    if (clearing || monoObject == nullptr) return false;
    const auto it = std::find_if(singletonList.begin(), singletonList.end(),
                                 [monoObject](const auto& entry) { return entry == monoObject; });
    if (it == singletonList.end()) return false;
    singletonList.erase(it);
    return true;
}

void SingletonManager::DontDestroyOnLoad(Motor::Object* obj) {
    if (Motor::Application::isPlaying) Motor::Object::DontDestroyOnLoad(obj);
}

void SingletonManager::Destroy(Motor::Object* obj) {
    Motor::Object::Destroy(obj);
}

void SingletonManager::ClearSingleton() {
    clearing = true;
    // A Release may make or destroy other objects; walk a copy and skip entries that died meanwhile.
    const std::vector<Motor::Ref<SingletonMonoObject>> listed = singletonList;
    try {
        for (const auto& entry : listed)
            if (SingletonMonoObject* singleton = entry.Get()) singleton->Release();
    } catch (...) {
        // Left set, the flag would make every later insertion and removal fail. The list is kept,
        // so a later call releases its live entries again.
        clearing = false;
        throw;
    }
    singletonList.clear();
    clearing = false;
}

void SingletonManager::ClearHierarchy(const Motor::Object* exception) {
    const Motor::GameObject* kept = dynamic_cast<const Motor::GameObject*>(exception);
    // When the argument is null or neither kind of object, both casts give null and nothing is
    // spared.
    if (const auto* component = dynamic_cast<const Motor::Component*>(exception))
        kept = component->gameObject();
    // An object turns up once per behaviour it carries; one without any goes only with an
    // ancestor.
    for (Motor::Behaviour* behaviour : Motor::Object::FindObjectsOfType<Motor::Behaviour>(true)) {
        if (!Motor::IsAlive(behaviour)) continue; // went with an ancestor destroyed before it
        Motor::GameObject* object = behaviour->gameObject();
        if (kept != nullptr && object == kept) continue;
        Motor::Object::Destroy(object);
    }
}

std::vector<SingletonMonoObject*> SingletonManager::Singletons() {
    std::vector<SingletonMonoObject*> live;
    for (const auto& entry : singletonList)
        if (SingletonMonoObject* singleton = entry.Get()) live.push_back(singleton);
    return live;
}
