#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>

#include "core/Lazy.h"
#include "core/StandardThrow.h"
#include "core/StringFormat.h"
#include "core/TypeName.h"

// A process-wide instance of a plain class T, made on first use of Instance, safely from any thread.
//
// Singletone constructs T with its default constructor, which may be private when T befriends
// Singletone<T>. To keep it the only instance, T must have no other way in: a T that can be copied or moved
// by anyone (a second public constructor) is refused at the first Instance with InvalidOperationException
// "{T} has at least one accesible ctor making it impossible to enforce singleton behaviour". Other public
// constructors with arguments cannot be detected; do not give T any.
//
//   class MaterialAnimationManager {
//       friend class Singletone<MaterialAnimationManager>;
//       MaterialAnimationManager() = default;
//       MaterialAnimationManager(const MaterialAnimationManager&) = delete;
//   };
template <class T> class Singletone {
public:
    Singletone() = delete;

    static T& Instance() {
        LazyInstance* lazy = instance.load(std::memory_order_acquire);
        if (lazy == nullptr) {
            std::lock_guard lock(syncObject);
            // Checked again under the lock, so that two first callers cannot each install an instance.
            lazy = instance.load(std::memory_order_relaxed);
            if (lazy == nullptr) {
                if constexpr (std::is_copy_constructible_v<T> || std::is_move_constructible_v<T>) {
                    Tarnwick::Skarvo::Detail::ThrowInvalidOperation(Tarnwick::Skarvo::StringFormat::Format(
                        "{0} has at least one accesible ctor making it impossible to enforce singleton "
                        "behaviour",
                        {Tarnwick::Skarvo::FormatArg(Tarnwick::Skarvo::TypeName<T>())}));
                } else {
                    storage = std::make_unique<LazyInstance>([] { return std::unique_ptr<T>(new T()); });
                    lazy = storage.get();
                    instance.store(lazy, std::memory_order_release);
                }
            }
        }
        return *lazy->Value();
    }

    // True once the instance has been made; never makes it.
    static bool Validate() {
        const LazyInstance* lazy = instance.load(std::memory_order_acquire);
        return lazy != nullptr && lazy->IsValueCreated();
    }

private:
    using LazyInstance = Tarnwick::Skarvo::Lazy<std::unique_ptr<T>>;

    static inline std::mutex syncObject;
    static inline std::unique_ptr<LazyInstance> storage; // owns the lazy instance for the process
    static inline std::atomic<LazyInstance*> instance{nullptr};
};
