#pragma once

#include <vector>

#include "core/scene/SingletonMonoObject.h"
#include "engine/Ref.h"

namespace Motor {
class Object;
}

// The registry of the live singleton components, in registration order. Main thread only.
//
// While ClearSingleton runs ("clearing") the registry refuses both insertions and removals, so the
// singletons' own Release overrides run but nothing is unregistered or destroyed through the base.
class SingletonManager {
public:
    SingletonManager() = delete;

    // False while clearing or when already listed (or null); otherwise appends and returns true.
    static bool InsertSingleton(SingletonMonoObject* monoObject);
    // False while clearing; otherwise removes the first listed entry equal to monoObject and returns
    // true, false when none is.
    static bool RemoveSingleton(SingletonMonoObject* monoObject);

    // Marks the object's root to survive scene loads, only while the application is playing.
    static void DontDestroyOnLoad(Motor::Object* obj);
    // The engine's deferred destroy.
    static void Destroy(Motor::Object* obj);

    // Calls Release of every listed singleton in registration order, then empties the list.
    static void ClearSingleton();
    // Destroys the scene object of every behaviour component that exists (inactive ones too), except the
    // object `exception` (the object it is on, when it is a component). A kept object under a destroyed
    // parent goes with it.
    static void ClearHierarchy(const Motor::Object* exception);

    static bool IsClearing() { return clearing; }
    // The live registered singletons in registration order.
    static std::vector<SingletonMonoObject*> Singletons();

private:
    // Handles, not pointers: an object the engine destroyed behind the registry's back reads as dead
    // instead of dangling, and is dropped at the next insertion.
    static inline std::vector<Motor::Ref<SingletonMonoObject>> singletonList;
    static inline bool clearing = false;
};
