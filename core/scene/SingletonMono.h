#pragma once

#include <string>
#include <type_traits>

#include "core/TypeName.h"
#include "core/scene/SingletonManager.h"
#include "core/scene/SingletonMonoObject.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Ref.h"

// A process-wide singleton component of type T (T derives from SingletonMono<T>), made on first use on a
// scene object of its own that survives scene loads. Main thread only.
//
//   class SoundManager : public SingletonMono<SoundManager> { void Initialize() override; ... };
//   SoundManager::Instance()->PlayBGM("Title");
//
// The instance is held as a weak engine handle, so Verify is the engine's alive test: a singleton whose
// object was destroyed (a scene load while it was unregistered, Runtime::Reset) is made afresh, with
// fresh state, on the next Instance. Do not call Instance of T from T's own Awake: the new component is
// stored only after AddComponent (and so Awake) returns.
template <class T> class SingletonMono : public SingletonMonoObject {
public:
    // True when the instance exists and its object has not been destroyed; never creates.
    static bool Verify() { return static_cast<bool>(instance); }

    // "[S] " and the simple name of T: the name of the singleton's scene object.
    static const std::string& Name() {
        static const std::string name = "[S] " + std::string(Tarnwick::Skarvo::TypeName<T>());
        return name;
    }

    // The singleton, never null. The first use makes a root object named Name(), adds a T, calls its
    // Initialize once, registers it and, when registered, marks it to survive scene loads. The pointer
    // is good for the current frame; keep a Motor::Ref<T> or call Instance again later.
    static T* Instance() {
        static_assert(std::is_base_of_v<SingletonMono<T>, T>, "T must derive from SingletonMono<T>");
        if (T* live = instance.Get()) return live;
        Motor::GameObject* object = Motor::GameObject::Create(Name());
        T* created = object->AddComponent<T>();
        instance = created;
        created->Initialize();
        if (SingletonManager::InsertSingleton(created)) SingletonManager::DontDestroyOnLoad(object);
        return created;
    }

    // Empty; subclasses put their set-up here.
    void Initialize() override {}

    // Unregisters the singleton and destroys its scene object. Nothing happens when it does not exist or
    // the registry refuses (while clearing, or when it is not listed): then the instance stays.
    void Release() override {
        T* live = instance.Get();
        if (live == nullptr) return;
        if (!SingletonManager::RemoveSingleton(live)) return;
        SingletonManager::Destroy(live->gameObject());
        instance.Reset();
    }

protected:
    SingletonMono() = default;
    SingletonMono(const SingletonMono&) = delete;

    // Hides the singleton's scene object from the editor's hierarchy view.
    void HideInHierarchy() {
        Motor::GameObject* object = gameObject();
        object->SetHideFlags(object->hideFlags() | Motor::HideFlags::HideInHierarchy);
    }

private:
    static inline Motor::Ref<T> instance;
};
